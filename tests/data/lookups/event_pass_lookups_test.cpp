/*
 * Checks lookups that pick rows out of the pass, equipment, reward, package, event and character
 * tables, and the mapping between event and popup types. Tests add rows in a known order, keep the
 * pointers and compare results by identity, so both the choice of rows and their order are
 * checked. The tables belong to the shared GameManager and are reset around each test. One test
 * empties tables while results are still held, to check who keeps the rows alive.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_data_chip.h"
#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_purchase_reward.h"
#include "data/events/event_tables.h"
#include "data/events/info_event_attend.h"
#include "data/events/info_event_data.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"
#include "data/passes/info_pass.h"
#include "data/passes/pass_tables.h"
#include "data/shop/info_special_package.h"
#include "data/shop/package_tables.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_battle_score.h"
#include "data/events/info_event_pull_item.h"
#include "support/ref_rows.h"

namespace {

class EventPassLookupsTest : public ::testing::Test {
protected:
    void SetUp() override { loader_kit::reset(); }
    void TearDown() override { loader_kit::reset(); }

    struct Mission {
        int pass, order, count, current;
    };
    // Returns the rows in the order given, so a test can name them by position. The table holds
    // them; these plain pointers do not keep a row alive once the table is cleared.
    static std::vector<InfoPass*> addMissions(std::initializer_list<Mission> missions) {
        std::vector<InfoPass*> added;
        for (const Mission& m : missions) {
            auto* mission = new InfoPass();
            mission->setIdx(m.pass);
            mission->setOrder(m.order);
            mission->setQuestCount(m.count);
            mission->setQuestCurrent(m.current);
            GameManager::getInstance().passes().passList.adopt(mission);
            added.push_back(mission);
        }
        return added;
    }
};

// Order-0 missions are passed over while ordered ones exist: in pass 1, m[0] is unfinished, yet
// m[2] is expected. A finished pass still answers with its last mission, not null, and pass 4
// falls back on its order-0 row. Null is left for passes without rows, here 0 and 5.
TEST_F(EventPassLookupsTest, PassInProgressIsTheFirstUnfinishedOrderedMissionUntilTheLastIsDone) {
    const std::vector<InfoPass*> m = addMissions({
        {1, 0, 5, 0},
        {1, 1, 5, 5},
        {1, 2, 5, 1},
        {1, 3, 5, 0},  // pass 1: order 2 is in progress
        {2, 0, 5, 0},
        {2, 1, 5, 5},
        {2, 2, 5, 5},
        {2, 3, 5, 4},  // pass 2: only the order-0 one before the last
        {3, 1, 5, 5},
        {3, 2, 5, 6},  // pass 3: finished
        {4, 0, 5, 1},  // pass 4: nothing with an order
    });
    PassTables& passes = GameManager::getInstance().passes();
    EXPECT_EQ(passes.GetCurrentInfoPass(1), m[2]);
    EXPECT_EQ(passes.GetCurrentInfoPass(2), m[7]);
    EXPECT_EQ(passes.GetCurrentInfoPass(3), m[9]);
    EXPECT_EQ(passes.GetCurrentInfoPass(4), m[10]);
    EXPECT_EQ(passes.GetCurrentInfoPass(0), nullptr);
    EXPECT_EQ(passes.GetCurrentInfoPass(5), nullptr);
    // The filtered list, unlike the search for the current mission, includes the order-0 row.
    // Without an argument the whole table comes back.
    EXPECT_EQ(rowsOf(passes.GetInfoPass(2)), (std::vector<InfoPass*>{m[4], m[5], m[6], m[7]}));
    EXPECT_EQ(passes.GetInfoPass().size(), m.size());
}

TEST_F(EventPassLookupsTest, KeyedRowsAreFoundInTableOrder) {
    EquipmentTables& equipment = GameManager::getInstance().equipment();
    std::vector<InfoEquipDataChip*> chips;
    // Two rows share grade 3 and type 2, to show that duplicates are all returned, and the grade 2
    // row sits between them to show that the filter skips it.
    for (const auto& [grade, typeMain] : {std::pair{3, 1}, {3, 2}, {2, 2}, {3, 2}}) {
        auto* chip = new InfoEquipDataChip();
        chip->setGrade(grade);
        chip->setTypeMain(typeMain);
        equipment.equipDataChipList.adopt(chip);
        chips.push_back(chip);
    }
    // Main type 0 matches every type, so all three grade 3 rows are expected.
    EXPECT_EQ(rowsOf(equipment.GetInfoEquipDataChipGrade(3, 0)),
              (std::vector<InfoEquipDataChip*>{chips[0], chips[1], chips[3]}));
    EXPECT_EQ(rowsOf(equipment.GetInfoEquipDataChipGrade(3, 2)),
              (std::vector<InfoEquipDataChip*>{chips[1], chips[3]}));
    EXPECT_TRUE(equipment.GetInfoEquipDataChipGrade(4, 0).empty());

    EventRewardTables& rewards = GameManager::getInstance().eventRewards();
    for (const int step : {1, 3, 3}) {
        auto* tier = new InfoPurchaseReward();
        tier->setValue(step);
        rewards.purchaseRewardList.adopt(tier);
    }
    // Two tiers have the value 3 and the first in table order wins. The match is exact: 2 finds
    // nothing and does not fall back on tier 1.
    EXPECT_EQ(rewards.GetInfoPurchaseRewardSameCount(3), rewards.GetInfoPurchaseReward().records()[1]);
    EXPECT_EQ(rewards.GetInfoPurchaseRewardSameCount(2), nullptr);

    PackageTables& packages = GameManager::getInstance().packages();
    for (const int type : {4, 5, 4}) {
        auto* package = new InfoSpecialPackage();
        package->setPackageType(type);
        packages.specialPackageList.adopt(package);
    }
    // The rows were not kept while adding them, so they are read back from the table to compare by
    // position.
    const std::vector<InfoSpecialPackage*> all = packages.GetInfoSpecialPackage().records();
    EXPECT_EQ(rowsOf(packages.GetInfoSpecialPackage(4)), (std::vector<InfoSpecialPackage*>{all[0], all[2]}));
    EXPECT_TRUE(packages.GetInfoSpecialPackage(6).empty());
}

TEST_F(EventPassLookupsTest, EventBannersAndAttendanceDaysAreFoundByTheirKeys) {
    EventTables& events = GameManager::getInstance().events();
    std::vector<InfoEventData*> banners;
    // 0x10010 and 16 are equal in their low 16 bits. The one added first is found, which is why
    // index 1 is expected below and not 2.
    for (const int eventIdx : {7, 0x10010, 16}) {
        auto* banner = new InfoEventData();
        banner->setEventIdx(eventIdx);
        events.eventList.adopt(banner);
        banners.push_back(banner);
    }
    // Event numbers are compared in 16 bits: 0x10010 is event 16.
    EXPECT_EQ(events.GetEventData(static_cast<E_Event_Type>(16)), banners[1]);
    EXPECT_EQ(events.GetEventData(static_cast<E_Event_Type>(8)), nullptr);

    std::vector<InfoEventAttend*> days;
    // Event 1 has week 1 twice. Asking by event alone gives days 0, 1 and 3; adding week 1 leaves
    // days 0 and 3.
    for (const auto& [eventIdx, week] : {std::pair{1, 1}, {1, 2}, {2, 1}, {1, 1}}) {
        auto* day = new InfoEventAttend();
        day->setEventIdx(eventIdx);
        day->setWeek(week);
        events.eventAttendList.adopt(day);
        days.push_back(day);
    }
    EXPECT_EQ(rowsOf(events.GetInfoEventAttend(1)), (std::vector<InfoEventAttend*>{days[0], days[1], days[3]}));
    EXPECT_EQ(rowsOf(events.GetInfoEventAttend(1, 1)), (std::vector<InfoEventAttend*>{days[0], days[3]}));
    EXPECT_TRUE(events.GetInfoEventAttend(3, 1).empty());
}

// Filtered rows are retained by the vector they come in: a table emptied by a reload while a screen
// still holds its rows leaves those rows readable, and letting the vector go hands them back.
TEST_F(EventPassLookupsTest, FilteredRowsOutliveATableThatIsEmptiedUnderThem) {
    addMissions({{2, 1, 5, 1}, {1, 1, 5, 0}, {2, 2, 5, 0}});
    CharacterTables& characters = GameManager::getInstance().characters();
    for (const auto& [type, classType] : {std::pair{3, 1}, {4, 1}, {3, 2}}) {
        auto* weight = new InfoBattleScore();
        weight->setType(type);
        weight->setClassType(classType);
        characters.battleScoreList.adopt(weight);
    }
    EventTables& events = GameManager::getInstance().events();
    for (const int day : {5, 6}) {
        auto* pick = new InfoEventPullItem();
        pick->setDay(day);
        events.pullItemList.adopt(pick);
    }

    // The results are held as RefVector because that type retains its rows; a vector of plain
    // pointers would be left dangling by the clears below.
    platform::RefVector<InfoPass> missions = GameManager::getInstance().passes().GetInfoPass(2);
    platform::RefVector<InfoBattleScore> weights = characters.GetInfoBattleScore(3);
    platform::RefVector<InfoEventPullItem> picks = events.GetInfoEventPullItem(6);
    ASSERT_EQ(missions.size(), 2u);
    ASSERT_EQ(weights.size(), 2u);
    ASSERT_EQ(picks.size(), 1u);
    // One reference is the table's and one is this vector's.
    EXPECT_EQ(missions.front()->getReferenceCount(), 2u);
    EXPECT_TRUE(characters.GetInfoBattleScore(5).empty());

    // From here on the vectors alone keep the rows alive, so the reads below would touch freed
    // memory if a lookup returned rows without retaining them.
    GameManager::getInstance().passes().passList.clear();
    characters.battleScoreList.clear();
    events.pullItemList.clear();
    EXPECT_EQ(missions.at(1)->getOrder(), 2);
    EXPECT_EQ(weights.at(1)->getClassType(), 2);
    EXPECT_EQ(picks.front()->getDay(), 6);
    // The table has given up its reference and only the vector's remains.
    EXPECT_EQ(missions.front()->getReferenceCount(), 1u);
}

// Event and popup numbers overlap, so direction matters: event 16 maps to popup 13, while popup 16
// maps to event 21.
TEST(EventPopupTypeTest, EventTypesAndPopupTypesMapBothWays) {
    const std::pair<int, int> mapped[] = {{2, 8},   {10, 10}, {16, 13}, {21, 16},
                                          {22, 15}, {24, 17}, {29, 18}, {30, 19}};
    for (const auto& [event, popup] : mapped) {
        EXPECT_EQ(static_cast<int>(GameManager::GetEventPopupType(static_cast<E_Event_Type>(event))), popup);
        EXPECT_EQ(static_cast<int>(GameManager::GetEventType(static_cast<E_EVENTPOPUPTYPE>(popup))), event);
    }
    // Several events can share a popup: event 3 also opens popup 8, but popup 8 leads back to
    // event 2, so this pair does not survive a round trip.
    EXPECT_EQ(static_cast<int>(GameManager::GetEventPopupType(static_cast<E_Event_Type>(3))), 8);
    // A popup type without a pair comes back as its own number.
    EXPECT_EQ(static_cast<int>(GameManager::GetEventType(static_cast<E_EVENTPOPUPTYPE>(9))), 9);
    EXPECT_EQ(static_cast<int>(GameManager::GetEventType(static_cast<E_EVENTPOPUPTYPE>(2))), 2);
}

}  // namespace
