// The event detail screen's modes as the event list's taps open them: weekly missions, the
// newcomer and event attendance, the monster kill and the draw board.
#include <gtest/gtest.h>

#include <flatbuffers/flatbuffers.h>

#include <array>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "attendance_generated.h"
#include "common_generated.h"
#include "data/events/event_tables.h"
#include "data/events/info_event_attend.h"
#include "data/events/info_event_data.h"
#include "data/events/info_newbee_attend.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/info_week_mission.h"
#include "data/quests/quest_tables.h"
#include "event_games_generated.h"
#include "event_generated.h"
#include "features/crafting/making_fixture.h"
#include "features/event/event_detail_mission_list.h"
#include "features/event/event_detail_popup.h"
#include "features/event/event_newbee_attend_list.h"
#include "features/event/event_screen_fixture.h"
#include "features/event/return_attendance_popup.h"
#include "features/missions/cell_mission.h"
#include "net/global.h"
#include "net/messages/packet_manager_attendance.h"
#include "net/messages/packet_manager_event.h"
#include "net/web_client.h"
#include "platform/core/ref_ptr.h"
#include "platform/core/wall_clock.h"
#include "platform/io/file_utils.h"
#include "platform/io/user_default.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "support/finished_buffer.h"
#include "support/main_thread_pump.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_progress_sprite.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_item.h"
#include "ui/cells/gauge_effect.h"
#include "ui/popup_manager.h"
#include "ui/popups/resource_popup.h"
#include "ui/text_button.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Fixture for the modes below. Tests fill the global tables, script the server's replies and only
// then open the screen, because opening a mode that needs a read sends that read at once. The
// helpers that wait return after the loading cover is down, so a test can tap straight away.
class EventDetailModesTest : public event_test::EventScreenTest {
protected:
    void SetUp() override {
        MakingTest::SetUp();
        // The expectations below compare labels with these keys themselves, for example
        // "common_699" as the claim button's caption, so a key used by a new test belongs in this
        // list or needs its own setText.
        setUpEventScreens({"common_862", "common_1428", "common_740", "common_699", "common_1815", "common_994",
                           "common_863", "common_988", "common_1860", "common_1862", "common_1867"});
        // This text carries a format, so that a refusal shows its result code: code 20 reads
        // "refused 20".
        setText("common_1004", "refused %d");
        // The picture sizes matter to the gauge test: the background is 240 wide and the bars are
        // 280, so the bars need scaling down in a row with three rewards and fit unscaled in a
        // widened one.
        resources.writePng("res/ui/event/event_list_bg_2.png", 680, 150);
        resources.writePng("res/ui/event/event_gauge_bg.png", 240, 24);
        resources.writePng("res/ui/event/event_gauge_1.png", 280, 20);
        resources.writePng("res/ui/event/event_gauge_2.png", 280, 20);
        // The index is the last part of the scripted read addresses and the prefix of the stored
        // "123_attend_event_no_show" key, so changing it means changing those too.
        UserInfo::getInstance().setUserIdx(123);
    }
    void TearDown() override {
        // The player's state and the wall clock are global and outlive a test. The week, the
        // counters of mission types 3 to 5 and the fixed time are put back before the base fixture
        // tears down, or a later test would start with them.
        UserInfo& info = UserInfo::getInstance();
        info.weekMissionIdx = 0;
        for (int type = 3; type <= 5; ++type) info.setWeekMissionCount(type, 0);
        platform::WallClock::setTimeSource({});
        MakingTest::TearDown();
    }

