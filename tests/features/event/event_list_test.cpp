// The event list as a player meets it: opened from the HUD's event button, its reads in turn,
// its tabs and rows, a row's tap and the event detail screen it opens.
#include <gtest/gtest.h>

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "data/equipment/equipment_tables.h"
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_buff_select.h"
#include "data/event_battles/info_halloween_dungeon_reward.h"
#include "data/event_battles/info_ruins_expedition.h"
#include "data/equipment/info_item.h"
#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_event_quest.h"
#include "data/events/event_tables.h"
#include "data/events/info_event_data.h"
#include "data/events/info_tree_decoration.h"
#include "data/guide/guide_tables.h"
#include "common_generated.h"
#include "event_generated.h"
#include "features/crafting/making_fixture.h"
#include "features/event/event_detail_popup.h"
#include "features/event/event_popup.h"
#include "features/event/event_popup_list.h"
#include "features/event/event_screen_fixture.h"
#include "features/event/hero_growth_diary_popup.h"
#include "features/event/newbee_quest_popup.h"
#include "features/event_games/event_game_popups.h"
#include "features/event_games/indiana_bormic_popup.h"
#include "net/global.h"
#include "net/messages/packet_manager_event.h"
#include "net/web_client.h"
#include "platform/core/ref_ptr.h"
#include "platform/io/file_utils.h"
#include "platform/io/user_default.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/info_event.h"
#include "support/finished_buffer.h"
#include "support/main_thread_pump.h"
#include "support/office_tutorial_start.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// One running event, used by runEvents for both its table row and its place in the server's reply.
// The type is the event's own number, which often differs from the popup kind its row is asked for
// by: type 2 gives kind 8, type 16 kind 13, type 24 kind 17, type 29 kind 18, while types such as
// 43, 49 and 58 keep their number.
struct RunningEvent {
    int idx;
    int type;
    int category;
    // Position 2 puts the event in the list. The tabs test gives one event position 1 and expects
    // no row for it.
    int buttonPosition;
    unsigned seconds;
    // The word "null" stands for no banner address, so events written with five values keep the
    // packed picture.
    std::string url1 = "null";
};

// Fixture for the whole way into the list. A test scripts the running events with runEvents, opens
// the list with openList, then reads rows, tabs and the requests sent. Replies arrive through the
// main thread, so a test has to pump or settle it before it checks what a reply changes.
class EventListTest : public event_test::EventScreenTest {
protected:
    void SetUp() override {
        MakingTest::SetUp();
        setUpEventScreens({"common_1149", "common_2785", "common_2786", "common_2787", "common_3302", "common_1387",
                           "common_1017", "common_1693", "common_2019", "common_488", "common_2442"});
        // These two texts make the time readable in the checks: 3700 seconds left become "left 0d
        // 1h 1m".
        setText("common_582", "left ");
        setText("common_168", "%dd %dh %dm");
        resources.writePng("res/ui/common/common_tap_off.png", 141, 70);
        resources.writePng("res/ui/common/common_tap_on.png", 141, 70);
        resources.writePng("res/ui/common/common_alarm.png", 24, 24);
        // The pictures are named by popup kind, not by event type: the row of type 16 shows
        // event_13.png. Kinds 17 and 18 are exceptions and show event_27.png and event_29.png.
        for (int kind : {8, 10, 13, 16, 27, 29, 52, 53, 58, 59}) resources.writePng(ZubUtils::format("res/ui/event/event_%d.png", kind), 350, 115);
        // At 0 the weekly missions bring no tab of their own. Tests that want the missions' tab
        // raise the setting to 5.
        GameManager::SetSettingValue(static_cast<E_SETTING>(460), 0.0f);
    }
    // The dungeon index, the events and the setting live in singletons, so they are put back
    // before the base fixture takes the rest down.
    void TearDown() override {
        UserInfo::getInstance().fieldDungeonIdx = 0;
        UserInfo::getInstance().clearEvents();
        UserInfo::getInstance().clearNextEvents();
        GameManager::SetSettingValue(static_cast<E_SETTING>(460), 0.0f);
        MakingTest::TearDown();
    }

    // The events the server reads back, each with its "event" table row.
    void runEvents(const std::vector<RunningEvent>& events) {
        // The category, the position and the banner addresses come from the table row only, while
        // the reply carries the index, the type and the seconds left. An event needs both halves
        // to appear as a test describes it.
        for (const RunningEvent& event : events) {
            auto* row = new InfoEventData();
            row->setIdx(event.idx);
            row->setEventIdx(event.type);
            row->setCategory(event.category);
            row->setButtonPosition(event.buttonPosition);
            row->setUrl1(event.url1);
            row->setUrl2("null");
            // Rows are added and never replaced here, so a test that calls this several times
            // gives each event a fresh idx, as the opening-tab test does with 1 to 7.
            GameManager::getInstance().events().eventList.adopt(row);
        }
        transport->script("http://game.test/v4/user/event",
                          {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                               // FlatBuffers cannot build one table inside another, so each event
                               // is finished first and only its offset is kept for the reply.
                               std::vector<flatbuffers::Offset<proto::proto_eventInfo>> list;
                               for (const RunningEvent& event : events)
                                   list.push_back(proto::Createproto_eventInfo(fbb, false, event.idx, event.type, event.seconds));
                               return proto::Createproto_eventListReplyDirect(fbb, &list);
                           }),
                           ""});
    }

    // The HUD's event button, as a tap gives it.
    EventPopup* openList() {
        // A helper that returns a value cannot use ASSERT_NE, so a missing list is reported by
        // EXPECT_NE and handed back as null for the caller to stop on.
        GameSceneUI* hud = GameSceneUI::getInstance();
        setLock(27, true);
        hud->onClick_TopMenu(hud->getTopButton(GameSceneUI::TOP_EVENT));
        EventPopup* list = hud->getEventPopup();
        EXPECT_NE(list, nullptr);
        if (list == nullptr) return nullptr;
        // This waits for the rows only. The loading cover may still be up when it returns, which
        // is why tests that check the cover settle the main thread first.
        support::pumpMainThreadUntil([list] { return list->isBuilt(); });
        return list;
    }

    // Whether the row of the kind shows its red dot in a list opened afresh.
    bool rowDotLit(int kind) {
        // The list is opened and removed again on each call, so the dot is worked out from the
        // current state and not left over from an earlier draw. A missing list or row counts as
        // dark.
        EventPopup* list = openList();
        EventPopupList* row = list != nullptr ? list->getEventList(static_cast<E_EVENTPOPUPTYPE>(kind)) : nullptr;
        const bool lit = row != nullptr && row->getAlarmIcon()->isVisible();
        if (list != nullptr) list->removePopup();
        return lit;
    }

    std::vector<std::string> paths() const {
        std::vector<std::string> found;
        // Requests are kept in the order they were sent, so comparing the result with a list also
        // checks the order.
        for (const platform::HttpTransfer& transfer : sent()) {
            // Without a '?' find gives npos and substr keeps the whole address, so requests with
            // and without a query end up alike.
            std::string url = transfer.url.substr(0, transfer.url.find('?'));
            found.push_back(url.substr(std::string("http://game.test/").size()));
        }
        return found;
    }

    static std::vector<std::string> shownRows(const EventPopup* list) {
        std::vector<std::string> names;
        // The container holds the rows of the open tab, so one comparison covers which rows are
        // shown and in what order.
        for (platform::Node* child : list->getScrollView()->getContainer()->getChildren()) names.push_back(child->getName());
        return names;
    }
};

