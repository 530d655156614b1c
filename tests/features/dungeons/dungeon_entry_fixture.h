#pragma once
// The dungeon entry popups against the loopback server: the content entry fixture with the texts
// and pictures the entry popups share, settings set for one case only, and the bodies a popup sent
// read back.
#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "data/game_manager.h"
#include "data/guild/guild_records.h"
#include "data/rewards/struct_reward.h"
#include "features/content_entry/content_entry_fixture.h"
#include "features/guild/town_guild_popup.h"
#include "scene/popup_base.h"
#include "support/language_texts.h"
#include "ui/cell_item.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/reward/cell_reward_list.h"
#include "ui/reward/reward_popup.h"

namespace dungeon_test {

class DungeonEntryTest : public content_entry_test::ContentEntryTest {
protected:
    void SetUp() override {
        ContentEntryTest::SetUp();
        addTexts({"common_888", "common_611", "common_1224", "common_20"},
                 {{"common_879", "common_879 %d"}, {"common_892", "common_892 %d %d"}});
        writePictures({"res/ui/dungeon_defense/dungeon_defense_stage0.png", "res/ui/dungeon_defense/dungeon_defense_stage1.png",
                       "res/ui/dungeon_defense/dungeon_defense_stage2.png", "res/ui/dungeon_defense/dungeon_defense_stage3.png",
                       "res/ui/dungeon_defense/dungeon_defense_stage2_obj.png",
                       "res/ui/dungeon_defense/dungeon_defense_percent_bg_1.png",
                       "res/ui/dungeon_defense/dungeon_defense_stage_linebg.png",
                       "res/ui/dungeon_defense/dungeon_defense_stage_line.png", "res/ui/common/common_tap_on.png",
                       "res/ui/common/common_tap_off.png", "res/ui/common/common_btn_info.png"});
    }
    void TearDown() override {
        if (RewardPopup* rewards = RewardPopup::shared(); rewards != nullptr && rewards->isVisible()) rewards->hidePopup();
        for (E_SETTING setting : settingsSet) GameManager::SetSettingValue(setting, 0);
        settingsSet.clear();
        ContentEntryTest::TearDown();
    }

    // Texts that read as their key, and texts with a format of their own, beside those set so far.
    static void addTexts(std::initializer_list<const char*> plain,
                         std::initializer_list<std::pair<const char*, const char*>> formatted = {}) {
        Language::TextTable table = testing_support::currentTexts();
        for (const char* key : plain) table[key] = key;
        for (const auto& [key, text] : formatted) table[key] = text;
        Language::SetTextTable(0, table);
    }

    void writePictures(std::initializer_list<const char*> images, int width = 60, int height = 60) {
        for (const char* image : images) resources.writePng(image, width, height);
    }

    // A setting for this case; the tear-down sets it back to 0.
    void setSetting(E_SETTING setting, float value) {
        GameManager::SetSettingValue(setting, value);
        settingsSet.push_back(setting);
    }
    void setSetting(int setting, float value) { setSetting(static_cast<E_SETTING>(setting), value); }

    // The rewards the HUD's reward popup shows in its rows; the popup draws its list into them.
    static std::vector<StructReward> shownRewards() {
        std::vector<StructReward> shown;
        RewardPopup* rewards = RewardPopup::shared();
        if (rewards == nullptr || !rewards->isVisible()) return shown;
        for (const CellRewardList* row : rewards->getRows()) {
            if (row->isVisible() && row->getCell() != nullptr) shown.push_back(row->getCell()->getReward());
        }
        return shown;
    }

    // Guild quests of those numbers taken today.
    static void takeGuildQuests(const std::vector<int>& numbers) {
        for (int number : numbers) {
            auto* quest = new InfoGuildQuest();
            quest->setIdx(number);
            user().guildQuests.pushBack(quest);
            quest->release();
        }
    }

    // The guild-quest reminder shown now, accepted: the entry hides behind the guild popup's quest
    // tab and comes back once that popup is hidden.
    static void acceptGuildQuestReminder(const PopupBase& entry) {
        EXPECT_EQ(alertText(), "common_1017|common_2685");
        tapAlertYes();
        auto* guild = hudPrebuiltPopup<TownGuildPopup>(TownGuildPopup::kName);
        ASSERT_NE(guild, nullptr);
        EXPECT_FALSE(entry.isVisible());
        EXPECT_TRUE(guild->isVisible());
        EXPECT_EQ(guild->getShownTab(), 3);
        // The quest tab reads the quests behind the loading cover; that answer is not the case's.
        guild->hidePopup();
        PopupManager::getInstance()->hideLoadingPopup(true);
        EXPECT_TRUE(entry.isVisible());
    }

    // Each body sent to `path`, verified as `Body` and read by `read`.
    template <class Body, class Read>
    auto sentBodies(const std::string& path, Read read) const {
        std::vector<decltype(read(std::declval<const Body&>()))> sent;
        for (const support::RecordedRequest& request : server.requestsTo(path)) {
            flatbuffers::Verifier verifier(reinterpret_cast<const std::uint8_t*>(request.body.data()), request.body.size());
            EXPECT_TRUE(verifier.VerifyBuffer<Body>(nullptr)) << path;
            sent.push_back(read(*flatbuffers::GetRoot<Body>(request.body.data())));
        }
        return sent;
    }

private:
    std::vector<E_SETTING> settingsSet;
};

}  // namespace dungeon_test