    using Day = std::array<int, 3>;
    // Each Day is {week, day, claimed}: {1, 2, 0} is day 2 of week 1, still to be claimed. An
    // empty list is a valid reply and stands for a player with no days listed.
    static support::ScriptedTransport::Reply attendanceRead(const std::vector<Day>& days) {
        return {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                    std::vector<proto::proto_eventAttendanceDay> list;
                    for (const Day& d : days) list.emplace_back(d[0], d[1], d[2]);
                    return proto::Createproto_readEventAttendanceReplyDirect(fbb, &list);
                }),
                ""};
    }
    // rewardItem, when set, is paid as two of that item.
    static support::ScriptedTransport::Reply attendanceClaim(int result, const std::vector<Day>& days,
                                                             int rewardItem = 0) {
        // Result 127 is the accepted claim and another code, such as 20, a refusal. The day list
        // is the state after the claim, from which the screen redraws itself.
        return {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                    std::vector<proto::proto_eventAttendanceDay> list;
                    for (const Day& d : days) list.emplace_back(d[0], d[1], d[2]);
                    std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> rewards;
                    if (rewardItem != 0) {
                        // FlatBuffers can't nest one table's building inside another's, so the
                        // goods and the reward entry are finished before the reply is begun. The
                        // union needs both its type tag and its offset.
                        const auto goods = proto::Createproto_goodsResource(fbb, 3, rewardItem, 2);
                        rewards.push_back(proto::Createproto_totalResourceInfo(
                            fbb, proto::proto_resourceValue::proto_goodsResource, goods.Union()));
                    }
                    return proto::Createproto_rewardEventAttendanceReplyDirect(fbb, result, &list, &rewards);
                }),
                ""};
    }
    // Days 1 to 5 of both weeks of event 29, day d of week w paying 10 * w + d gold.
    static void attendanceRows() {
        // The index runs on over both weeks, 1 to 10, while the day starts again at 1. Since the
        // gold differs for each day, a reward count alone tells which cell is shown: 12 is week 1
        // day 2, and 21 is week 2 day 1.
        int idx = 1;
        for (int week = 1; week <= 2; ++week) {
            for (int day = 1; day <= 5; ++day) {
                auto* row = new InfoEventAttend();
                row->setIdx(idx++);
                row->setEventIdx(29);
                row->setWeek(week);
                row->setOrder(day);
                row->setRewardType(1);
                row->setRewardIdx(1);
                row->setRewardCount(10 * week + day);
                GameManager::getInstance().events().eventAttendList.adopt(row);
            }
        }
    }
    // The event attendance screen once its read has answered.
    EventDetailPopup* openAttendance(const std::vector<Day>& days) {
        // The reply is scripted first because opening type 18 sends the read. The claim button
        // appears once the reply has been drawn, and the second wait lets the loading cover go, so
        // that the next tap can reach the button.
        transport->script("http://game.test/v0/user/event/readEventAttendance/123", attendanceRead(days));
        EventDetailPopup* detail = open(18);
        support::pumpMainThreadUntil([detail] { return detail->getClaimButton() != nullptr; });
        support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); });
        return detail;
    }
    // Days 1 to 7 of the newcomer (flag 0) and returning-player (flag 1) boards.
    static void boardRows() {
        // Both boards get the same rewards, 100 for day 1 up to 700 for day 7, and differ only in
        // their type, so a test of either board can use the same rows.
        for (int flag = 0; flag <= 1; ++flag) {
            for (int day = 1; day <= 7; ++day) {
                auto* row = new InfoNewbeeAttend();
                row->setDay(day);
                row->setType(flag);
                row->setRewardType(1);
                row->setRewardIdx(2);
                row->setRewardCount(100 * day);
                GameManager::getInstance().events().newbeeAttendList.adopt(row);
            }
        }
    }
    // A check-in answered with its result and day, as the HUD's and the list's taps send it.
    void checkIn(const char* path, int result, int day, bool automatic, bool newcomer) {
        // The path and the newcomer flag have to agree: "countUpAttendanceFirst" goes with true
        // and "countUpAttendanceReturn" with false. Otherwise the request made below finds no
        // reply scripted for its address.
        transport->script(std::string("http://game.test/v0/user/event/") + path,
                          {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                               return proto::Createproto_countUpEventAttendanceReply(fbb, result, day);
                           }),
                           ""});
        // The callback only raises a flag, and the wait ends on it. By then the reply has been
        // handled, so callers look for the opened board directly afterwards.
        bool answered = false;
        const auto done = [&answered](const char*) { answered = true; };
        if (newcomer) {
            PacketManager::Attendance::readNewbeeAttend(automatic, done);
        } else {
            PacketManager::Attendance::readReturnAttend(automatic, done);
        }
        support::pumpMainThreadUntil([&answered] { return answered; });
    }
    // Each tile's marks: "c" stamped, "a" stamped with animation, then its tag.
    template <class Tiles>
    static std::vector<std::string> marks(const Tiles& tiles) {
        // The result has one entry per tile, with the seventh day last because it is held apart
        // from the others. "atoday" is a tile stamped with animation and tagged today, "next" one
        // tagged but not stamped, and an empty string a plain tile.
        std::vector<std::string> found;
        const auto of = [](const EventNewbeeAttendList* tile) {
            std::string text = tile->hasCheck() ? (tile->isCheckAnimated() ? "a" : "c") : "";
            return text + tile->getTag();
        };
        for (std::size_t i = 0; i < tiles.days.size(); ++i) found.push_back(of(tiles.days.at(i)));
        found.push_back(tiles.seventh != nullptr ? of(tiles.seventh) : "none");
        return found;
    }
    // The first number is the slot that held the first prize, 0 when it is not found yet, and the
    // list holds the opened slots. drawList(18, {18}) is a board whose only opened slot won it.
    static support::ScriptedTransport::Reply drawList(int marked, const std::vector<std::uint32_t>& opened) {
        return {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                    return proto::Createproto_readUserDrawGameListReplyDirect(fbb, 127, marked, &opened);
                }),
                ""};
    }
    // The reply names slot 18 whatever was tapped, so the tests using it pick slot 18. The reward
    // is a FlatBuffers struct, which is copied into the buffer, so a local is enough.
    static support::ScriptedTransport::Reply drawPick(int grandPrize, int count) {
        return {200, support::finishedBuffer([&](flatbuffers::FlatBufferBuilder& fbb) {
                    const proto::proto_drawGameReward reward(3, 416, count);
                    return proto::Createproto_updateUserDrawGameReply(fbb, 127, 18, 4, grandPrize, &reward);
                }),
                ""};
    }
    // The draw board once its read has answered, with the tickets held and the cost of a pick.
    EventDetailPopup* openDraw(const support::ScriptedTransport::Reply& list, int tickets, float cost) {
        // The times here drive the pick tests: "hit" falls at 0.5 s, so a step of 0.6 s passes it,
        // and both animations last 1 s. Change them together with the steps in those tests.
        resources.write("res/ui/effect/special_event.json",
                        R"({"animations": [{"name": "pick_1", "duration": 1,)"
                        R"( "events": [{"name": "sound", "time": 0.2, "string": "paper.mp3"}, {"name": "hit", "time": 0.5}]},)"
                        R"( {"name": "pick_open", "duration": 1}]})");
        // The three looks are a closed slot, an opened one and the one with the first prize, in
        // that order.
        for (const char* look : {"res/ui/event/event_select_01.png", "res/ui/event/event_select_02.png",
                                 "res/ui/event/event_select_03.png"})
            resources.writePng(look, 130, 60);
        // Cost and tickets are set before opening. The ticket is item 416, the same item that
        // drawPick pays out as the prize.
        GameManager::SetSettingValue(static_cast<E_SETTING>(323), cost);
        addItem(416, static_cast<std::uint32_t>(tickets));
        transport->script("http://game.test/v0/user/event/readUserDrawGameList/123", list);
        EventDetailPopup* detail = open(15);
        support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); });
        support::settleMainThread();
        return detail;
    }
    // A touch down and up on the middle of the node, as a finger gives it.
    void tapOn(const platform::Node* node) {
        // The point is taken from the content's lower left corner, so it is the middle of the node
        // wherever its anchor lies.
        const platform::Size size = node->getContentSize();
        const platform::Vec2 middle = node->convertToWorldSpace(platform::Vec2(size.width * 0.5f, size.height * 0.5f));
        down(middle);
        up(middle);
    }
    // A button without a label gives an empty text, so a comparison fails with a readable message
    // instead of a crash.
    static std::string claimText(const EventDetailPopup* detail) {
        const ZubNode::ZubLabel* label = detail->getClaimButton()->label;
        return label != nullptr ? label->getString() : std::string();
    }

    // The screen as the event list's tap opens it.
    EventDetailPopup* open(int type) {
        // The types opened this way are 3 and 4 for weekly missions, 8 for the monster kill, 15
        // for the draw board and 18 for the event attendance. The newcomer board, type 6, is
        // opened by its check-in instead. Data for the mode must be in place before the call.
        EventDetailPopup* detail = EventDetailPopup::create();
        GameSceneUI::getInstance()->addPopup(detail, true);
        detail->showPopup(static_cast<E_EVENTPOPUPTYPE>(type));
        return detail;
    }

    // Missions of week 1 and type 3, each with the given number of rewards.
    static std::vector<InfoWeekMission*> weekMissions(const std::vector<int>& rewardCounts, int target = 5) {
        // Clearing the list first makes each call replace the earlier missions, so a test can
        // shrink the list and show the screen again. Pointers returned by an earlier call should
        // not be used after that.
        auto& list = GameManager::getInstance().quests().weekMissionList;
        list.clear();
        GameManager::SetSettingValue(static_cast<E_SETTING>(460), 5.0f);
        // This has to equal the week index given to the missions below, since they belong to week
        // 1.
        UserInfo::getInstance().weekMissionIdx = 1;
        std::vector<InfoWeekMission*> made;
        int idx = 1;
        for (int rewards : rewardCounts) {
            auto* mission = new InfoWeekMission();
            mission->setWeekIdx(1);
            mission->setEventType(3);
            // Type 3 is also the counter the progress is read from: a test sets it with
            // setWeekMissionCount(3, n), against the target given here.
            mission->setEventIdx(idx++);
            mission->setEventCount(target);
            // Reward columns are numbered from 1.
            if (rewards >= 1) mission->setRewardTypeOf<1>(1), mission->setRewardIndexOf<1>(1), mission->setRewardCountOf<1>(10);
            // The conditions add up: a mission with 2 rewards fills columns 1 and 2 with counts 10
            // and 20 and leaves column 3 as it was created, which makes the row hide its third
            // cell.
            if (rewards >= 2) mission->setRewardTypeOf<2>(1), mission->setRewardIndexOf<2>(1), mission->setRewardCountOf<2>(20);
            if (rewards >= 3) mission->setRewardTypeOf<3>(1), mission->setRewardIndexOf<3>(1), mission->setRewardCountOf<3>(30);
            list.adopt(mission);
            made.push_back(mission);
        }
        return made;
    }
};