TEST_F(EventListTest, OpeningReadsMissionsEventsAndEachEventsStateInTurnBehindTheLoadingCover) {
    openScene();
    // Types 43 and 49 each have a state read of their own, so the order of these two reads can be
    // seen after the three common ones.
    runEvents({{1, 43, 1, 2, 3600}, {2, 49, 1, 2, 3600}});
    GameSceneUI* hud = GameSceneUI::getInstance();
    setLock(27, true);
    // The button is tapped here without openList, because that helper pumps until the list is
    // built and the state behind the cover would be gone.
    hud->onClick_TopMenu(hud->getTopButton(GameSceneUI::TOP_EVENT));
    EventPopup* list = hud->getEventPopup();
    ASSERT_NE(list, nullptr);
    // Hidden behind the cover while any read is out.
    EXPECT_FALSE(list->isVisible());
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    ASSERT_TRUE(support::pumpMainThreadUntil([list] { return list->isBuilt(); }));
    // 123 is the player's index. The comparison fails on a missing, doubled or reordered read:
    // missions, event list, notices, then the states in event order.
    EXPECT_EQ(paths(), (std::vector<std::string>{"v1/user/week/mission/123", "v4/user/event",
                                                 "v0/user/event/readNoticeEventList",
                                                 "v0/user/event/readEventRuinsExpedition/123",
                                                 "v0/user/event/readSelectBuffEvent/123"}));
    EXPECT_TRUE(list->isVisible());
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

TEST_F(EventListTest, AReadOfTheOpeningGivenUpStillBuildsTheListAndLowersTheCover) {
    openScene();
    // Type 49 alone is enough: it adds the one state read that the loop below gives up on in its
    // third pass.
    runEvents({{1, 49, 1, 2, 3600}});
    // The good reply is an empty root table. FlatBuffers reads absent fields as their defaults, so
    // the same body serves for any of the three paths.
    const support::ScriptedTransport::Reply answered{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                                         return flatbuffers::Offset<flatbuffers::Table>(fbb.EndTable(fbb.StartTable()));
                                                     }),
                                                     ""};
    for (const char* path : {"v1/user/week/mission/123", "v0/user/event/readNoticeEventList",
                             "v0/user/event/readSelectBuffEvent/123"}) {
        // Each pass gives up a single read while the others are answered, so a list that waits for
        // that one reply would never be built.
        SCOPED_TRACE(path);
        transport->script(std::string("http://game.test/") + path, givenUp());
        EventPopup* list = openList();
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->isBuilt());
        EXPECT_TRUE(list->isVisible());
        // The list counts as built before the last main-thread work has run, so the cover is
        // checked only after that work is done.
        support::settleMainThread();
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        EXPECT_NE(list->getEventList(static_cast<E_EVENTPOPUPTYPE>(49)), nullptr);
        list->onClick_Close(nullptr);
        // The good reply goes back in place, or the next pass would fail on two reads at once.
        transport->script(std::string("http://game.test/") + path, answered);
    }
}

// A list closed while it loads builds nothing, yet its replies still send the events' own reads;
// a list opened after it takes each row once, from its own replies only.
TEST_F(EventListTest, AListClosedWhileLoadingStillReadsTheEventsAndFillsNoOtherList) {
    openScene();
    // Type 49 brings a read of its own to count, and type 2 brings a second row, of kind 8, to
    // look for twice.
    runEvents({{1, 49, 1, 2, 3600}, {2, 2, 1, 2, 3600}});
    GameSceneUI* hud = GameSceneUI::getInstance();
    setLock(27, true);
    for (const bool openedAgain : {false, true}) {
        SCOPED_TRACE(openedAgain ? "opened again at once" : "left closed");
        // The count starts from nothing in each pass: the closed list alone sends the buff read
        // once, and a second list opened at once makes it two.
        transport->forgetTransfers();
        hud->onClick_TopMenu(hud->getTopButton(GameSceneUI::TOP_EVENT));
        // The reference keeps the closed list alive after the HUD lets it go, so its state can
        // still be asked once the replies are in.
        const platform::RefPtr<EventPopup> closed(hud->getEventPopup());
        ASSERT_NE(closed.get(), nullptr);
        closed->onClick_Close(nullptr);
        EventPopup* list = openedAgain ? openList() : nullptr;
        // The late replies of the closed list arrive here. They must neither build it nor raise
        // the cover again.
        support::settleMainThread();
        const std::vector<std::string> sent = paths();
        EXPECT_EQ(std::count(sent.begin(), sent.end(), "v0/user/event/readSelectBuffEvent/123"), openedAgain ? 2 : 1);
        EXPECT_FALSE(closed->isBuilt());
        EXPECT_FALSE(hud->popupList.contains(closed.get()));
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        if (!openedAgain) continue;
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(hud->getEventPopup(), list);
        for (int kind : {49, 8}) {
            const auto& rows = list->getRows();
            // If the closed list's replies also filled the new one, a kind would be counted twice
            // here.
            EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [kind](const EventPopupList* row) { return row->getKindNumber() == kind; }), 1)
                << kind;
        }
        list->onClick_Close(nullptr);
    }
}

TEST_F(EventListTest, TabsFollowTheRowsCategoriesAndAButtonOutsideTheListGetsNoRow) {
    openScene();
    GameManager::SetSettingValue(static_cast<E_SETTING>(460), 5.0f);
    // Categories 1, 2 and 4 come from the events and the third tab from the missions setting, so
    // all four tabs show. The last event has button position 1 and gets no row.
    runEvents({{1, 2, 1, 2, 3600}, {2, 24, 2, 2, 3600}, {3, 29, 4, 2, 3600}, {4, 10, 1, 1, 3600}});
    EventPopup* list = openList();
    ASSERT_NE(list, nullptr);
    // The tabs stand in the order 1, 4, 2, 3 and not by number. Each is 176 wide and they touch,
    // starting at 10: 10, 186, 362, 538.
    const struct {
        int tag;
        float x;
        const char* text;
    } tabs[] = {{1, 10.0f, "common_2785"}, {4, 186.0f, "common_3302"}, {2, 362.0f, "common_2786"}, {3, 538.0f, "common_2787"}};
    for (const auto& tab : tabs) {
        SCOPED_TRACE(tab.tag);
        ZubNode::ZubButtonItem* button = list->getTabButton(tab.tag);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isVisible());
        EXPECT_FLOAT_EQ(button->getPositionX(), tab.x);
        EXPECT_FLOAT_EQ(button->getContentSize().width, 176.0f);
        EXPECT_EQ(button->getChildByName<ZubNode::ZubLabel>("text")->getString(), tab.text);
    }
    EXPECT_EQ(list->getEventList(static_cast<E_EVENTPOPUPTYPE>(10)), nullptr);
    EXPECT_NE(list->getEventList(static_cast<E_EVENTPOPUPTYPE>(8)), nullptr);
}

// The tab the list opens on: the only tab shown; the second when the first has no row, shown or
// not; the second too for a hero-growth diary whose first two quests are done.
TEST_F(EventListTest, TheListOpensOnTheTabItsRowsCallFor) {
    openScene();
    // The diary is event 45 in the shared quest table. Its quests stay there through every case,
    // but they matter only in the cases where event 45 runs.
    auto& eventQuests = GameManager::getInstance().eventRewards().eventQuestList;
    InfoEventQuest* diary[2] = {};
    // The loop variable is a reference to the pointer, so the new rows land in the array and can
    // be changed case by case.
    for (InfoEventQuest*& quest : diary) {
        quest = new InfoEventQuest();
        quest->setEventIdx(45);
        eventQuests.adopt(quest);
    }
    diary[0]->setIsReward(true);
    // The last value counts rows on the tab the list opens on, not rows in the list. In the second
    // case two events run, but only the one of category 2 stands on the second tab.
    const struct {
        const char* name;
        std::vector<RunningEvent> events;
        float lastMissionWeek;
        bool diaryDone;
        int tab;
        std::size_t shown;
    } cases[] = {
        {"only the missions' tab", {}, 5.0f, false, 3, 0},
        {"no first-tab row", {{1, 24, 2, 2, 3600}, {2, 29, 4, 2, 3600}}, 0.0f, false, 2, 1},
        {"no row on the first two tabs", {{3, 29, 4, 2, 3600}}, 5.0f, false, 2, 0},
        {"diary half done", {{4, 45, 1, 2, 3600}, {5, 24, 2, 2, 3600}}, 0.0f, false, 1, 1},
        {"diary's first two quests done", {{6, 45, 1, 2, 3600}, {7, 24, 2, 2, 3600}}, 0.0f, true, 2, 1},
    };
    // In the third case the second tab is chosen although it has no row, with an attendance event
    // waiting on tab 4 and missions on tab 3. The two diary cases differ only in the second quest,
    // which moves the opening from tab 1 to tab 2.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        runEvents(c.events);
        GameManager::SetSettingValue(static_cast<E_SETTING>(460), c.lastMissionWeek);
        // The first diary quest is done throughout, so this one alone decides whether the first
        // two are finished.
        diary[1]->setIsReward(c.diaryDone);
        EventPopup* list = openList();
        ASSERT_NE(list, nullptr);
        support::settleMainThread();
        EXPECT_EQ(list->currentTab, c.tab);
        EXPECT_EQ(shownRows(list).size(), c.shown);
        EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
        // The list leaves the HUD before the next case, so the next tap builds a new one that
        // chooses its tab afresh.
        list->removePopup();
    }
}

