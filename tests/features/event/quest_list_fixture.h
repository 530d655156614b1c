/*
 * Sets up the ground for tests of the quest-list screens: texts that show their own key or number,
 * button and tab images with real sizes, quest records and scripted reward replies. A test
 * describes its rows as Quest values, turns them into records in the shared event quest table with
 * record(), scripts a reply from taken() or noResult(), and then shows a screen with opened().
 * Texts and images are in place before the test body runs, and the user's events are cleared after
 * it because UserInfo is shared between tests.
 */
#pragma once
#include <flatbuffers/flatbuffers.h>

#include <string>
#include <vector>

#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_event_quest.h"
#include "data/game_manager.h"
#include "event_reward_generated.h"
#include "features/event/event_screen_fixture.h"
#include "features/event_games/event_games_fixture.h"
#include "platform/render/texture2d.h"
#include "platform/runtime/director.h"
#include "platform/scene/sprite.h"
#include "toolkit/zub_progress_sprite.h"
#include "ui/cells/gauge_effect.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "ui/popup_manager.h"

namespace quest_list_test {

namespace proto = GameWeb::Document::Protocol::Definition;
using Reply = support::ScriptedTransport::Reply;

// One quest row as the tables or the server give it.
struct Quest {
    int idx;
    int category;
    int type;
    int target;
    int goal;
    int progress;
    bool taken;
    // Has a default so that a row can be written with seven values when its reward does not
    // matter.
    int rewardIdx = 1;
};

// The quest-list screens over the main scene: the quest texts are formats that show their
// number, and the events of the case run.
class QuestListTest : public event_games_test::EventGamesTest {
protected:
    void SetUp() override {
        EventGamesTest::SetUp();
        // The format record() gives each quest as its description; a goal of 10 put into it would
        // read "reach 10".
        setText("quest_text", "reach %d");
        setText("common_1004", "refused %d");
        setText("common_2077", "limit %d");
        // Each text is its own key, so a test can tell from a toast or label which key was used.
        for (const char* key : {"common_2801", "common_1065", "common_1428", "common_699", "common_690", "common_696",
                                "common_3154", "common_3155", "common_1564", "common_582"})
            setText(key, key);
        resources.writePng("res/ui/common/common_btn_1.png", 120, 70);
        resources.writePng("res/ui/common/common_btn_2.png", 120, 70);
        resources.writePng("res/ui/common/common_tap_off.png", 100, 70);
        resources.writePng("res/ui/common/common_tap_on.png", 100, 70);
        resources.writePng("res/ui/mainquest/icon_frame.png", 60, 60);
    }
    // The events go first, while everything the base fixture set up still stands.
    void TearDown() override {
        UserInfo::getInstance().clearEvents();
        EventGamesTest::TearDown();
    }

    // Text, reward type and reward count are the same for every record, so tests tell rows apart
    // by the Quest fields alone. The table adopts the record; the returned pointer lets a test
    // look at or change it afterwards.
    static InfoEventQuest* record(int event, const Quest& q) {
        auto* quest = new InfoEventQuest();
        quest->setEventIdx(event);
        quest->setIdx(q.idx);
        quest->setCategory(q.category);
        quest->setQuestType(q.type);
        quest->setQuestIdx1(q.target);
        quest->setQuestCount(q.goal);
        quest->setCurrentCount(q.progress);
        quest->setIsReward(q.taken);
        quest->setDesc("quest_text");
        quest->setRewardType(1);
        quest->setRewardIdx(q.rewardIdx);
        quest->setRewardCount(5);
        GameManager::getInstance().eventRewards().eventQuestList.adopt(quest);
        return quest;
    }
    static Reply taken(int result) {
        return {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                    return proto::Createproto_eventQuestRewardReply(fbb, result);
                }),
                ""};
    }
    // Starts and ends the table without writing a field, so a reader gets the schema's default for
    // the result. This stands for a reply that is well formed but does not say how the request
    // went.
    static Reply noResult() {
        return {200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                    return flatbuffers::Offset<proto::proto_eventQuestRewardReply>(fbb.EndTable(fbb.StartTable()));
                }),
                ""};
    }
    // A null popup is reported by EXPECT, since ASSERT cannot be used in a function that returns a
    // value.
    template <class Popup>
    static Popup* opened(Popup* popup) {
        EXPECT_NE(popup, nullptr);
        hud()->addPopup(popup, true);
        settle();
        return popup;
    }
    // Closes the touch toast shown now: a touch once its wait has passed.
    void closeTouchToast() {
        // The toast ignores touches until its wait is over, so the step must come before the
        // touch.
        stepSeconds(1.6f);
        const platform::Size size = platform::Director::getInstance()->getVisibleSize();
        // Down and up hit the same point, which makes it a tap: the middle of the width and 90 %
        // of the height, so (200, 720) on a 400 by 800 view.
        down(platform::Vec2(size.width / 2.0f, size.height * 0.9f));
        up(platform::Vec2(size.width / 2.0f, size.height * 0.9f));
        stepSeconds(0.1f);
    }
};

}  // namespace quest_list_test