// The counter can run past the target, but the row stops at it: 7 of 5 reads "5 / 5" and is
// complete, while 3 of 5 is not. The shine exists in both cases and only its visibility changes.
TEST_F(EventDetailModesTest, MissionRowsShowTheirProgressAndTheCompleteState) {
    openScene();
    weekMissions({3});
    const struct {
        int counter;
        const char* count;
        const char* state;
        bool full;
    } cases[] = {{7, "5 / 5", "common_862", true}, {3, "3 / 5", "common_1428", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.counter);
        UserInfo::getInstance().setWeekMissionCount(3, c.counter);
        EventDetailPopup* detail = open(3);
        ASSERT_EQ(detail->getMissionRows().size(), 1u);
        EventDetailMissionList* row = detail->getMissionRows().at(0);
        EXPECT_TRUE(row->isVisible());
        EXPECT_EQ(row->getCountLabel()->getString(), c.count);
        EXPECT_EQ(row->getStateLabel()->getString(), c.state);
        EXPECT_EQ(row->getGaugeFull()->isVisible(), c.full);
        ASSERT_NE(row->getGaugeShine(), nullptr);
        EXPECT_EQ(row->getGaugeShine()->isVisible(), c.full);
        // Closed before the next case, so that the following open builds a new screen instead of
        // adding a second one beside it.
        detail->onClick_Close(nullptr);
    }
}

// The screen is shown a second time without being closed. It reuses the rows it has and hides the
// surplus, so the row count stays 3 and only visibility and the content height follow the new
// list.
TEST_F(EventDetailModesTest, ReopeningWithFewerMissionsKeepsTheRowsAndHidesTheRest) {
    openScene();
    weekMissions({3, 3, 3});
    EventDetailPopup* detail = open(3);
    ASSERT_EQ(detail->getMissionRows().size(), 3u);
    weekMissions({3});
    detail->showPopup(static_cast<E_EVENTPOPUPTYPE>(3));
    ASSERT_EQ(detail->getMissionRows().size(), 3u);
    EXPECT_TRUE(detail->getMissionRows().at(0)->isVisible());
    EXPECT_FALSE(detail->getMissionRows().at(1)->isVisible());
    EXPECT_FALSE(detail->getMissionRows().at(2)->isVisible());
    // One row: pitch (150 + 9) plus the 50 below.
    EXPECT_FLOAT_EQ(detail->getModeList()->getContainerSize().height, 209.0f);
}

TEST_F(EventDetailModesTest, ARowWithTwoRewardsWidensItsGaugeAndNarrowsItAgainForThree) {
    openScene();
    weekMissions({2});
    EventDetailPopup* detail = open(3);
    EventDetailMissionList* row = detail->getMissionRows().at(0);
    // Reward cells are counted from 0, so cell 2 is the third reward. Without it the gauge may
    // take its place and grows from 240 to 280.
    EXPECT_FALSE(row->getRewardCell(2)->isVisible());
    EXPECT_TRUE(row->getRewardCell(1)->isVisible());
    EXPECT_FLOAT_EQ(row->getGaugeBg()->getContentSize().width, 280.0f);
    EXPECT_FLOAT_EQ(row->getGaugeBar()->getScaleX(), 1.0f);
    weekMissions({3});
    detail->showPopup(static_cast<E_EVENTPOPUPTYPE>(3));
    // The row pointer is still good here because showing the screen again keeps its rows, which is
    // what lets the test see the same gauge go back.
    EXPECT_TRUE(row->getRewardCell(2)->isVisible());
    EXPECT_FLOAT_EQ(row->getGaugeBg()->getContentSize().width, 240.0f);
    // The factor is 29 / 34, a little under the plain 240 / 280 (about 0.857), so the bars end up
    // slightly narrower than the background. The bar and its full version must share it to stay
    // aligned.
    EXPECT_FLOAT_EQ(row->getGaugeBar()->getScaleX(), 0.85294116f);
    EXPECT_FLOAT_EQ(row->getGaugeFull()->getScaleX(), 0.85294116f);
}