TEST_F(EventListTest, RowsAreCentredDownTheContentLegendQuestsFirstThenByEventIndex) {
    openScene();
    // Event 9 has the largest index and no time left, yet it leads as the legend quest. The other
    // two follow by index, 2 before 5, which puts kind 13 before kind 8 although its kind number
    // is larger.
    runEvents({{5, 2, 1, 2, 3600}, {2, 16, 1, 2, 3600}, {9, 58, 1, 2, 0}});
    EventPopup* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(shownRows(list), (std::vector<std::string>{"EventRow_58", "EventRow_13", "EventRow_8"}));
    // The rows are 240 apart, and the numbers fit three of them with 50 to spare: 3 * 240 + 50 =
    // 770. The first centre lies 120 under the top, at 650, and the last at 170.
    EXPECT_FLOAT_EQ(list->getScrollView()->getContainerSize().height, 770.0f);
    const float ys[] = {650.0f, 410.0f, 170.0f};
    int i = 0;
    for (platform::Node* row : list->getScrollView()->getContainer()->getChildren()) {
        EXPECT_FLOAT_EQ(row->getPositionX(), 357.0f);
        EXPECT_FLOAT_EQ(row->getPositionY(), ys[i++]);
    }
}

// The level-reward step shows the list's last rows at once: a list taller than its view opens on
// its first rows and is taken to its bottom.
TEST_F(EventListTest, TheLevelRewardTutorialStepScrollsTheListToItsEnd) {
    openScene();
    // The table is emptied first, so tutorial 50 holds just the three steps added here and the
    // jump below lands on a known one.
    GameManager::getInstance().guide().tutorialList.clear();
    support::addTutorialStep(50, 2, "line");
    support::addTutorialStep(50, 4, "Action_LvRewardPopup_Start");
    support::addTutorialStep(50, 2, "line");
    TutorialLayer& layer = *GameSceneUI::getInstance()->getTutorialLayer();
    layer.startTutorial(50);
    // The list opens under the tutorial's line, as the step before opens it.
    runEvents({{5, 2, 1, 2, 3600}, {2, 16, 1, 2, 3600}, {9, 58, 1, 2, 0}});
    EventPopup* list = openList();
    ASSERT_NE(list, nullptr);
    platform::ScrollView* rows = list->getScrollView();
    // The container is made 900 taller than the view by hand, so there is surely something to
    // scroll. The smallest offset is then view minus container, -900, which shows the top rows,
    // and 0 shows the bottom ones.
    rows->setContainerSize(platform::Size(rows->getViewSize().width, rows->getViewSize().height + 900.0f));
    // Without animation the offset holds at once and can be checked on the next line.
    rows->setContentOffset(rows->getMinContainerOffset(), false);
    ASSERT_FLOAT_EQ(rows->getContentOffset().y, -900.0f) << "the list shows its first rows";
    // One jump goes from the opening line to step 2, the action. The offset is read right after it
    // with no time passing, so a scroll that took several frames would fail.
    layer.jumpSteps(1);
    ASSERT_EQ(layer.getStep(), 2);
    EXPECT_FLOAT_EQ(rows->getContentOffset().y, 0.0f);
    // The tutorial and its steps are shared state, so both are removed before the next test.
    layer.closeTutorial();
    GameManager::getInstance().guide().tutorialList.clear();
}

TEST_F(EventListTest, TwoLegendQuestRowsCompareByIndexThenKindWithoutEitherWinningBoth) {
    openScene();
    runEvents({{9, 58, 1, 2, 3600}});
    EventPopup* list = openList();
    ASSERT_NE(list, nullptr);
    EventPopupList* a = list->getEventList(static_cast<E_EVENTPOPUPTYPE>(58));
    ASSERT_NE(a, nullptr);
    // The second row is built from the same event as the first, so the two are equal in index and
    // kind.
    EventPopupList* b = list->createEventCell(static_cast<E_Event_Type>(58));
    // A sort needs a strict order: for equal rows neither comes first, and no row comes before
    // itself. If the legend rule answered true both ways, std::sort would have undefined
    // behaviour.
    EXPECT_FALSE(EventPopupList::comesBefore(a, b));
    EXPECT_FALSE(EventPopupList::comesBefore(b, a));
    EXPECT_FALSE(EventPopupList::comesBefore(a, a));
}

TEST_F(EventListTest, TimeLeftFollowsThePlayerStateEverySecond) {
    openScene();
    // 90061 seconds are 86400 + 3600 + 60 + 1, so each of the three shown units reads 1 and the
    // odd second is dropped.
    runEvents({{3, 24, 2, 2, 90061}});
    EventPopup* list = openList();
    ASSERT_NE(list, nullptr);
    EventPopupList* row = list->getEventList(static_cast<E_EVENTPOPUPTYPE>(17));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getTimeLabel()->getString(), "left 1d 1h 1m");
    // The player state is asked by event type, 24, while the row above is found by its popup kind,
    // 17.
    UserInfo::getInstance().getEvent(24)->eventTime = 0;
    // The label is not tied to the value. It keeps its old text until the next one-second step
    // redraws it.
    EXPECT_EQ(row->getTimeLabel()->getString(), "left 1d 1h 1m");
    stepSeconds(1.0f);
    EXPECT_EQ(row->getTimeLabel()->getString(), "common_1387");
}

TEST_F(EventListTest, TheAttendanceRowsDotLightsItsTabUntilTodaysValueIsStored) {
    openScene();
    // The stored value's key begins with the player's index, so the index must match the 123
    // written into the key below.
    UserInfo::getInstance().setUserIdx(123);
    const struct {
        std::string stored;
        // The dot compares the stored text with today's, so a value from any earlier day, here one
        // of 2001, lights it again.
        bool lit;
    } cases[] = {{"2001_1_1_attend_event_no_show", true}, {PacketManager::Event::todayText("attend_event_no_show"), false}};
    runEvents({{3, 29, 4, 2, 3600}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        ZubUtils::UserDefaultString("123_attend_event_no_show", c.stored, true, false);
        EventPopup* list = openList();
        ASSERT_NE(list, nullptr);
        EventPopupList* row = list->getEventList(static_cast<E_EVENTPOPUPTYPE>(18));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getAlarmIcon()->isVisible(), c.lit);
        // The tab's dot is drawn from its rows' dots. Type 29 is in category 4, so tab 4 has to
        // agree with the row.
        list->drawAlarmOnTabs();
        EXPECT_EQ(list->getTabButton(4)->getChildByName("alarm")->isVisible(), c.lit);
        list->removePopup();
    }
}

