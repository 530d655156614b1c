/*
 * Sets up the main scene for tests of the to-do list and gives them the tools to fill its tables,
 * script its server replies and read back what it sent. A test first adds locks and quests, then
 * calls openList, which builds the scene over those tables, scripts the daily read and shows the
 * list. After that it taps entries, lets settled run the replies through, and examines the
 * transfers with sentTo and claimed. Tables and player state are reached through singletons, so
 * the order of tables first and scene second matters, and TearDown puts back the player values it
 * names.
 */
#pragma once
#include <gtest/gtest.h>

#include <flatbuffers/flatbuffers.h>

#include <string>
#include <vector>

#include "daily_quest_generated.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/quest_tables.h"
#include "features/event/event_screen_fixture.h"
#include "features/todo/todo_list_item.h"
#include "features/todo/todo_list_popup.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "support/main_thread_pump.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "support/ui_effect_skeleton.h"

namespace todo_test {

namespace proto = GameWeb::Document::Protocol::Definition;
using Reply = support::ScriptedTransport::Reply;

constexpr const char* kServer = "http://game.test/";
// The trailing 123 is the user index that SetUp gives the player; the two have to change together.
// Index 0 is the daily read that openList answers.
constexpr const char* kReadPaths[] = {"v0/user/dailyQuest/123", "v0/user/weeklyQuest/123", "v0/user/monthlyQuest/123"};
// Compared as text with the URLs that were sent, so the spelling has to stay exactly as it is
// here.
constexpr const char* kFinishPaths[] = {"v1/user/dailyQuest/finishUserDailyQuest",
                                        "v1/user/weeklyQuest/finsihUserWeeklyQuest",
                                        "v0/user/monthlyQuest/finsihUserMonthlyQuest"};

struct Progress {
    unsigned index;
    unsigned step;
    unsigned count;
};

// The main scene and its HUD with the to-do list it prebuilds: the tests add content locks and
// daily quests, open the scene, then open the list through its own showPopup and answer its reads.
class TodoTest : public event_test::EventScreenTest {
protected:
    void SetUp() override {
        // Calls MakingTest directly instead of the SetUp of EventScreenTest, then passes this
        // fixture's own text keys to setUpEventScreens.
        MakingTest::SetUp();
        setUpEventScreens({"common_3197", "common_3198", "common_3300", "common_2020", "common_3196", "common_3301",
                           "common_653", "common_696", "common_1976", "common_1065", "common_1999", "common_2000",
                           "common_2077", "common_755", "common_1564", "common_1552", "common_1154", "common_1161",
                           "common_1688", "common_582", "common_1805", "common_1989"});
        setText("today_task_user", "%s's tasks");
        UserInfo& user = UserInfo::getInstance();
        user.setUserIdx(123);
        user.setNickname("Hero1");
        for (const char* picture :
             {"res/ui/common/common_btn_2.png", "res/ui/common/common_btn_1.png", "res/ui/common/common_btn_1_off.png",
              "res/ui/guild/guild_paper_tap_off.png", "res/ui/guild/guild_paper_tap_on.png",
              "res/ui/common/common_alarm.png", "res/ui/common/popup/common_popup_x.png",
              "res/ui/mainquest/mainquest_stage_1.png", "res/ui/common/common_check_1.png"})
            resources.writePng(picture, 120, 80);
        resources.writePng("res/ui/common/popup/common_popup_bg_1.png", 720, 1300);
        resources.writePng("res/ui/common/popup/common_popup_paper_1.png", 680, 1100);
        resources.writePng("res/ui/common/common_text_bg_9.png", 60, 60);
        resources.writePng("res/ui/guild/guildquest_list_bg.png", 60, 60);
        resources.writePng("res/ui/common/small_popup/common_spopup_line_2.png", 600, 4);
        resources.write("res/ui/effect/ui_effect.json", testing_support::kUiEffectSkeleton);
    }
    void TearDown() override {
        // The player state is a singleton that outlives the fixture, so values a test may have
        // changed are set back before the base class tears down.
        UserInfo& user = UserInfo::getInstance();
        user.setPassType(0);
        user.setArenaSelectType(0);
        user.fieldX = 30;
        user.fieldY = 30;
        MakingTest::TearDown();
    }