TEST_F(EventDetailModesTest, TheMissionHelpOpensFromTheInformationButtonAndATapClosesIt) {
    openScene();
    weekMissions({1});
    EventDetailPopup* detail = open(4);
    ASSERT_TRUE(detail->getInfoButton()->isVisible());
    detail->onClick_Detail(nullptr);
    // The weekly missions' help hangs on the background, whereas the monster kill's is a child of
    // the screen itself. It is looked up by name again after the tap, as closing removes the node
    // instead of hiding it.
    platform::Node* help = detail->getBackground()->getChildByName("missionHelp");
    ASSERT_NE(help, nullptr);
    EXPECT_FLOAT_EQ(help->getChildByName("panel")->getContentSize().height, 940.0f);
    auto* catcher = help->getChildByName<ZubNode::ZubSpriteButton>("catcher");
    ASSERT_NE(catcher, nullptr);
    // The zero vector relative to the anchor gives the world position of the catcher's anchor
    // point, where the finger goes down and up.
    const platform::Vec2 point = catcher->convertToWorldSpaceAR(platform::Vec2::ZERO);
    down(point);
    up(point);
    EXPECT_EQ(detail->getBackground()->getChildByName("missionHelp"), nullptr);
}

TEST_F(EventDetailModesTest, TheEventAttendanceClaimsTodayOfTheActiveWeekAndRedrawsFromTheReply) {
    openScene();
    attendanceRows();
    resources.writePng("res/ui/common/common_icon_skill_select.png", 90, 90);
    // Day 1 is claimed and day 2 is open, so today is day 2, the first open day of the active
    // week. The entry for week 3 lies outside the two weeks drawn and must not move the active
    // week.
    EventDetailPopup* detail = openAttendance({{1, 1, 1}, {1, 2, 0}, {3, 1, 0}});
    ASSERT_NE(detail->getClaimButton(), nullptr);
    EXPECT_EQ(detail->getActiveWeek(), 1);
    EXPECT_EQ(detail->getAttendToday(), 2);
    EXPECT_FALSE(detail->getWeekRow(1)->getChildByName("blind")->isVisible());
    EXPECT_TRUE(detail->getWeekRow(2)->getChildByName("blind")->isVisible());
    EXPECT_TRUE(detail->getClaimButton()->isEnabled());
    EXPECT_EQ(claimText(detail), "common_699");
    // Week 1 day 2 pays 10 * 1 + 2 = 12, which shows that the cell at the top follows today's day
    // and not the first one.
    EXPECT_EQ(detail->getTodayCell()->getRewardCount(), 12);
    EXPECT_TRUE(detail->getDayCell(1, 1)->getChildByName("blind")->isVisible());
    EXPECT_FALSE(detail->getDayCell(1, 2)->getChildByName("blind")->isVisible());
    // The pulsing focus stretches from a 10 by 10 middle at its picture's centre.
    const auto* focus = dynamic_cast<platform::Scale9Sprite*>(detail->getWeekRow(1)->getChildByName("focus"));
    ASSERT_NE(focus, nullptr);
    const platform::Size picture = focus->getOriginalSize();
    EXPECT_EQ(focus->getCapInsets(), platform::Rect(picture.width * 0.5f, picture.height * 0.5f, 10.0f, 10.0f));

    // A refusal changes nothing.
    transport->forgetTransfers();
    transport->script("http://game.test/v0/user/event/rewardEventAttendance", attendanceClaim(20, {}));
    tapOn(detail->getClaimButton());
    // The alert is the sign that the refusal has been handled. Waiting for it is asserted, because
    // the checks after it would otherwise run on the state before the answer.
    ASSERT_TRUE(support::pumpMainThreadUntil([] { return PopupManager::getInstance()->isAlertPopup(); }));
    EXPECT_EQ(alertText(), "common_994/refused 20");
    const std::vector<platform::HttpTransfer> claims = sent();
    // Asserted before the first element is read. The list also has to stay alive while the body is
    // used, since a FlatBuffers root only points into those bytes.
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].method, platform::HttpMethod::Post);
    const auto* body = flatbuffers::GetRoot<proto::proto_rewardEventAttendance>(claims[0].body.data());
    EXPECT_EQ(body->week(), 1u);
    EXPECT_EQ(body->day(), 2u);
    EXPECT_TRUE(detail->getClaimButton()->isEnabled());
    EXPECT_EQ(detail->getAttendToday(), 2);
    PopupManager::getInstance()->hideAlertPopup();

    // A claim the transport gives up is its to report: no code alert, the cover down, the day still open.
    transport->script("http://game.test/v0/user/event/rewardEventAttendance", givenUp());
    tapOn(detail->getClaimButton());
    // There need not be an alert to wait for in this case, so the main thread is run until it is
    // quiet.
    support::settleMainThread();
    EXPECT_EQ(alertText().find("refused"), std::string::npos) << alertText();
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
    EXPECT_TRUE(detail->getClaimButton()->isEnabled());
    EXPECT_EQ(detail->getAttendToday(), 2);
    PopupManager::getInstance()->hideAlertPopup();

    // The accepted reply lists day 2 as claimed. The button goes off and its caption changes, but
    // today's cell stays on day 2 with its 12 gold, and that day's own cell is now covered.
    transport->script("http://game.test/v0/user/event/rewardEventAttendance", attendanceClaim(127, {{1, 1, 1}, {1, 2, 1}}));
    tapOn(detail->getClaimButton());
    ASSERT_TRUE(support::pumpMainThreadUntil([] { return PopupManager::getInstance()->isAlertPopup(); }));
    EXPECT_EQ(alertText(), "common_994/common_863");
    EXPECT_FALSE(detail->getClaimButton()->isEnabled());
    EXPECT_EQ(claimText(detail), "common_1815");
    EXPECT_EQ(detail->getTodayCell()->getRewardCount(), 12);
    EXPECT_TRUE(detail->getDayCell(1, 2)->getChildByName("blind")->isVisible());
    EXPECT_FALSE(PopupManager::getInstance()->isLoadingPopup());
}