TEST_F(EventListTest, NewcomerTreeAndAdvertDrawRowsCallWhenSomethingWaits) {
    openScene();
    runEvents({{1, 46, 1, 2, 3600}, {2, 47, 1, 2, 3600}, {3, 55, 1, 2, 3600}});
    // Newcomer quests: chapter 1 is finished in the first category, so chapter 2 is open.
    auto& intern = GameManager::getInstance().eventRewards().internQuestList;
    // Hands back the row it added, so a test can change the quest in the table between two
    // openings.
    const auto quest = [&intern](int category, int idx1, int current, bool rewarded) {
        auto* row = new InfoEventQuest();
        row->setCategory(category);
        row->setQuestIdx1(idx1);
        row->setQuestCount(3);
        row->setCurrentCount(current);
        row->setIsReward(rewarded);
        intern.adopt(row);
        return row;
    };
    // Category 0 keeps a row for each chapter, with the chapter in idx1; the other categories hold
    // the quests of the chapter of that number. This finished row closes chapter 1, so only
    // category 2 can light the dot: at 1 of 3 it is dark, at 3 of 3 lit.
    quest(0, 1, 3, true);
    InfoEventQuest* chapterTwo = quest(2, 0, 1, false);
    quest(1, 0, 3, false);  // ready, but chapter 1 is closed
    EXPECT_FALSE(rowDotLit(46));
    chapterTwo->setCurrentCount(3);
    EXPECT_TRUE(rowDotLit(46));

    // Tree decoration: the first not yet hung one the player can pay for.
    auto* coin = new InfoItem();
    // The cost item needs a row in the item table as well as a count in the player's bag.
    coin->setIdx(9001);
    GameManager::getInstance().equipment().itemList.adopt(coin);
    auto* decoration = new InfoTreeDecoration();
    decoration->setCostItemIdx(9001);
    decoration->setCostCount(5);
    GameManager::getInstance().events().treeDecorationList.adopt(decoration);
    // The decoration costs 5, so 4 coins fall just short and 5 are just enough. Once it is hung no
    // other waits, and the same 5 coins light nothing.
    UserInfo::getInstance().setItem(9001, 4);
    EXPECT_FALSE(rowDotLit(47));
    UserInfo::getInstance().setItem(9001, 5);
    EXPECT_TRUE(rowDotLit(47));
    decoration->setRewardState(true);
    EXPECT_FALSE(rowDotLit(47));

    // Advert draw, threshold 10 draws a step and 2 banked draws to a pick.
    UserInfo& info = UserInfo::getInstance();
    GameManager::SetSettingValue(static_cast<E_SETTING>(447), 10.0f);
    GameManager::SetSettingValue(static_cast<E_SETTING>(446), 2.0f);
    // The first two draw rewards are marked taken. The second step's progress of 4 is under the
    // threshold of 10 and the first step is already rewarded, so at the start only banked draws
    // can light the dot.
    info.setAdsDrawRewardTaken(0, true);
    info.setAdsDrawRewardTaken(1, true);
    info.getADSDrawProgress() = {10, 4, 0};
    info.getADSDrawRewarded() = {true, false, false};
    // One banked draw of 2 is too few and 2 are enough. With 0 draws to a pick even 9 banked ones
    // give nothing, so that setting must not count as always reached. In the last case nothing is
    // banked, but the second step stands at 10 of 10 without its reward.
    const struct {
        unsigned banked;
        float perDraw;
        std::vector<int> counts;
        bool lit;
    } draws[] = {{1, 2.0f, {10, 4, 0}, false}, {2, 2.0f, {10, 4, 0}, true}, {9, 0.0f, {10, 4, 0}, false},
                 {0, 2.0f, {10, 10, 0}, true}};
    for (const auto& c : draws) {
        SCOPED_TRACE(c.banked);
        info.setADSDrawCount(c.banked);
        GameManager::SetSettingValue(static_cast<E_SETTING>(446), c.perDraw);
        info.getADSDrawProgress() = c.counts;
        EXPECT_EQ(rowDotLit(55), c.lit);
    }
    // The draw state belongs to the shared player, so it is emptied here for the tests that
    // follow.
    info.setADSDrawCount(0);
    info.getADSDrawProgress() = {0, 0, 0};
    info.getADSDrawRewarded() = {false, false, false};
    info.clearAdsDrawRewardTaken();
}

// A quest the server marked done counts as done even when its progress ran past its count: the
// chapters move on past it.
TEST_F(EventListTest, LegendAndNewcomerChaptersMovePastQuestsTheServerMarkedDone) {
    openScene();
    runEvents({{1, 58, 1, 2, 3600}, {2, 46, 1, 2, 3600}});
    // The table is a generic parameter because the same rows go into the event quests for the
    // legend and into the newcomer quests further down.
    const auto quest = [](auto& table, int event, int category, int idx1, int count) {
        auto* row = new InfoEventQuest();
        row->setEventIdx(event);
        row->setCategory(category);
        row->setQuestIdx1(idx1);
        row->setQuestCount(count);
        table.adopt(row);
        return row;
    };
    auto& eventQuests = GameManager::getInstance().eventRewards().eventQuestList;
    // The legend's chapter is the category, here 1, 2 and 6, with 10, 5 and 5 as the counts to
    // reach.
    InfoEventQuest* legend[] = {quest(eventQuests, 58, 1, 0, 10), quest(eventQuests, 58, 2, 0, 5),
                                quest(eventQuests, 58, 6, 0, 5)};
    // Chapter 1 always stands at 12 of 10 and done. If done meant progress equal to the count, the
    // legend would stay on chapter 1 and the first case would be dark. The third case lights at
    // chapter 6 with progress 0 of 5, so there the dot needs no finished quest.
    const struct {
        const char* name;
        int progress[3];
        bool done[3];
        bool lit;
    } chapters[] = {
        {"chapter 2 ready", {12, 5, 0}, {true, false, false}, true},
        {"chapter 2 waits", {12, 3, 0}, {true, false, false}, false},
        {"chapter 6 calls without a quest ready", {12, 7, 0}, {true, true, false}, true},
        {"all done", {12, 7, 5}, {true, true, true}, false},
    };
    for (const auto& c : chapters) {
        SCOPED_TRACE(c.name);
        // Each case sets all three quests, so nothing carries over from the case before.
        for (int i = 0; i < 3; ++i) {
            legend[i]->setCurrentCount(c.progress[i]);
            legend[i]->setIsReward(c.done[i]);
        }
        EXPECT_EQ(rowDotLit(58), c.lit);
    }

    // Newcomer quests: the first category's chapter 1 is done with progress 5 of 3, so chapter 2 opens.
    auto& intern = GameManager::getInstance().eventRewards().internQuestList;
    InfoEventQuest* chapterOne = quest(intern, 0, 0, 1, 3);
    chapterOne->setCurrentCount(5);
    chapterOne->setIsReward(true);
    // Chapter 1's own quest stands at 1 of 3 and cannot light the dot. A lit row therefore comes
    // from chapter 2, which is ready at 3 of 3 and dark again at 2.
    quest(intern, 0, 1, 0, 3)->setCurrentCount(1);
    InfoEventQuest* chapterTwo = quest(intern, 0, 2, 0, 3);
    chapterTwo->setCurrentCount(3);
    EXPECT_TRUE(rowDotLit(46));
    chapterTwo->setCurrentCount(2);
    EXPECT_FALSE(rowDotLit(46));
}

