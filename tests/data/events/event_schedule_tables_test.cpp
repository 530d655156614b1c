/*
 * Loads example rows into the event tables and checks the records that the lookups then return.
 * Rows come from event_rows and enter either singly through load() or as a whole file through
 * passOf(); the records are read back through the EventTables object of the GameManager singleton.
 * LoaderKits checks the plain column mapping of ten tables, and the later tests cover what is
 * special to some of them, such as time parsing, refreshes, failed rows and fallback lookups.
 * Because the tables belong to a singleton, a test that loads a table repeatedly has to reset it
 * or expect the earlier rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/events/daily_pick_reward.h"
#include "data/events/day_of_week_local_push.h"
#include "data/events/event_rows.h"
#include "data/events/event_tables.h"
#include "data/events/info_attend.h"
#include "data/events/info_daily_event.h"
#include "data/events/info_dungeon_event.h"
#include "data/events/info_event_attend.h"
#include "data/events/info_event_data.h"
#include "data/events/info_event_pull_item.h"
#include "data/events/info_newbee_attend.h"
#include "data/events/info_special_event.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"
#include "toolkit/language.h"

namespace {

using loader_test::Columns;
using loader_test::rowJson;

// A free function lets the lookup lambdas in LoaderKits reach the tables without capturing the
// fixture; they ignore the manager they are handed and go through the singleton.
EventTables& scheduleTables() { return GameManager::getInstance().events(); }

class EventScheduleTablesTest : public loader_kit::TableTest {
protected:
    EventScheduleTablesTest() : TableTest("") {}

    // SetTextTable also switches the current language, so this puts language 0 back with no texts
    // before the base class cleans up. Without it, the texts of the description test would still
    // be there for the next test.
    void TearDown() override {
        Language::SetTextTable(0, {});
        TableTest::TearDown();
    }

    // Loads a single row, with the columns in changes replacing those of the same name. The
    // changes are raw JSON too, so "null" means a JSON null and not a word. The verdict is taken
    // before the drain, which runs for accepted and refused rows alike.
    bool load(const std::string& name, bool update, const Columns& row, const Columns& changes = {}) {
        const bool accepted = loader_kit::loadRow(name, update, rowJson(row, changes));
        loader_kit::drain();
        return accepted;
    }

    // Loads several rows as one file. Mind the flag: full is true for a first load and false for a
    // refresh, the reverse of update in load().
    bool passOf(const std::string& name, bool full, const std::vector<Columns>& rows) {
        std::vector<std::string> json;
        for (const Columns& row : rows) json.push_back(rowJson(row, {}));
        return loadPass(name, full, event_rows::file(json));
    }

    // The same object that scheduleTables() gives the lambdas. The time test keeps using this
    // reference across loader_kit::reset(), so a reset has to empty the tables in place and not
    // replace them.
    EventTables& tables = scheduleTables();
};

// Each block hands checkTable a table name, a good row, a lookup that uses the key built into that
// row, and a check of the record's fields. The expected lists follow the order of the getters, so
// a new getter needs its value at the same position in the second list.
TEST_F(EventScheduleTablesTest, LoaderKits) {
    loader_kit::checkTable<InfoEventData>({
        "event",
        event_rows::event(8),
        [](GameManager&) { return scheduleTables().GetEventData(8); },
        [](const InfoEventData& r) {
            EXPECT_EQ(
                (std::vector<int>{r.getIdx(), r.getEventIdx(), r.getButtonPosition(), r.getCategory(),
                                  r.getRewardType(), r.getRewardIdx(), r.getPositionX(), r.getPositionY()}),
                (std::vector<int>{8, 31, 2, 4, 1, 2, 120, -40}));
            EXPECT_EQ(r.getUrl1(), "https://example.test/a");
            EXPECT_EQ(r.getUrl2(), "https://example.test/b");
        },
    });
    loader_kit::checkTable<InfoDailyEvent>({
        "game_event",
        event_rows::dailyEvent(4),
        [](GameManager&) { return scheduleTables().GetDailyEventInfo(4); },
        [](const InfoDailyEvent& r) {
            EXPECT_EQ((std::vector<int>{r.getIdx(), r.getType(), r.getRidx()}), (std::vector<int>{4, 1, 3}));
            // The key is compared, not the text, because the text depends on the language in use.
            EXPECT_EQ(r.getDescKey(), "game_event_desc_1");
        },
    });
    loader_kit::checkTable<InfoSpecialEvent>({
        "special_event",
        event_rows::specialEvent(21),
        [](GameManager&) { return scheduleTables().GetSpecialEventInfo(21); },
        [](const InfoSpecialEvent& r) {
            EXPECT_EQ((std::vector<int>{r.getStartDate(), r.getEndDate(), r.getInitializeTermDay(),
                                        r.getEventType(), r.getEventIdx(), r.getEventCount(),
                                        r.getRewardType(), r.getRewardIdx(), r.getRewardCount()}),
                      (std::vector<int>{20260101, 20260131, 7, 2, 21, 10, 1, 2, 500}));
            EXPECT_EQ(r.getEventTitle(), "special_event_1");
        },
    });
    loader_kit::checkTable<DayOfWeekLocalPush>({
        "event_daily_post",
        event_rows::localPush(5, "21:05"),
        [](GameManager&) {
            // This table is read as a list, not by key, so the lookup takes the first entry as the
            // record.
            const std::vector<DayOfWeekLocalPush*> schedule = scheduleTables().GetDayOfWeekLocalPush();
            // Calling front() on an empty vector is undefined, so an empty schedule is turned into
            // a null pointer, like a failed lookup by key.
            return schedule.empty() ? nullptr : schedule.front();
        },
        [](const DayOfWeekLocalPush& r) {
            // The single time column "21:05" comes out as two numbers, 21 and 5; the leading zero
            // of the minutes is dropped.
            EXPECT_EQ((std::vector<int>{r.getNotiIdx(), r.getWeekIdx(), r.getHours(), r.getMinutes()}),
                      (std::vector<int>{5, 3, 21, 5}));
            EXPECT_EQ(r.getTitle(), "push_title_1");
            EXPECT_EQ(r.getDesc(), "push_desc_1");
        },
    });
    loader_kit::checkTable<InfoDungeonEvent>({
        "event_dungeon",
        event_rows::dungeonLevel(6),
        [](GameManager&) { return scheduleTables().GetDungeonEventInfo(6, false); },
        [](const InfoDungeonEvent& r) {
            EXPECT_EQ((std::vector<int>{r.getLevel(), r.getELevel(), r.getRLevel(), r.getBossIdx()}),
                      (std::vector<int>{6, 3, 5, 7001}));
            // The reward slots are numbered from 1, matching the column names clear_reward_type1
            // and clear_reward_type2.
            EXPECT_EQ(
                (std::vector<int>{r.getClearRewardType(1), r.getClearRewardIdx(1), r.getClearRewardCount(1),
                                  r.getClearRewardType(2), r.getClearRewardIdx(2), r.getClearRewardCount(2)}),
                (std::vector<int>{1, 2, 300, 4, 1501, 2}));
        },
    });
    loader_kit::checkTable<InfoAttend>({
        "attendance",
        event_rows::attend(2),
        [](GameManager&) { return scheduleTables().GetAttend(2); },
        [](const InfoAttend& r) {
            // The row's columns reward, idx and count come back as reward type, index and count:
            // 1, 2 and 100.
            EXPECT_EQ((std::vector<int>{r.getDay(), r.getRewardType(), r.getRewardIdx(), r.getRewardCount()}),
                      (std::vector<int>{2, 1, 2, 100}));
        },
    });
    loader_kit::checkTable<InfoNewbeeAttend>({
        "attendance_first",
        event_rows::firstAttend(3, InfoNewbeeAttend::kReturning),
        [](GameManager&) { return scheduleTables().GetReturnsAttendInfo(3); },
        [](const InfoNewbeeAttend& r) {
            // The second value is the series: the row was built with kReturning, which reads back
            // as 1. The record is therefore looked up through GetReturnsAttendInfo, since the
            // newcomer lookup skips this series.
            EXPECT_EQ((std::vector<int>{r.getDay(), r.getType(), r.getRewardType(), r.getRewardIdx(),
                                        r.getRewardCount()}),
                      (std::vector<int>{3, 1, 1, 2, 100}));
        },
    });
    loader_kit::checkTable<InfoEventAttend>({
        "event_attendance_check",
        event_rows::eventAttend(9),
        [](GameManager&) { return scheduleTables().GetInfoEventAttendByIdx(9); },
        [](const InfoEventAttend& r) {
            EXPECT_EQ((std::vector<int>{r.getIdx(), r.getEventIdx(), r.getWeek(), r.getOrder(),
                                        r.getRewardType(), r.getRewardIdx(), r.getRewardCount()}),
                      (std::vector<int>{9, 12, 2, 5, 1, 2, 50}));
        },
    });
    loader_kit::checkTable<InfoEventPullItem>({
        "event_daliy_pick_probability",
        event_rows::pullItem(14),
        [](GameManager&) { return scheduleTables().GetInfoEventPullItemByIdx(14); },
        [](const InfoEventPullItem& r) {
            EXPECT_EQ((std::vector<int>{r.getIdx(), r.getDay(), r.getRewardType(), r.getRewardIdx(),
                                        r.getRewardCount(), r.getMaxCount()}),
                      (std::vector<int>{14, 2, 4, 1501, 3, 5}));
            EXPECT_FLOAT_EQ(r.getPercent(), 12.5f);
        },
    });
    loader_kit::checkTable<DailyPickReward>({
        "event_daliy_pick_reward",
        event_rows::pickStep(1),
        [](GameManager&) {
            // Like the push schedule, the steps come as a list, so an empty one has to give null
            // before front() is reached.
            const std::vector<DailyPickReward*> steps = scheduleTables().GetDailyPickReward();
            return steps.empty() ? nullptr : steps.front();
        },
        [](const DailyPickReward& r) {
            EXPECT_EQ((std::vector<int>{r.getIdx(), r.getCount(), r.getRewardType(), r.getRewardIdx(),
                                        r.getRewardCount()}),
                      (std::vector<int>{1, 10, 1, 2, 200}));
        },
    });
}

TEST_F(EventScheduleTablesTest, NotificationTimeGivesHourAndMinute) {
    struct Case {
        std::string time;
        int hours;
        int minutes;
    };
    // "7" has no colon and means minute 0, "10:30:15" shows that a third part is ignored, and
    // "0:00" that midnight is a valid time and not an empty one.
    for (const Case& c :
         std::vector<Case>{{"21:05", 21, 5}, {"7", 7, 0}, {"10:30:15", 10, 30}, {"0:00", 0, 0}}) {
        SCOPED_TRACE(c.time);
        // A first load appends to this table. Without the reset the second case would find two
        // rows, and the size check below would fail.
        loader_kit::reset();
        ASSERT_TRUE(load("event_daily_post", false, event_rows::localPush(1, c.time)));
        const std::vector<DayOfWeekLocalPush*> schedule = tables.GetDayOfWeekLocalPush();
        ASSERT_EQ(schedule.size(), 1u);
        EXPECT_EQ(schedule[0]->getHours(), c.hours);
        EXPECT_EQ(schedule[0]->getMinutes(), c.minutes);
    }
    // Clears the "0:00" row of the last case; otherwise the final check for an empty schedule
    // could not hold.
    loader_kit::reset();
    // The column is present but holds an empty string, and the row is refused with a message of
    // its own, "is Empty", apart from the "is Null" that a JSON null gives.
    EXPECT_FALSE(load("event_daily_post", false, event_rows::localPush(1, "")));
    EXPECT_EQ(manager.getLoadErrorMessage(), "[1][time] is Empty, version 9300");
    EXPECT_TRUE(tables.GetDayOfWeekLocalPush().empty());
}

// Both tables file every row anew; a refresh of the whole file must not hold each row twice.
TEST_F(EventScheduleTablesTest, RefreshOfAppendOnlyTablesKeepsOneRowEach) {
    ASSERT_TRUE(passOf("event_daily_post", true,
                       {event_rows::localPush(1, "9:00"), event_rows::localPush(2, "21:05")}));
    ASSERT_TRUE(passOf("event_daliy_pick_reward", true, {event_rows::pickStep(1), event_rows::pickStep(2)}));
    // One full pass and two refreshes read six rows per table. If a refresh appended, the lists
    // would hold six entries instead of two.
    for (int refresh = 0; refresh < 2; ++refresh) {
        ASSERT_TRUE(passOf("event_daily_post", false,
                           {event_rows::localPush(1, "9:00"), event_rows::localPush(2, "21:30")}));
        ASSERT_TRUE(
            passOf("event_daliy_pick_reward", false, {event_rows::pickStep(1), event_rows::pickStep(2)}));
    }
    const std::vector<DayOfWeekLocalPush*> schedule = tables.GetDayOfWeekLocalPush();
    // Two rows alone would not show which pass they came from. The minutes do: 21:05 in the first
    // load became 21:30 in the refreshes, so 30 means that the newer rows are held.
    ASSERT_EQ(schedule.size(), 2u);
    EXPECT_EQ(schedule[1]->getNotiIdx(), 2);
    EXPECT_EQ(schedule[1]->getMinutes(), 30);
    EXPECT_EQ(tables.GetDailyPickReward().size(), 2u);
}

// A row is read whole before its record is touched: a special event failing at its reward index
// files nothing, and in a refresh leaves the record it would rewrite as it was.
TEST_F(EventScheduleTablesTest, SpecialEventFailingAtItsRewardLeavesNoRecord) {
    EXPECT_FALSE(load("special_event", false, event_rows::specialEvent(21), {{"reward_idx", "null"}}));
    // The bracketed 1 is not the record's key, since this row is event 21.
    EXPECT_EQ(manager.getLoadErrorMessage(), "[1][reward_idx] is Null, version 9300");
    // Both views are checked, the lookup by key and the whole list, so a half-read record cannot
    // stay behind in either.
    EXPECT_EQ(tables.GetSpecialEventInfo(21), nullptr);
    EXPECT_TRUE(tables.GetSpecialEventInfo().empty());

    ASSERT_TRUE(load("special_event", false, event_rows::specialEvent(21)));
    InfoSpecialEvent* special = tables.GetSpecialEventInfo(21);
    // The new end date is valid and only the reward index is bad. A loader that wrote columns into
    // the record while reading them could already have changed the date before it failed.
    EXPECT_FALSE(load("special_event", true, event_rows::specialEvent(21),
                      {{"end_date", "20260228"}, {"reward_idx", "null"}}));
    EXPECT_EQ(tables.GetSpecialEventInfo().size(), 1u);
    // The pointer from before the refresh is read again: the old date and the old reward index 2
    // are both still there.
    EXPECT_EQ(special->getEndDate(), 20260131);
    EXPECT_EQ(special->getRewardIdx(), 2);
}

TEST_F(EventScheduleTablesTest, NewcomerAndReturningDaysAreSeparateRecords) {
    // The returning day 3 comes first: the newcomer lookup must not take it.
    ASSERT_TRUE(passOf("attendance_first", true,
                       {event_rows::firstAttend(3, InfoNewbeeAttend::kReturning, 30),
                        event_rows::firstAttend(3, InfoNewbeeAttend::kNewcomer, 10),
                        event_rows::firstAttend(4, InfoNewbeeAttend::kNewcomer, 40)}));
    // Both lookups ask for day 3, and the counts tell the answers apart: 10 for the newcomer, 30
    // for the returning player.
    InfoNewbeeAttend* newcomer = tables.GetNewbeeAttendInfo(3);
    InfoNewbeeAttend* returning = tables.GetReturnsAttendInfo(3);
    ASSERT_NE(newcomer, nullptr);
    ASSERT_NE(returning, nullptr);
    EXPECT_NE(newcomer, returning);
    EXPECT_EQ(newcomer->getRewardCount(), 10);
    EXPECT_EQ(returning->getRewardCount(), 30);
    // Day 4 was loaded for newcomers only, and the returning lookup does not fall back to that
    // series.
    EXPECT_EQ(tables.GetReturnsAttendInfo(4), nullptr);

    // The refresh lists the two series in the opposite order and leaves out day 4, so records have
    // to be matched by day and series together, not by position.
    ASSERT_TRUE(passOf("attendance_first", false,
                       {event_rows::firstAttend(3, InfoNewbeeAttend::kNewcomer, 11),
                        event_rows::firstAttend(3, InfoNewbeeAttend::kReturning, 31)}));
    // Still three records: day 4 stays although the refresh did not name it, and the two rows of
    // day 3 were not added again.
    EXPECT_EQ(tables.GetNewbeeAttendInfo().size(), 3u);
    // The same pointers come back, so a refresh rewrites records in place and code that holds one
    // sees the new counts, 11 and 31.
    EXPECT_EQ(tables.GetNewbeeAttendInfo(3), newcomer);
    EXPECT_EQ(tables.GetReturnsAttendInfo(3), returning);
    EXPECT_EQ(newcomer->getRewardCount(), 11);
    EXPECT_EQ(returning->getRewardCount(), 31);

    // Day 5 is new, and its count is null. The row is refused and files nothing, so the list stays
    // at three.
    EXPECT_FALSE(load("attendance_first", false, event_rows::firstAttend(5, InfoNewbeeAttend::kNewcomer),
                      {{"count", "null"}}));
    EXPECT_EQ(tables.GetNewbeeAttendInfo(5), nullptr);
    EXPECT_EQ(tables.GetNewbeeAttendInfo().size(), 3u);
}

TEST_F(EventScheduleTablesTest, DungeonLevelLookupFallsBackToTheLastLevelOnlyWhenAsked) {
    // With no levels loaded there is no last one to fall back to, so even the lookup that allows
    // the fallback gives null.
    EXPECT_EQ(tables.GetDungeonEventInfo(99, true), nullptr);
    EXPECT_EQ(tables.GetDungeonEventInfo(99, false), nullptr);
    std::vector<Columns> levels;
    for (int level = 1; level <= 30; ++level) levels.push_back(event_rows::dungeonLevel(level));
    ASSERT_TRUE(passOf("event_dungeon", true, levels));
    InfoDungeonEvent* last = tables.GetDungeonEventInfo(30, false);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(tables.GetDungeonEventInfo(99, true), last);
    EXPECT_EQ(tables.GetDungeonEventInfo(99, false), nullptr);
    // The fallback covers a number below the first level as well as one above the last: level 0
    // gives level 30.
    EXPECT_EQ(tables.GetDungeonEventInfo(0, true), last);
    // A level that exists is returned itself, even with the fallback allowed.
    EXPECT_EQ(tables.GetDungeonEventInfo(7, true)->getLevel(), 7);

    // A refresh rewrites the level it names and appends a new one at the end.
    InfoDungeonEvent* seven = tables.GetDungeonEventInfo(7, false);
    Columns sevenChanged = event_rows::dungeonLevel(7);
    // Changed by position, so this relies on e_level being the second column that dungeonLevel()
    // writes.
    sevenChanged[1].second = "9";  // e_level
    // The new level 31 stands before the changed level 7 in the file, so the row read last is not
    // the level that has to be last afterwards.
    ASSERT_TRUE(passOf("event_dungeon", false, {event_rows::dungeonLevel(31), sevenChanged}));
    // Thirty levels plus the new one; level 7 was rewritten and not added again.
    EXPECT_EQ(tables.GetDungeonEventInfo().size(), 31u);
    EXPECT_EQ(tables.GetDungeonEventInfo(7, false), seven);
    EXPECT_EQ(seven->getELevel(), 9);
    // The fallback now gives 31 where it gave 30 before, so the last level follows what a refresh
    // appends.
    EXPECT_EQ(tables.GetDungeonEventInfo(99, true)->getLevel(), 31);
}

TEST_F(EventScheduleTablesTest, DungeonLevelDataFillsTwoRewardsSlotBySlot) {
    InfoDungeonEvent level;
    // The arguments are level, e-level, r-level and boss, then type, index and count of the first
    // reward and the same three of the second.
    level.setDungeonEventData(4, 1, 2, 7002, 1, 2, 300, 4, 1501, 2);
    EXPECT_EQ((std::vector<int>{level.getLevel(), level.getELevel(), level.getRLevel(), level.getBossIdx()}),
              (std::vector<int>{4, 1, 2, 7002}));
    EXPECT_EQ((std::vector<int>{level.getClearRewardType(1), level.getClearRewardIdx(1),
                                level.getClearRewardCount(1), level.getClearRewardType(2),
                                level.getClearRewardIdx(2), level.getClearRewardCount(2)}),
              (std::vector<int>{1, 2, 300, 4, 1501, 2}));
    // Numbers outside the two rewards read nothing and write nothing.
    level.setClearRewardType(3, 9);
    // Slots count from 1, so 0 is outside the range just as 3 is.
    level.setClearRewardType(0, 9);
    EXPECT_EQ(level.getClearRewardType(3), 0);
    EXPECT_EQ(level.getClearRewardType(0), 0);
    // The second reward still has type 4, so the write to slot 3 did not spill into its neighbour.
    EXPECT_EQ(level.getClearRewardType(2), 4);
}

// The row keeps the key: the text follows the language the player picks after the load.
TEST_F(EventScheduleTablesTest, DailyEventDescriptionIsReadInTheCurrentLanguage) {
    Language::SetTextTable(0, {{"game_event_desc_1", "Log in for gems"}});
    ASSERT_TRUE(load("game_event", false, event_rows::dailyEvent(1)));
    // The pointer is fetched once and kept. No row is loaded again between the two readings, so
    // the change of text can come only from the language table.
    const InfoDailyEvent* daily = tables.GetDailyEventInfo(1);
    EXPECT_EQ(daily->getDesc(), "Log in for gems");
    Language::SetTextTable(4, {{"game_event_desc_1", "Connectez-vous"}});
    EXPECT_EQ(daily->getDesc(), "Connectez-vous");
}

TEST_F(EventScheduleTablesTest, PickChanceWrittenAsAnIntegerIsTakenAsThatNumber) {
    // The column usually holds a fraction such as 12.5, but here it is the JSON integer 5, which a
    // reader accepting only JSON fractions would refuse.
    ASSERT_TRUE(load("event_daliy_pick_probability", false, event_rows::pullItem(3), {{"i_per", "5"}}));
    EXPECT_FLOAT_EQ(tables.GetInfoEventPullItemByIdx(3)->getPercent(), 5.0f);
}

}  // namespace