TEST_F(EventDetailModesTest, TheSecondWeekIsActiveOnceListedAndAnEmptyReadLeavesNothingToClaim) {
    openScene();
    attendanceRows();
    // A single entry of week 2 is enough to make that week active, even with nothing listed for
    // week 1. Its first day pays 10 * 2 + 1 = 21.
    EventDetailPopup* detail = openAttendance({{2, 1, 0}});
    EXPECT_EQ(detail->getActiveWeek(), 2);
    EXPECT_TRUE(detail->getWeekRow(1)->getChildByName("blind")->isVisible());
    EXPECT_FALSE(detail->getWeekRow(2)->getChildByName("blind")->isVisible());
    EXPECT_EQ(detail->getTodayCell()->getRewardCount(), 21);
    detail->onClick_Close(nullptr);

    // A week claimed to its end still shows its last day, with nothing left to claim.
    EventDetailPopup* done = openAttendance({{1, 1, 1}, {1, 2, 1}, {1, 3, 1}, {1, 4, 1}, {1, 5, 1}});
    EXPECT_EQ(done->getActiveWeek(), 1);
    EXPECT_FALSE(done->getClaimButton()->isEnabled());
    EXPECT_TRUE(done->getTodayCell()->isVisible());
    // With no open day left, the last one stands in: day 5 of week 1, 10 + 5 = 15. Only the
    // pulsing focus goes.
    EXPECT_EQ(done->getTodayCell()->getRewardCount(), 15);
    EXPECT_FALSE(done->getWeekRow(1)->getChildByName("focus")->isVisible());
    done->onClick_Close(nullptr);

    // With no days at all, week 1 is the fallback, and the caption is the same as for a day
    // already claimed. Today's cell and its name stay blank, as there is no day to show.
    EventDetailPopup* empty = openAttendance({});
    EXPECT_EQ(empty->getActiveWeek(), 1);
    EXPECT_FALSE(empty->getClaimButton()->isEnabled());
    EXPECT_EQ(claimText(empty), "common_1815");
    EXPECT_FALSE(empty->getTodayCell()->isVisible());
    EXPECT_EQ(empty->getTodayNameLabel()->getString(), "");
    empty->onClick_Close(nullptr);

    // A long caption shrinks to the button's inner width.
    setText("common_1815", "Today's reward has already been received");
    // The text is replaced before opening because the caption is fitted when it is drawn. It is
    // shrunk by scaling, so the label's width has to be multiplied by its scale; half a unit is
    // left for rounding.
    EventDetailPopup* wordy = openAttendance({});
    const ZubNode::ZubLabel* caption = wordy->getClaimButton()->label;
    ASSERT_NE(caption, nullptr);
    EXPECT_LE(caption->getContentSize().width * caption->getScaleX(), 115.0f + 0.5f);
}

TEST_F(EventDetailModesTest, AClaimsRewardsReachThePlayerAlsoWhenTheScreenClosedBeforeTheAnswer) {
    openScene();
    attendanceRows();
    constexpr int kRewardItem = 416;
    addItem(kRewardItem);
    for (const bool closedFirst : {false, true}) {
        SCOPED_TRACE(closedFirst);
        // Set back to zero for each round, so that the 2 checked below come from this round's
        // claim alone.
        UserInfo::getInstance().setItem(kRewardItem, 0);
        EventDetailPopup* detail = openAttendance({{1, 1, 0}});
        // Holds the screen across hidePopup, after which the HUD no longer has it. The claim
        // button is still read at the end of the closed round.
        const platform::RefPtr<EventDetailPopup> kept(detail);
        transport->script("http://game.test/v0/user/event/rewardEventAttendance",
                          attendanceClaim(127, {{1, 1, 1}}, kRewardItem));
        // The reply is handed over on the main thread, after the screen may be gone.
        tapOn(detail->getClaimButton());
        if (closedFirst) {
            detail->hidePopup(false);
            ASSERT_EQ(GameSceneUI::getInstance()->getEventDetailPopup(), nullptr);
        }
        support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); });
        support::settleMainThread();
        // The items are credited in both rounds, so paying out must not depend on the screen being
        // open. The alert and the redraw do depend on it.
        EXPECT_EQ(UserInfo::getInstance().getItemCount(kRewardItem), 2u);
        EXPECT_EQ(PopupManager::getInstance()->isAlertPopup(), !closedFirst);
        // A closed screen is not redrawn: its day stays open as it was drawn.
        EXPECT_EQ(detail->getClaimButton()->isEnabled(), closedFirst);
        PopupManager::getInstance()->hideAlertPopup();
        if (!closedFirst) detail->onClick_Close(nullptr);
    }
}

TEST_F(EventDetailModesTest, ALockedMissionRowShowsOnlyItsDarkenedCopy) {
    openScene();
    for (const bool withReward : {false, true}) {
        SCOPED_TRACE(withReward);
        EventDetailMissionList* row = EventDetailMissionList::create();
        ASSERT_NE(row, nullptr);
        // The row is never added to a parent, so this reference is what keeps it alive for the
        // checks.
        const platform::RefPtr<EventDetailMissionList> held(row);
        row->showLock(withReward);
        EXPECT_FALSE(row->getRowBg()->isVisible());
        // Visible children are gathered instead of being looked up by name, so anything else left
        // showing over the darkened copy fails the test, with or without a reward.
        std::vector<const platform::Node*> shown;
        for (const platform::Node* child : row->getChildren())
            if (child->isVisible()) shown.push_back(child);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->getColor(), platform::Color3B::BLACK);
        EXPECT_EQ(shown[0]->getOpacity(), 180);
    }
}