TEST_F(EventListTest, TapsOpenTheirScreenOrOfferTheWay) {
    openScene();
    runEvents({{1, 2, 1, 2, 3600}, {2, 53, 1, 2, 3600}, {3, 52, 1, 2, 3600}, {4, 59, 1, 2, 3600}});
    EventPopup* list = openList();
    ASSERT_NE(list, nullptr);
    GameSceneUI* hud = GameSceneUI::getInstance();

    // The requests of opening the list are dropped, so the next comparison holds only what the tap
    // sends.
    transport->forgetTransfers();
    list->getEventList(static_cast<E_EVENTPOPUPTYPE>(8))->onClick_Bg(nullptr);
    // The detail screen for this kind opens only after its daily quest read is answered, so the
    // test has to pump for it.
    ASSERT_TRUE(support::pumpMainThreadUntil([hud] { return hud->getEventDetailPopup() != nullptr; }));
    EXPECT_EQ(paths(), std::vector<std::string>{"v0/user/dailyQuest/123"});
    EXPECT_EQ(hud->getEventDetailPopup()->getEventType(), 8);
    hud->getEventDetailPopup()->onClick_Close(nullptr);
    EXPECT_EQ(hud->getEventDetailPopup(), nullptr);

    // With field type 1 the boss row does not open its screen but asks the player first.
    GameScene::getInstance()->setCurrentFieldType(1);
    list->getEventList(static_cast<E_EVENTPOPUPTYPE>(53))->onClick_Bg(nullptr);
    EXPECT_EQ(alertText(), "common_1017/common_1693");
    PopupManager* popups = PopupManager::getInstance();
    EXPECT_EQ(popups->getAlertButtonYesLable()->getString(), "common_2019");
    // The yes button is pressed by a touch at its place in the world, so the test also covers that
    // the alert takes the touch. The alert closes and the boss screen still does not open.
    const platform::Vec2 yes = popups->getAlertButtonYes()->convertToWorldSpaceAR(platform::Vec2::ZERO);
    down(yes);
    up(yes);
    EXPECT_FALSE(popups->isAlertPopup());
    EXPECT_EQ(hud->getPopup("AncientBossEventPopup"), nullptr);

    list->getEventList(static_cast<E_EVENTPOPUPTYPE>(59))->onClick_Bg(nullptr);
    // The mirror map hides the list but leaves it registered in the HUD, so the list can still be
    // used for the next tap.
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(hud->getEventPopup(), list);
    EXPECT_NE(hud->getPopup("MirrorMapPopup"), nullptr);

    // Inside the dungeon the field event is held in, the list only closes.
    UserInfo::getInstance().fieldDungeonIdx = 10010;
    // The list is still hidden from the tap before, but its rows still work. Here the tap raises
    // no alert, and the HUD no longer holds the list.
    list->getEventList(static_cast<E_EVENTPOPUPTYPE>(52))->onClick_Bg(nullptr);
    EXPECT_FALSE(popups->isAlertPopup());
    EXPECT_EQ(hud->getEventPopup(), nullptr);
}

// A row's tap opens its kind's screen over the list and leaves the list open, hidden or closed
// as the kind asks; only the raid's row puts out its own and the HUD's red dot.
TEST_F(EventListTest, ATapOpensItsKindsScreenAndLeavesTheListAsTheKindAsks) {
    openScene();
    runEvents({{1, 45, 1, 2, 3600}, {2, 46, 1, 2, 3600}, {3, 61, 1, 2, 3600}, {4, 16, 1, 2, 3600}, {5, 24, 1, 2, 3600}});
    GameScene::getInstance()->setCurrentFieldType(2);
    // Open means registered and visible, Hidden registered but invisible, and Closed no longer
    // held by the HUD.
    enum class Left { Open, Hidden, Closed };
    // Kinds 13 and 17 open the same detail screen, so the event type is compared as well further
    // down.
    const struct {
        int kind;
        const char* opens;
        Left list;
    } taps[] = {
        {45, HeroGrowthDiaryPopup::kName, Left::Closed}, {46, NewbeeQuestPopup::kName, Left::Closed},
        {61, IndianaBormicPopup::kName, Left::Hidden},   {13, EventDetailPopup::kName, Left::Open},
        {17, EventDetailPopup::kName, Left::Open},
    };
    GameSceneUI* hud = GameSceneUI::getInstance();
    for (const auto& tap : taps) {
        SCOPED_TRACE(tap.kind);
        EventPopup* list = openList();
        ASSERT_NE(list, nullptr);
        // Some taps close the list. The reference keeps it alive, so its row's dot can still be
        // read afterwards.
        const platform::RefPtr<EventPopup> held(list);
        EventPopupList* row = list->getEventList(static_cast<E_EVENTPOPUPTYPE>(tap.kind));
        ASSERT_NE(row, nullptr);
        // Both dots are lit by hand before each tap, so a dot that is out afterwards was put out
        // by the tap itself.
        row->getAlarmIcon()->setVisible(true);
        hud->setEventAlarm(true);
        // The popups open before the tap are remembered, so that only a popup added by this tap
        // counts as the opened screen, whatever its name.
        const std::vector<PopupBase*> before(hud->popupList.begin(), hud->popupList.end());
        row->onClick_Bg(nullptr);
        PopupBase* opened = nullptr;
        for (PopupBase* popup : hud->popupList) {
            if (popup->getName() == tap.opens && std::find(before.begin(), before.end(), popup) == before.end()) opened = popup;
        }
        ASSERT_NE(opened, nullptr);
        if (auto* detail = dynamic_cast<EventDetailPopup*>(opened)) {
            EXPECT_EQ(detail->getEventType(), tap.kind);
        }
        EXPECT_EQ(hud->getEventPopup() == list, tap.list != Left::Closed);
        EXPECT_EQ(hud->popupList.contains(list), tap.list != Left::Closed);
        // Visibility is asked only while the HUD still holds the list, as a closed one has no
        // state to compare.
        if (tap.list != Left::Closed) {
            EXPECT_EQ(list->isVisible(), tap.list == Left::Open);
        }
        EXPECT_EQ(row->getAlarmIcon()->isVisible(), tap.kind != 17);
        EXPECT_EQ(hud->getEventAlarm(), tap.kind != 17);
        // Replies to the tap are let in before the popups close, so none of them reaches the next
        // pass. The list may outlive allPopupClose and is then removed by itself.
        support::settleMainThread();
        hud->allPopupClose(false);
        if (EventPopup* left = hud->getEventPopup()) left->removePopup();
        support::settleMainThread();
    }
}

TEST_F(EventListTest, TheDetailFrameShowsItsTypesTimeAndBannerAndClosesIntoTheHud) {
    openScene();
    // Type 21 is shown as kind 16. Its 3700 seconds are one hour, one minute and 40 seconds, and
    // the 40 are not shown.
    runEvents({{1, 21, 1, 2, 3700}});
    EventPopup* list = openList();
    ASSERT_NE(list, nullptr);
    GameSceneUI* hud = GameSceneUI::getInstance();
    list->getEventList(static_cast<E_EVENTPOPUPTYPE>(16));
    EventDetailPopup* detail = EventDetailPopup::create();
    hud->addPopup(detail, true);
    detail->showPopup(static_cast<E_EVENTPOPUPTYPE>(16));
    EXPECT_EQ(detail->getTimeLabel()->getString(), "left 0d 1h 1m");
    EXPECT_EQ(detail->getBannerImage(), "res/ui/event/event_16.png");

    EventDetailPopup* newer = EventDetailPopup::create();
    hud->addPopup(newer, true);
    // Kind 6 has no running event here, so there is no time to count down: the frame does not
    // refresh and its text stays the same after three seconds.
    newer->showPopup(static_cast<E_EVENTPOPUPTYPE>(6));
    const std::string before = newer->getTimeLabel()->getString();
    stepSeconds(3.0f);
    EXPECT_FALSE(newer->isRefreshing());
    EXPECT_EQ(newer->getTimeLabel()->getString(), before);
    // The older one leaves; the newer stays registered.
    detail->onClick_Close(nullptr);
    // Closing the older screen must clear the HUD's entry only if the entry is that screen.
    // Otherwise the newer one would stay on screen with the HUD no longer knowing it.
    EXPECT_EQ(hud->getEventDetailPopup(), newer);
    newer->onClick_Close(nullptr);
    EXPECT_EQ(hud->getEventDetailPopup(), nullptr);

    transport->forgetTransfers();
    EventDetailPopup* attend = EventDetailPopup::create();
    hud->addPopup(attend, true);
    // Kind 18 reads its attendance state when it is shown and keeps the cover up until the reply.
    // The transfers were forgotten above, so exactly one read may appear.
    attend->showPopup(static_cast<E_EVENTPOPUPTYPE>(18));
    EXPECT_TRUE(PopupManager::getInstance()->isLoadingPopup());
    ASSERT_TRUE(support::pumpMainThreadUntil([this] { return !PopupManager::getInstance()->isLoadingPopup(); }));
    EXPECT_EQ(paths(), std::vector<std::string>{"v0/user/event/readEventAttendance/123"});
}

