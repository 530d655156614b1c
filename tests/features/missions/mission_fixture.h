#pragma once
#include <string>

#include "data/game_manager.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "features/crafting/making_fixture.h"
#include "features/missions/layer_mission.h"
#include "platform/audio/audio_engine.h"
#include "state/user_info.h"
#include "support/main_thread_pump.h"

namespace mission_test {

// The main scene with its HUD and tabs over a recording transport (the crafting tab's fixture),
// plus main quest rows the test adds and a player at quest 1 with no progress.
class MissionTest : public making_test::MakingTest {
protected:
    static constexpr int kUser = 123;

    void SetUp() override {
        MakingTest::SetUp();
        UserInfo& user = UserInfo::getInstance();
        user.setUserIdx(kUser);
        user.mainQuestIdx = 1;
        user.mainQuestCount = 0;
        user.setMainQuestAutoEnabled(false);
        user.setLocalAutoBattle(false);
        Global::Instance()->Web()->SetHeader(kUser, "1.0.0", "aos", 9295, 4242);
    }
    void TearDown() override {
        UserInfo& user = UserInfo::getInstance();
        user.mainQuestIdx = 1;
        user.mainQuestCount = 0;
        user.setMainQuestAutoEnabled(false);
        user.setLocalAutoBattle(false);
        user.setChapterPassBuy(false);
        user.chapterPassOrders.clear();
        user.clearQuestNormals();
        user.fieldX = 0;
        user.fieldY = 0;
        user.setUserIdx(0);
        // The passes' arena shortcuts choose an arena kind.
        user.setArenaSelectType(0);
        MakingTest::TearDown();
    }

    // Quest `idx` of chapter `chapter`, its place `num`, with rewards 1 to 3 of gold.
    static InfoMainQuest* addQuest(int idx, int chapter, int num, int type = 1, int count = 30) {
        auto* quest = new InfoMainQuest();
        quest->setIdx(idx);
        quest->setChapterIdx(chapter);
        quest->setChapterNum(num);
        quest->setTitle("title " + std::to_string(idx));
        quest->setDesc("desc " + std::to_string(idx));
        quest->setDesc2("goal " + std::to_string(idx));
        quest->setQuestType(type);
        quest->setQuestCount(count);
        quest->setQuestX(10 + idx);
        quest->setQuestY(20);
        quest->setCompleteX(5);
        quest->setCompleteY(6);
        for (int k = 1; k <= InfoMainQuest::kRewards; ++k) {
            quest->setRewardType(k, 1);
            quest->setRewardIdx(k, 1);
            quest->setRewardCount(k, 100 * k);
        }
        GameManager::getInstance().story().mainQuestList.adopt(quest);
        return quest;
    }
    // A chapter of `size` quests, indices from 1.
    static void addChapter(int size) {
        for (int i = 1; i <= size; ++i) addQuest(i, 1, i);
    }

    LayerMission* openMissions() {
        openScene();
        return LayerMission::fromHud();
    }

    // How many sounds started since the last call.
    static int soundsPlayed() {
        platform::AudioEngine& audio = platform::AudioEngine::getInstance();
        const int probe = audio.play2d("probe.mp3");
        audio.reset();
        return probe;
    }
};

}  // namespace mission_test