TEST_F(EventDetailModesTest, OpeningTheEventAttendanceStoresTheDayOnceADay) {
    openScene();
    // 2024-05-03 12:00 in the machine's own zone.
    std::tm noon{};
    // The tm fields count years from 1900 and months from 0, so 4 is the fifth month. The -1 lets
    // mktime find out about summer time itself, and noon stays well away from a change of day.
    noon.tm_year = 2024 - 1900;
    noon.tm_mon = 4;
    noon.tm_mday = 3;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    const auto at = std::chrono::system_clock::from_time_t(std::mktime(&noon));
    platform::WallClock::setTimeSource([at] { return at; });
    // The stored file serves as the trace of a write: it is deleted after the first opening, and
    // if the second one on the same day stored anything, the file would be back.
    const std::string file = platform::FileUtils::getInstance().getWritablePath() + platform::UserDefault::fileName();
    openAttendance({})->onClick_Close(nullptr);
    // The key starts with the player's index, so each player has a separate mark, and the date in
    // the value is written without leading zeros.
    EXPECT_EQ(platform::UserDefault::getInstance().getStringForKey("123_attend_event_no_show"),
              "2024_5_3_attend_event_no_show");
    ASSERT_TRUE(platform::FileUtils::getInstance().isFileExist(file));
    platform::FileUtils::getInstance().removeFile(file);
    openAttendance({})->onClick_Close(nullptr);
    EXPECT_FALSE(platform::FileUtils::getInstance().isFileExist(file));
}

TEST_F(EventDetailModesTest, TheNewcomerBoardStampsTheDaysAttendedAndTagsTodayOrTheNextDay) {
    openScene();
    boardRows();
    GameSceneUI* hud = GameSceneUI::getInstance();
    // A day counted now (127) is stamped with animation and tagged today, and no next day is
    // marked. A day counted earlier (0) gets a plain stamp and the tag moves to the day after. At
    // day 7 there is no day after, so result 0 leaves no tag.
    const struct {
        int result;
        std::vector<std::string> marks;
        int day = 3;
    } cases[] = {{0, {"c", "c", "c", "next", "", "", ""}},
                 {127, {"c", "c", "atoday", "", "", "", ""}},
                 {0, {"c", "c", "c", "c", "c", "c", "c"}, 7},
                 {127, {"c", "c", "c", "c", "c", "c", "atoday"}, 7}};
    for (const auto& c : cases) {
        // Joins both values into one number for the trace: result 127 with day 3 reads 1273.
        SCOPED_TRACE(c.result * 10 + c.day);
        // The screen is not opened by the test here; the reply to the check-in puts it up, and it
        // is then taken from the HUD.
        checkIn("countUpAttendanceFirst", c.result, c.day, false, true);
        EventDetailPopup* detail = hud->getEventDetailPopup();
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->getEventType(), 6);
        EXPECT_EQ(detail->getIsReward(), c.result == 127);
        EXPECT_EQ(marks(detail->getNewbeeTiles()), c.marks);
        for (EventNewbeeAttendList* tile : detail->getNewbeeTiles().days)
            EXPECT_FLOAT_EQ(tile->getDayLabel()->getTTFConfig().fontSize, 24.0f);
        EXPECT_FLOAT_EQ(detail->getNewbeeTiles().seventh->getDayLabel()->getTTFConfig().fontSize, 55.0f);
        // A day's tile shows its reward's information with the button sound.
        EXPECT_TRUE(tapClicks(detail->getNewbeeTiles().days.at(0)->getChildByName("info")));
        // The information popup is shared, and may not exist. It is hidden so that it doesn't lie
        // over the board in the next case.
        if (ResourcePopup* info = ResourcePopup::shared()) info->hidePopup();
        EXPECT_FALSE(detail->getTimeBox()->isVisible());
        EXPECT_FALSE(detail->isRefreshing());
        detail->onClick_Close(nullptr);
    }
}

TEST_F(EventDetailModesTest, TheReturnBoardMarksItsDayAndOpensByTheCheckInsRule) {
    openScene();
    boardRows();
    GameSceneUI* hud = GameSceneUI::getInstance();
    GameScene* scene = GameScene::getInstance();
    // Looked up on every call and null while the board isn't there, so the same helper proves both
    // that it stayed away and that it opened.
    const auto shown = [hud] { return dynamic_cast<ReturnAttendancePopup*>(hud->getPopup(ReturnAttendancePopup::kName)); };
    // The edges matter most: after day 6 the seventh tile, which is held apart, takes the next
    // tag; day 9 is past the board and stamps all seven without a tag; day 0 marks nothing, not
    // even day 1 as next.
    const struct {
        int day;
        bool countedNow;
        std::vector<std::string> marks;
    } reviews[] = {{1, true, {"atoday", "", "", "", "", "", ""}},
                   {3, false, {"c", "c", "c", "next", "", "", ""}},
                   {6, false, {"c", "c", "c", "c", "c", "c", "next"}},
                   {7, true, {"c", "c", "c", "c", "c", "c", "atoday"}},
                   {9, false, {"c", "c", "c", "c", "c", "c", "c"}},
                   {0, false, {"", "", "", "", "", "", ""}}};
    for (const auto& c : reviews) {
        SCOPED_TRACE(c.day);
        // The board takes its day from the scene, so this must be set before showPopup, which is
        // told only whether the day was counted now.
        scene->setReturnUserAttendIndex(c.day);
        ReturnAttendancePopup* board = ReturnAttendancePopup::create();
        hud->addPopup(board, true);
        board->showPopup(c.countedNow);
        EXPECT_EQ(marks(board->getTiles()), c.marks);
        board->onClick_Close(nullptr);
    }

    // Under the opening cloud only a day counted now, up to day 7, opens the board.
    scene->readyCloudAnimation();
    // The day was counted and the check-in was automatic, but day 8 is past the seven tiles, so
    // the board must stay closed.
    checkIn("countUpAttendanceReturn", 127, 8, true, false);
    EXPECT_EQ(shown(), nullptr);
    scene->startCloudAnimation();
    // Two seconds let the cloud finish. Its layer has to be gone before the next check-in, which
    // is meant to run without it.
    stepSeconds(2.0f);
    ASSERT_EQ(scene->getCloudLayer(), nullptr);
    // Asked for by the player, it opens without animation whatever the result.
    checkIn("countUpAttendanceReturn", 0, 2, false, false);
    ReturnAttendancePopup* board = shown();
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(board->isVisible());
    EXPECT_FALSE(board->getIsReward());
    EXPECT_EQ(marks(board->getTiles()), (std::vector<std::string>{"c", "c", "next", "", "", "", ""}));
}