TEST_F(EventListTest, NoBannerAddressKeepsThePackedPictureAndALocalFileIsNeverRead) {
    openScene();
    GameSceneUI* hud = GameSceneUI::getInstance();
    // A local file is refused by the download itself: the black banner stays, nothing is sent.
    const struct {
        const char* address;
        const char* banner;
    } cases[] = {{"null", "res/ui/event/event_10.png"}, {"", "res/ui/event/event_10.png"}, {"file:///etc/hosts", ""}};
    for (const auto& [address, banner] : cases) {
        SCOPED_TRACE(address);
        // The table starts empty in each pass, or an earlier row for event 10 could be found in
        // place of the new one.
        GameManager::getInstance().events().eventList.clear();
        auto* row = new InfoEventData();
        row->setIdx(1);
        row->setEventIdx(10);
        // The detail screen takes its banner address from url2; the list's rows take theirs from
        // url1.
        row->setUrl2(address);
        GameManager::getInstance().events().eventList.adopt(row);
        transport->forgetTransfers();
        EventDetailPopup* detail = EventDetailPopup::create();
        hud->addPopup(detail, true);
        detail->showPopup(static_cast<E_EVENTPOPUPTYPE>(10));
        support::settleMainThread();
        EXPECT_EQ(detail->getBannerImage(), banner);
        // The two cases without an address must not send anything either, not only the local file.
        EXPECT_TRUE(sent().empty());
        detail->onClick_Close(nullptr);
    }
}

TEST_F(EventListTest, ARowReleasedByARebuildTakesNoLateBanner) {
    openScene();
    const std::string png =
        platform::FileUtils::getInstance().getContents(resources.writePng("served.png", 4, 2)).value_or("");
    // The row's picture is a real PNG of 4 by 2 pixels, so it can be decoded like a served one.
    transport->script("http://127.0.0.1:9/row.png", {200, png, ""});
    runEvents({{1, 2, 1, 2, 3600, "http://127.0.0.1:9/row.png"}});
    EventPopup* list = openList();
    ASSERT_NE(list, nullptr);
    // The reference keeps the first row alive after the rebuild drops it, so a late banner would
    // have somewhere to land and the check below could see it.
    const platform::RefPtr<EventPopupList> old(list->getEventList(static_cast<E_EVENTPOPUPTYPE>(8)));
    ASSERT_NE(old.get(), nullptr);
    // The banner is still on its way when the list rebuilds its rows.
    EXPECT_EQ(old->getBannerImage(), "");
    list->showPopup();
    // While the old row is held its memory cannot be reused, so a different pointer proves that
    // the rebuild has made a new row.
    ASSERT_TRUE(support::pumpMainThreadUntil([list, &old] {
        return list->isBuilt() && list->getEventList(static_cast<E_EVENTPOPUPTYPE>(8)) != old.get() &&
               !PopupManager::getInstance()->isLoadingPopup();
    }));
    support::settleMainThread();
    EXPECT_EQ(old->getBannerImage(), "");
    // The banner that was dropped has to be counted off too, or the list would wait for a picture
    // that never comes.
    EXPECT_EQ(list->getPendingImageCount(), 0);
    // The new row gets the banner for itself, saved under its popup kind, 8, and not under its
    // event type, 2.
    EXPECT_EQ(list->getEventList(static_cast<E_EVENTPOPUPTYPE>(8))->getBannerImage(),
              platform::FileUtils::getInstance().getWritablePath() + "event_8.png");
}

TEST_F(EventListTest, RowBannersAreFetchedAtTheirTableAddressesAndARefusedOneKeepsItsRowAndItsTap) {
    openScene();
    const std::string png =
        platform::FileUtils::getInstance().getContents(resources.writePng("served.png", 4, 2)).value_or("");
    const std::string served = "http://banners.example.test/event/kill_banner.png";
    const std::string missing = "http://banners.example.test/event/missing_banner.png";
    transport->script(served, {200, png, ""});
    transport->script(missing, {404, "", ""});
    // Both rows come from one opening, one with a picture that is served and one refused with 404,
    // so the failure can be seen beside a success.
    runEvents({{1, 2, 1, 2, 3600, served}, {2, 16, 1, 2, 3600, missing}});
    EventPopup* list = openList();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); }));
    support::settleMainThread();
    for (const std::string& picture : {served, missing}) {
        std::size_t fetched = 0;
        for (const platform::HttpTransfer& transfer : sent()) fetched += transfer.url == picture ? 1 : 0;
        // One fetch for each address: the refused picture is not tried again, and the served one
        // is not loaded twice.
        EXPECT_EQ(fetched, 1u) << picture;
    }
    EXPECT_EQ(list->getPendingImageCount(), 0);
    EXPECT_EQ(list->getEventList(static_cast<E_EVENTPOPUPTYPE>(8))->getBannerImage(),
              platform::FileUtils::getInstance().getWritablePath() + "event_8.png");
    // The refused picture leaves the black banner, and the row where it was.
    EventPopupList* refused = list->getEventList(static_cast<E_EVENTPOPUPTYPE>(13));
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->getBannerImage(), "");
    // The refused banner does not change the order, which still follows the event index: 1 is kind
    // 8, 2 is kind 13.
    EXPECT_EQ(shownRows(list), (std::vector<std::string>{"EventRow_8", "EventRow_13"}));
    EXPECT_TRUE(refused->isVisible());
    refused->onClick_Bg(nullptr);
    GameSceneUI* hud = GameSceneUI::getInstance();
    ASSERT_TRUE(support::pumpMainThreadUntil([hud] { return hud->getEventDetailPopup() != nullptr; }));
    EXPECT_EQ(hud->getEventDetailPopup()->getEventType(), 13);
}

TEST_F(EventListTest, AWebBannerIsSavedUnderTheTypesKeyAndALateOneIsDropped) {
    openScene();
    GameSceneUI* hud = GameSceneUI::getInstance();
    serveBanner(10, "http://127.0.0.1:9/banner.png");
    const std::string saved = platform::FileUtils::getInstance().getWritablePath() + "event_detail_banner_10.png";

    EventDetailPopup* late = EventDetailPopup::create();
    hud->addPopup(late, true);
    late->showPopup(static_cast<E_EVENTPOPUPTYPE>(10));
    // The screen is closed while its picture is on the way. The reference keeps it alive, so the
    // test can show that the late picture was not put on it.
    const platform::RefPtr<EventDetailPopup> kept(late);
    late->onClick_Close(nullptr);
    // The download itself goes on and its file is still saved. Waiting for the file makes sure the
    // reply has come before the banner is checked.
    support::pumpMainThreadUntil([&] { return platform::FileUtils::getInstance().isFileExist(saved); });
    support::settleMainThread();
    EXPECT_EQ(kept->getBannerImage(), "");

    // The file and the value stored under the same key are both removed, so the second screen has
    // to fetch the picture again and cannot take the saved one.
    platform::FileUtils::getInstance().removeFile(saved);
    platform::UserDefault::getInstance().setStringForKey("event_detail_banner_10", "");
    EventDetailPopup* detail = EventDetailPopup::create();
    hud->addPopup(detail, true);
    detail->showPopup(static_cast<E_EVENTPOPUPTYPE>(10));
    ASSERT_TRUE(support::pumpMainThreadUntil([detail] { return !detail->getBannerImage().empty(); }));
    EXPECT_EQ(detail->getBannerImage(), saved);
}

TEST_F(EventListTest, ADetailBannerOutsideTheNamedTypesIsKeptUnderItsAddresssFileName) {
    openScene();
    serveBanner(8, "http://127.0.0.1:9/kill_art.png");
    EventDetailPopup* detail = EventDetailPopup::create();
    GameSceneUI::getInstance()->addPopup(detail, true);
    detail->showPopup(static_cast<E_EVENTPOPUPTYPE>(8));
    ASSERT_TRUE(support::pumpMainThreadUntil([detail] { return !detail->getBannerImage().empty(); }));
    // Kind 8 has no key of its own, so the last part of the address becomes the key. The ending is
    // added to the key whatever it holds, and "kill_art.png" is saved as "kill_art.png.png".
    EXPECT_EQ(detail->getBannerImage(), platform::FileUtils::getInstance().getWritablePath() + "kill_art.png.png");
    // The key also stores the address the picture came from.
    EXPECT_EQ(platform::UserDefault::getInstance().getStringForKey("kill_art.png"), "http://127.0.0.1:9/kill_art.png");
}