    // A content lock of the to-do table, open at any level or closed behind an account level.
    static InfoContentLock* addLock(int idx, int quest, int order, bool open = true, int unlockType = 3) {
        // The lock is handed to contentLockList by adopt below, so the returned pointer is only
        // for further setup and must not be deleted by the test.
        auto* lock = new InfoContentLock();
        lock->setIdx(idx);
        lock->setQuest_idx(quest);
        // One order serves the daily, weekly and monthly lists alike. A test that needs them to
        // differ changes the returned lock.
        lock->setOrder(order);
        lock->setWeekOrder(order);
        lock->setMonthOrder(order);
        lock->setUnlock_type(unlockType);
        lock->setUnlock_idx(open ? 0 : 999);
        lock->setUnlock_toast("common_1017");
        GameManager::getInstance().guide().contentLockList.adopt(lock);
        return lock;
    }
    // A quest of the tab with one step per threshold, each step's first reward gold of its threshold.
    static InfoQuestDaily* addQuest(int idx, int tab, const std::vector<long long>& thresholds) {
        // Owned by questDailyList once adopted, so the caller must not delete the returned
        // pointer.
        auto* quest = new InfoQuestDaily();
        quest->setIdx(idx);
        quest->setDailyType(tab);
        // Thresholds 5 and 10 give two steps in that order, the first asking for 5 and rewarding
        // 5, the second asking for 10 and rewarding 10.
        for (const long long threshold : thresholds) {
            QuestDailyLevel level;
            level.title = "quest " + std::to_string(idx);
            level.questCount = threshold;
            level.setRewardType(1, 2);
            level.setRewardIdx(1, 0);
            // The reward count is an int while thresholds are long long, so a threshold has to fit
            // an int for the two to agree.
            level.setRewardCount(1, static_cast<int>(threshold));
            quest->addLevel(level);
        }
        GameManager::getInstance().quests().questDailyList.adopt(quest);
        return quest;
    }

    void script(const std::string& path, const Reply& reply) { transport->script(kServer + path, reply); }
    static Reply readReply(const std::vector<Progress>& quests) {
        // The reply is a finished buffer with status 200. An empty list is valid and stands for a
        // player without any progress.
        return {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                    std::vector<proto::proto_questProgress> list;
                    for (const Progress& q : quests) list.emplace_back(q.index, q.step, q.count);
                    return proto::Createproto_readQuestProgressReplyDirect(fbb, &list, 3600);
                }),
                ""};
    }
    static Reply finishReply(int result) {
        // The result is narrowed to one byte, so only values from 0 to 255 reach the client
        // unchanged.
        return {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                    return proto::Createproto_finishUserQuestStepsReply(fbb, static_cast<std::uint8_t>(result));
                }),
                ""};
    }

    // Returns copies in the order they were sent. rfind from position 0 matches only at the start
    // of the URL, so a longer URL that begins with the path is found too.
    std::vector<platform::HttpTransfer> sentTo(const std::string& path) const {
        std::vector<platform::HttpTransfer> found;
        for (const platform::HttpTransfer& transfer : sent())
            if (transfer.url.rfind(kServer + path, 0) == 0) found.push_back(transfer);
        return found;
    }
    static std::vector<unsigned> claimed(const platform::HttpTransfer& transfer) {
        const auto* body = flatbuffers::GetRoot<proto::proto_finishUserQuestSteps>(transfer.body.data());
        // A body without the index vector reads as no claims, which keeps the dereference below
        // from meeting a null pointer.
        if (body == nullptr || body->quest_indexes() == nullptr) return {};
        return {body->quest_indexes()->begin(), body->quest_indexes()->end()};
    }

    // Every reply handled and the loading cover down, then a few frames.
    static void settled() {
        support::settleMainThread();
        // A cover that never comes down is reported as a failure, but the test goes on, so later
        // checks may fail because of it.
        EXPECT_TRUE(support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); }));
        stepSeconds(0.1f);
    }

    // Looks the list up among the popups the HUD built beforehand, so the scene has to be open
    // first.
    static TodoListPopup* todoList() { return hudPrebuiltPopup<TodoListPopup>(TodoListPopup::kName); }

    // The scene over the tables as they stand, then the list opened on its daily tab.
    TodoListPopup* openList(const std::vector<Progress>& daily = {}) {
        // Locks and quests have to be in the tables before this call, as the scene and its list
        // are built over them.
        openScene();
        TodoListPopup* list = todoList();
        EXPECT_NE(list, nullptr);
        // The ASSERT macros need a function returning void, so a missing list is reported above
        // and handed back as null.
        if (list == nullptr) return nullptr;
        // Scripted before showPopup, because showing the list is what sends the read.
        script(kReadPaths[0], readReply(daily));
        list->showPopup();
        EXPECT_FALSE(list->isVisible()) << "nothing shows before the read answers";
        settled();
        return list;
    }

    // A touch down and up on the middle of the node, as a finger gives it.
    void tapNode(const platform::Node* node) {
        // A failed ASSERT leaves only this helper, so the calling test carries on without the tap.
        ASSERT_NE(node, nullptr);
        const platform::Size size = node->getContentSize();
        // The middle is taken in the node's own coordinates and then converted, so the position
        // and scale of its parents are accounted for.
        const platform::Vec2 middle = node->convertToWorldSpace(platform::Vec2(size.width * 0.5f, size.height * 0.5f));
        down(middle);
        up(middle);
    }
    static platform::Node* formPart(const TodoListItem* entry, const char* name) {
        // Each step passes a null along, so a missing entry, form, box or part ends up as null,
        // which tapNode then reports instead of crashing.
        platform::Node* form = entry != nullptr ? entry->getShownForm() : nullptr;
        platform::Node* box = form != nullptr ? form->getChildByName("box") : nullptr;
        return box != nullptr ? box->getChildByName(name) : nullptr;
    }
    // The entry's button as the list drew it.
    void tapEntry(const TodoListItem* entry) { tapNode(formPart(entry, "button")); }
};

}  // namespace todo_test