TEST_F(EventDetailModesTest, TheReturnBoardsBannerIsDownloadedUnderItsAddresssFileName) {
    openScene();
    boardRows();
    // The banner is set up before the check-in because the board asks for it when it opens.
    serveBanner(62, "http://127.0.0.1:9/return_art.png");
    checkIn("countUpAttendanceReturn", 127, 1, false, false);
    auto* board = dynamic_cast<ReturnAttendancePopup*>(GameSceneUI::getInstance()->getPopup(ReturnAttendancePopup::kName));
    ASSERT_NE(board, nullptr);
    support::settleMainThread();
    // The local name is the last part of the address with ".png" added, even if it already ends
    // so, hence the doubled ending. The plain last part is the key under which the full address is
    // stored.
    EXPECT_EQ(board->getBanner()->getFileName(),
              platform::FileUtils::getInstance().getWritablePath() + "return_art.png.png");
    EXPECT_EQ(platform::UserDefault::getInstance().getStringForKey("return_art.png"), "http://127.0.0.1:9/return_art.png");
}

TEST_F(EventDetailModesTest, TheMonsterKillListsDailyQuestTwosStepsAndItsHelpClosesOnAnyTap) {
    openScene();
    // Without a step of the quest the list is empty, its content 40 high.
    EventDetailPopup* none = open(8);
    EXPECT_FLOAT_EQ(none->getModeList()->getContainerSize().height, 40.0f);
    EXPECT_TRUE(none->getModeList()->getContainer()->getChildren().empty());
    none->onClick_Close(nullptr);
    for (int level = 1; level <= 3; ++level) {
        auto* step = new InfoQuestDaily();
        // The mode lists the steps of daily quest 2, one row for each level. Without these rows
        // the first opening above found nothing to list.
        step->setIdx(2);
        step->setLevel(level);
        step->setCount(10 * level);
        GameManager::getInstance().quests().questDailyList.adopt(step);
    }
    EventDetailPopup* detail = open(8);
    // Three rows of 258 and the 40 that an empty list has: 3 * 258 + 40 = 814.
    EXPECT_FLOAT_EQ(detail->getModeList()->getContainerSize().height, 814.0f);
    EXPECT_EQ(detail->getModeList()->getContainer()->getChildren().size(), 3u);
    // The content counts 258 a row, while each cell steps down by its own height (228) and 9, in
    // the table's order.
    const float ys[] = {695.5f, 458.5f, 221.5f};
    for (std::size_t j = 0; j < 3; ++j) {
        SCOPED_TRACE(j);
        const auto* cell = dynamic_cast<const CellMission*>(detail->getModeList()->getContainer()->getChildren().at(j));
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getKind(), CellMission::DAILY_QUEST);
        ASSERT_NE(cell->getDailyQuest(), nullptr);
        EXPECT_EQ(cell->getDailyQuest()->getLevel(), static_cast<int>(j) + 1);
        EXPECT_FLOAT_EQ(cell->getPositionX(), 342.0f);
        EXPECT_FLOAT_EQ(cell->getPositionY(), ys[j]);
    }
    ASSERT_TRUE(detail->getInfoButton()->isVisible());
    detail->onClick_Detail(nullptr);
    platform::Node* help = detail->getChildByName("killHelp");
    ASSERT_NE(help, nullptr);
    // The tap goes on the panel itself and not beside it, which shows that the help closes
    // wherever it is touched.
    const platform::Vec2 panel = help->getChildByName("panel")->convertToWorldSpaceAR(platform::Vec2::ZERO);
    down(panel);
    up(panel);
    EXPECT_EQ(detail->getChildByName("killHelp"), nullptr);
}

TEST_F(EventDetailModesTest, TheDrawBoardMarksItsOpenedSlotsAndTheFirstPrize) {
    openScene();
    // Slots 3, 17 and 42 are opened, and 17 held the first prize. The 0 and 101 are numbers
    // without a slot and must be passed over without disturbing the others.
    EventDetailPopup* detail = openDraw(drawList(17, {3, 17, 42, 0, 101}), 10, 2.0f);
    for (int number = 1; number <= EventDetailPopup::kDrawSlots; ++number) {
        SCOPED_TRACE(number);
        ZubNode::ZubSpriteButton* slot = detail->getDrawSlot(number);
        ASSERT_NE(slot, nullptr);
        const bool opened = number == 3 || number == 17 || number == 42;
        EXPECT_EQ(slot->isEnabled(), !opened);
        // The first prize is tested first because its slot is also among the opened ones and would
        // otherwise be expected to have the plain opened look.
        const char* look = number == 17 ? "res/ui/event/event_select_03.png"
                           : opened     ? "res/ui/event/event_select_02.png"
                                        : "res/ui/event/event_select_01.png";
        EXPECT_TRUE(slot->sprite->getFileName().ends_with(look)) << slot->sprite->getFileName();
    }
    // Slot 6 begins the second row, so there are five to a row, and slot 100 ends the twentieth.
    // Eighteen rows further down at 83 each gives 1596 - 1494 = 102.
    EXPECT_EQ(detail->getDrawSlot(6)->getPosition(), platform::Vec2(0.0f, 1596.0f));
    EXPECT_EQ(detail->getDrawSlot(100)->getPosition(), platform::Vec2(548.0f, 102.0f));
    EXPECT_EQ(detail->getDrawBoard()->getContainerSize(), platform::Size(640.0f, 1670.0f));
}