// The rows whose red dot follows one value of the player state, each lit and dark by its own
// rule on every redraw; the ruins expedition also shows its count and its doubling badge.
TEST_F(EventListTest, EachRowsDotFollowsItsOwnEventState) {
    openScene();
    runEvents({{1, 35, 1, 2, 3600},
               {2, 43, 1, 2, 3600},
               {3, 48, 1, 2, 3600},
               {4, 49, 1, 2, 3600},
               {5, 51, 1, 2, 3600},
               {6, 57, 1, 2, 3600},
               {7, 37, 1, 2, 3600}});
    EventBattleTables& battles = GameManager::getInstance().eventBattles();
    // Two rows in each table set the limits used below: 2 expeditions in all, and 2 as the last
    // wave.
    for (int i = 0; i < 2; ++i) {
        battles.ruinsExpeditionList.adopt(new InfoRuinsExpedition());
        battles.buffSelectList.adopt(new InfoBuffSelect());
    }
    auto* prize = new InfoHalloweenDungeonReward();
    prize->setIdx(7);
    prize->setPoint(50);
    battles.halloweenDungeonRewardList.adopt(prize);
    // The tickets and tokens counted below need their rows in the item table.
    for (int idx : {9406, 9365}) {
        auto* item = new InfoItem();
        item->setIdx(idx);
        GameManager::getInstance().equipment().itemList.adopt(item);
    }
    // Settings 406 and 365 name the item that rows 48 and 20 count. Setting 294 is how many tokens
    // row 20 needs, 3, so 2 are short.
    GameManager::SetSettingValue(static_cast<E_SETTING>(406), 9406.0f);
    GameManager::SetSettingValue(static_cast<E_SETTING>(365), 9365.0f);
    GameManager::SetSettingValue(static_cast<E_SETTING>(294), 3.0f);

    UserInfo& info = UserInfo::getInstance();
    // The player state the cases set is put back also when a case stops the test early.
    const struct Restore {
        // A destructor also runs when ASSERT_NE returns early. A struct inside a function cannot
        // use that function's local variables, so it asks for the player again.
        ~Restore() {
            UserInfo& user = UserInfo::getInstance();
            user.setGMRaidDay(0);
            user.setRuinsExpeditionEventCompleteCount(0);
            user.setRuinsExpeditionEventDouble(false);
            user.setItem(9406, 0);
            user.setItem(9365, 0);
            user.setBuffSelectWave(0);
            user.setBingoBoadType(0);
            user.setBingoRewardAble(false);
            user.setHalloweenDungeonTotalPoint(0);
            user.getHalloweenDungeonRewards().clear();
        }
    } restore;
    // The cases run in order and build on one another, so they cannot be moved freely. The raid at
    // its last stage still has day 2 from the case before, the bingo with nothing to take still
    // has board type 2, and the claimed prize still has its 50 points.
    const struct {
        const char* name;
        int kind;
        std::function<void()> set;
        bool lit;
    } cases[] = {
        {"raid day running below the last stage", 21, [&] { info.setGMRaidDay(2); info.setGMRaidStage(5); }, true},
        {"raid at its last stage", 21, [&] { info.setGMRaidStage(6); }, false},
        {"no raid day", 21, [&] { info.setGMRaidDay(0); info.setGMRaidStage(1); }, false},
        {"expeditions left", 43, [&] { info.setRuinsExpeditionEventCompleteCount(1); }, true},
        {"every expedition done", 43, [&] { info.setRuinsExpeditionEventCompleteCount(2); }, false},
        {"no roulette ticket", 48, [&] { info.setItem(9406, 0); }, false},
        {"a roulette ticket", 48, [&] { info.setItem(9406, 1); }, true},
        {"a wave left to fight", 49, [&] { info.setBuffSelectWave(2); }, true},
        {"past the last wave", 49, [&] { info.setBuffSelectWave(3); }, false},
        {"bingo board of the first type", 51, [&] { info.setBingoBoadType(1); }, true},
        {"bingo reward to take", 51, [&] { info.setBingoBoadType(2); info.setBingoRewardAble(true); }, true},
        {"bingo with nothing to take", 51, [&] { info.setBingoRewardAble(false); }, false},
        {"halloween points short of the prize", 57, [&] { info.setHalloweenDungeonTotalPoint(49); }, false},
        {"halloween prize reached", 57, [&] { info.setHalloweenDungeonTotalPoint(50); }, true},
        {"halloween prize claimed", 57, [&] { info.getHalloweenDungeonRewards() = {7}; }, false},
        {"pull tokens short", 20, [&] { info.setItem(9365, 2); }, false},
        {"pull tokens enough", 20, [&] { info.setItem(9365, 3); }, true},
    };
    // The list's own reads set these values on opening; the cases then redraw the row, as the
    // event screens do when they change one.
    EventPopup* list = openList();
    ASSERT_NE(list, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EventPopupList* row = list->getEventList(static_cast<E_EVENTPOPUPTYPE>(c.kind));
        ASSERT_NE(row, nullptr);
        c.set();
        // The row does not watch the player state, so the dot follows only after this redraw.
        row->drawInfo();
        EXPECT_EQ(row->getAlarmIcon()->isVisible(), c.lit);
    }

    // The count is shown as done and total, 1 of the 2 expeditions in the table. The roulette row
    // checked further down keeps its count label hidden.
    info.setRuinsExpeditionEventCompleteCount(1);
    info.setRuinsExpeditionEventDouble(true);
    EventPopupList* ruins = list->getEventList(static_cast<E_EVENTPOPUPTYPE>(43));
    ruins->drawInfo();
    EXPECT_TRUE(ruins->getCountLabel()->isVisible());
    EXPECT_EQ(ruins->getCountLabel()->getString(), "1 / 2");
    EXPECT_TRUE(ruins->getBonusIcon()->isVisible());
    EXPECT_FALSE(list->getEventList(static_cast<E_EVENTPOPUPTYPE>(48))->getCountLabel()->isVisible());
    list->removePopup();
}

// The growth diary only lights its dot: a redraw with nothing ready keeps a dot another screen
// turned on, and a row built afresh starts dark.
TEST_F(EventListTest, TheGrowthDiaryRowsRedrawNeverHidesItsDot) {
    openScene();
    runEvents({{1, 45, 1, 2, 3600}});
    auto* quest = new InfoEventQuest();
    quest->setEventIdx(45);
    quest->setQuestCount(3);
    // At 1 of 3 nothing is ready, so the row has no reason of its own to light its dot.
    quest->setCurrentCount(1);
    GameManager::getInstance().eventRewards().eventQuestList.adopt(quest);
    EventPopup* list = openList();
    ASSERT_NE(list, nullptr);
    EventPopupList* row = list->getEventList(static_cast<E_EVENTPOPUPTYPE>(45));
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(row->getAlarmIcon()->isVisible());
    row->getAlarmIcon()->setVisible(true);
    // For most other rows this redraw would put the dot out again; this kind may only turn it on.
    row->drawInfo();
    EXPECT_TRUE(row->getAlarmIcon()->isVisible());
    EXPECT_FALSE(list->createEventCell(static_cast<E_Event_Type>(45))->getAlarmIcon()->isVisible());
    // The same quest at 3 of 3 is ready. A new row is used because the first one's dot is already
    // lit and would prove nothing.
    quest->setCurrentCount(3);
    EventPopupList* fresh = list->createEventCell(static_cast<E_Event_Type>(45));
    fresh->drawInfo();
    EXPECT_TRUE(fresh->getAlarmIcon()->isVisible());
    list->removePopup();
}