TEST_F(EventDetailModesTest, APickNeedsItsTicketsAndOneAtATimeThenTheHitShowsThePrize) {
    openScene();
    // One ticket against a cost of 2: the tap still clicks, but it ends in a toast and no request.
    EventDetailPopup* detail = openDraw(drawList(0, {}), 1, 2.0f);
    transport->forgetTransfers();
    EXPECT_TRUE(tapClicks(detail->getDrawSlot(18)));
    EXPECT_EQ(toastText(), "common_988");
    EXPECT_TRUE(sent().empty());

    // Raised on the open screen, so the pick has to look at the tickets at the time of the tap and
    // not at those it was opened with.
    UserInfo::getInstance().setItem(416, 5);
    const struct {
        int grandPrize;
        const char* shown;
    } picks[] = {{0, "fail"}, {1, "success"}};
    for (const auto& pick : picks) {
        SCOPED_TRACE(pick.shown);
        transport->forgetTransfers();
        transport->script("http://game.test/v0/user/event/updateUserDrawGame/123/18", drawPick(pick.grandPrize, 7));
        // The hit makes the screen read the board again, so the reply with slot 18 opened must be
        // waiting before the tap.
        transport->script("http://game.test/v0/user/event/readUserDrawGameList/123", drawList(0, {18}));
        tapOn(detail->getDrawSlot(18));
        ASSERT_TRUE(support::pumpMainThreadUntil([detail] { return detail->getDrawPick()->isVisible(); }));
        // A second slot while the pick shows sends nothing.
        detail->onClick_DrawSlot(detail->getDrawSlot(19));
        // This passes the hit at 0.5 s, which opens the prize panel and sends the second read.
        // Both requests, in this order, are checked next.
        stepSeconds(0.6f);
        support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); });
        const std::vector<platform::HttpTransfer> transfers = sent();
        ASSERT_EQ(transfers.size(), 2u);
        // Any query after the path is cut off before comparing. Without a '?' the whole address is
        // kept.
        EXPECT_EQ(transfers[0].url.substr(0, transfers[0].url.find('?')),
                  "http://game.test/v0/user/event/updateUserDrawGame/123/18");
        EXPECT_EQ(transfers[1].url.substr(0, transfers[1].url.find('?')),
                  "http://game.test/v0/user/event/readUserDrawGameList/123");
        ASSERT_TRUE(detail->getDrawResultPanel()->isVisible());
        EXPECT_TRUE(detail->getDrawResultPanel()->getChildByName(pick.shown)->isVisible());
        if (pick.grandPrize == 0) { EXPECT_EQ(detail->getDrawCountLabel()->getString(), "7"); }
        EXPECT_FALSE(detail->getDrawSlot(18)->isEnabled());
        // Long enough for the rest of both one-second animations, after which the pick hides
        // itself.
        stepSeconds(2.0f);
        EXPECT_FALSE(detail->getDrawPick()->isVisible());
        // Closing first closes the panel only.
        detail->onClick_Close(nullptr);
        EXPECT_FALSE(detail->getDrawResultPanel()->isVisible());
        EXPECT_EQ(GameSceneUI::getInstance()->getEventDetailPopup(), detail);
        transport->script("http://game.test/v0/user/event/readUserDrawGameList/123", drawList(0, {}));
        // Reads an empty board on the same screen, so that slot 18 can be picked again in the
        // second round.
        detail->drawEventDraw();
        support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); });
        support::settleMainThread();
    }
}

// A tap on the playing pick jumps to the prize: the board is read again, the panel opens with the
// first prize named, and the board takes touches only once the panel is closed.
TEST_F(EventDetailModesTest, ASkippedPickShowsTheFirstPrizeAtOnceAndTheBoardWaitsForThePanel) {
    openScene();
    // Set before the pick, since the first prize's name is looked up for the panel when the prize
    // is shown.
    setText("item_name_416", "Ticket");
    EventDetailPopup* detail = openDraw(drawList(0, {}), 5, 2.0f);
    transport->forgetTransfers();
    transport->script("http://game.test/v0/user/event/updateUserDrawGame/123/18", drawPick(1, 1));
    transport->script("http://game.test/v0/user/event/readUserDrawGameList/123", drawList(18, {18}));
    tapOn(detail->getDrawSlot(18));
    ASSERT_TRUE(support::pumpMainThreadUntil([detail] { return detail->getDrawPick()->isVisible(); }));
    // Skipped before the hit at 0.5 s has played, so the prize and the second read must come from
    // the skip itself.
    tapNode(detail->getDrawPick()->getChildByName("skip"));
    support::pumpMainThreadUntil([] { return !PopupManager::getInstance()->isLoadingPopup(); });
    support::settleMainThread();
    EXPECT_FALSE(detail->getDrawPick()->isVisible());
    ASSERT_TRUE(detail->getDrawResultPanel()->isVisible());
    EXPECT_TRUE(detail->getDrawResultPanel()->getChildByName("success")->isVisible());
    EXPECT_FALSE(detail->getDrawResultPanel()->getChildByName("fail")->isVisible());
    EXPECT_EQ(detail->getDrawFirstName()->getString(), "Ticket");
    EXPECT_EQ(sent().size(), 2u) << "the pick and the board's read";
    EXPECT_TRUE(detail->getDrawSlot(18)->sprite->getFileName().ends_with("res/ui/event/event_select_03.png"));
    // Nothing of the cleared animation follows.
    stepSeconds(3.0f);
    // Three seconds outlast both animations. A hit still firing from the skipped one would read
    // the board again and make the count 3.
    EXPECT_EQ(sent().size(), 2u);
    // The board's scrolling waits for the panel, so closing the panel must switch the listener on
    // again or the board would stay dead to touches.
    EXPECT_FALSE(detail->getDrawBoard()->getTouchListener()->isEnabled());
    detail->onClick_DrawPanelClose(nullptr);
    EXPECT_FALSE(detail->getDrawResultPanel()->isVisible());
    EXPECT_TRUE(detail->getDrawBoard()->getTouchListener()->isEnabled());
}

}  // namespace