// The raid, attendance and purchase-reward rows show the banner and texts of the screen they
// stand for; the board-game row keeps its texts empty while its event runs; others take their kind's.
TEST_F(EventListTest, RowsShowTheirKindsBannerAndTexts) {
    openScene();
    // The shared set-up has no pictures for these two, so they are written here.
    resources.writePng("res/ui/event/event_25.png", 350, 115);
    resources.writePng("res/ui/event/event_14.png", 350, 115);
    // Texts are set for event_14 too, so the empty texts expected of kind 14 come from its own
    // rule and not from a missing text.
    for (const char* key : {"event_27", "event_29", "event_25", "event_13", "event_14"}) {
        setText(key, (std::string(key) + " title").c_str());
        setText((std::string(key) + "_bottom").c_str(), (std::string(key) + " text").c_str());
    }
    runEvents({{1, 24, 1, 2, 3600}, {2, 29, 1, 2, 3600}, {3, 39, 1, 2, 3600}, {4, 16, 1, 2, 3600}, {5, 19, 1, 2, 3600}});
    EventPopup* list = openList();
    ASSERT_NE(list, nullptr);
    // Kinds 17, 18 and 23 take picture and texts from the numbers 27, 29 and 25, while kind 13
    // uses its own number for both.
    const struct {
        int kind;
        const char* banner;
        std::string title;
        std::string text;
    } rows[] = {
        {17, "res/ui/event/event_27.png", "event_27 title", "event_27 text"},
        {18, "res/ui/event/event_29.png", "event_29 title", "event_29 text"},
        {23, "res/ui/event/event_25.png", "event_25 title", "event_25 text"},
        {13, "res/ui/event/event_13.png", "event_13 title", "event_13 text"},
        {14, "res/ui/event/event_14.png", "", ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.kind);
        EventPopupList* row = list->getEventList(static_cast<E_EVENTPOPUPTYPE>(r.kind));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getBannerImage(), r.banner);
        EXPECT_EQ(row->getTitleLabel()->getString(), r.title);
        EXPECT_EQ(row->getDescLabel()->getString(), r.text);
    }
    list->removePopup();
}

// Legend quests lead every row, also those without an event; a row without an event is ordered
// by its kind even against an event with a larger index.
TEST_F(EventListTest, RowsWithoutAnEventCompareByKind) {
    openScene();
    // The large indexes, 100 and 200, would put these events last if they were compared with a row
    // that has no event of its own.
    runEvents({{100, 2, 1, 2, 3600}, {200, 58, 1, 2, 3600}});
    EventPopup* list = openList();
    ASSERT_NE(list, nullptr);
    platform::ScrollView* view = list->getScrollView();
    EventPopupList* kill = list->getEventList(static_cast<E_EVENTPOPUPTYPE>(8));
    EventPopupList* legend = list->getEventList(static_cast<E_EVENTPOPUPTYPE>(58));
    ASSERT_NE(kill, nullptr);
    ASSERT_NE(legend, nullptr);
    // A zero event type makes a row without an event, which is how missions and returning players
    // stand in the list.
    EventPopupList* mission = EventPopupList::create(static_cast<E_EVENTPOPUPTYPE>(3), E_Event_Type{}, view);
    EventPopupList* returns = EventPopupList::create(static_cast<E_EVENTPOPUPTYPE>(62), E_Event_Type{}, view);
    // The legend's kind, 58, is larger than the mission's 3 and still leads. The others go by kind
    // whenever one side has no event: 3 before 8, and 8 before 62 although kind 8 carries index
    // 100.
    const struct {
        const char* name;
        EventPopupList* first;
        EventPopupList* second;
    } orders[] = {
        {"legend before a mission", legend, mission},
        {"legend before returns", legend, returns},
        {"mission before a later kind", mission, kill},
        {"an event before a later kind of larger index", kill, returns},
    };
    // Both directions are checked, since a comparison that answered true each way would pass the
    // first check alone.
    for (const auto& o : orders) {
        SCOPED_TRACE(o.name);
        EXPECT_TRUE(EventPopupList::comesBefore(o.first, o.second));
        EXPECT_FALSE(EventPopupList::comesBefore(o.second, o.first));
    }
    // Without a table row the category comes from the kind: missions go to tab 3, returning
    // players to tab 4.
    EXPECT_EQ(mission->getCategory(), 3);
    EXPECT_EQ(returns->getCategory(), 4);
    list->removePopup();
}

// The newcomer and returning-player rows copy the HUD's attendance mark on each time refresh and
// show no time; a row whose player is no longer in that event hides itself.
TEST_F(EventListTest, AttendanceRowsCopyTheHudsMarkAndHideOutsideTheirEvent) {
    openScene();
    GameScene* scene = GameScene::getInstance();
    GameSceneUI* hud = GameSceneUI::getInstance();
    // Kind 6 belongs to newcomers and kind 62 to returning players. Each pass switches its own
    // membership on and off through the scene.
    const struct {
        int kind;
        std::function<void(bool)> member;
    } kinds[] = {{6, [scene](bool on) { scene->setNewBee(on); }}, {62, [scene](bool on) { scene->setReturnUser(on); }}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        k.member(true);
        EventPopup* list = openList();
        ASSERT_NE(list, nullptr);
        EventPopupList* row = EventPopupList::create(static_cast<E_EVENTPOPUPTYPE>(k.kind), E_Event_Type{}, list->getScrollView());
        // The container takes the row as a child, so the row lives as long as the list and goes
        // with it.
        list->getScrollView()->getContainer()->addChild(row);
        const struct {
            bool marked;
            bool lit;
        } marks[] = {{true, true}, {false, false}};
        // Lit first and then dark, so the dot has to follow the HUD's mark in both directions and
        // not just turn on.
        for (const auto& m : marks) {
            hud->setAttendAlarm(m.marked);
            row->drawTime();
            EXPECT_TRUE(row->isVisible());
            EXPECT_EQ(row->getAlarmIcon()->isVisible(), m.lit);
            EXPECT_FALSE(row->getTimeBox()->isVisible());
        }
        k.member(false);
        // The row learns that the player has left the event only when its time is refreshed.
        row->drawTime();
        EXPECT_FALSE(row->isVisible());
        list->removePopup();
        hud->setAttendAlarm(false);
    }
}

// A row's texts stand at its kind's sizes, also after a redraw brings new texts: the returning
// player's row has a smaller text under its title than the others.
TEST_F(EventListTest, RowTextsStandAtTheirKindsSizesThroughARedraw) {
    openScene();
    // The returning player's row hides itself for anyone else, so the player is made one for this
    // test.
    GameScene::getInstance()->setReturnUser(true);
    runEvents({{4, 16, 1, 2, 3600}});
    EventPopup* list = openList();
    ASSERT_NE(list, nullptr);
    const struct {
        int kind;
        int type;
        float title;
        float text;
    } rows[] = {{13, 16, 30.0f, 60.0f}, {62, 0, 30.0f, 24.0f}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.kind);
        const std::string key = ZubUtils::format("event_%d", r.kind);
        setText(key.c_str(), "T");
        EventPopupList* row = EventPopupList::create(static_cast<E_EVENTPOPUPTYPE>(r.kind),
                                                     static_cast<E_Event_Type>(r.type), list->getScrollView());
        ASSERT_NE(row, nullptr);
        list->getScrollView()->getContainer()->addChild(row);
        // The second text differs from the first, so the second redraw really sets a new string;
        // the size must hold after that as well.
        for (const char* text : {"B", "BB"}) {
            SCOPED_TRACE(text);
            setText((key + "_bottom").c_str(), text);
            row->drawInfo();
            ASSERT_EQ(row->getDescLabel()->getString(), text);
            EXPECT_FLOAT_EQ(row->getTitleLabel()->getTTFConfig().fontSize, r.title);
            EXPECT_FLOAT_EQ(row->getDescLabel()->getTTFConfig().fontSize, r.text);
        }
    }
    list->removePopup();
    // The scene's flag is switched back, so the player is no longer a returning one when the test
    // ends.
    GameScene::getInstance()->setReturnUser(false);
}

}  // namespace
