/*
 * Checks the plates of event_ruins_expedition: that a row's values reach the getters, and that a
 * refresh rewrites a plate's columns but keeps the progress stored on the same record. A full pass
 * creates the records, progress is set through a pointer into the table, and a second pass then
 * runs as a refresh.
 */
#include <gtest/gtest.h>

#include <vector>

#include "data/event_battles/event_battle_rows.h"
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_ruins_expedition.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"

namespace {

namespace battle_rows = event_battle_rows;

EventBattleTables& ruinsTables() { return GameManager::getInstance().eventBattles(); }

class RuinsExpeditionTableTest : public loader_kit::TableTest {
protected:
    RuinsExpeditionTableTest() : TableTest("event_ruins_expedition") {}

    EventBattleTables& tables = ruinsTables();
};

TEST_F(RuinsExpeditionTableTest, LoaderKit) {
    loader_kit::checkTable<InfoRuinsExpedition>({
        "event_ruins_expedition",
        battle_rows::ruinsPlate(3),
        [](GameManager&) { return ruinsTables().GetInfoRuinsExpedition(3); },
        [](const InfoRuinsExpedition& r) {
            // The expected values follow the order of the getters, so a new column has to go into
            // both lists at the same place.
            EXPECT_EQ((std::vector<int>{
                          r.getIdx(),       r.getGroup(),       r.getNextIdx1(),      r.getNextIdx2(),
                          r.getNextIdx3(),  r.getObjNum(),      r.getFieldType(),     r.getFieldIdx(),
                          r.getLv(),        r.getELv(),         r.getRLv(),           r.getRewardType(),
                          r.getRewardIdx(), r.getRewardValue(), r.getRewardFrame(),   r.getMIdx1(),
                          r.getMIdx2(),     r.getMIdx3(),       r.getPlatePosition(), r.getPlateLeft(),
                          r.getPlateMid(),  r.getPlateRight()}),
                      (std::vector<int>{3, 2,    4, 5, 0,    11,   5,    12, 40, 6, 1,
                                        4, 1301, 2, 1, 2201, 2202, 3203, 3,  1,  0, 1}));
            EXPECT_FLOAT_EQ(r.getHp(), 2.5f);
        },
    });
}

TEST_F(RuinsExpeditionTableTest, ARefreshKeepsThePlayersPlateState) {
    ASSERT_TRUE(pass(true, battle_rows::file({battle_rows::ruinsPlate(1), battle_rows::ruinsPlate(2)})));
    InfoRuinsExpedition* plate = tables.GetInfoRuinsExpedition(2);
    ASSERT_NE(plate, nullptr);
    EXPECT_FALSE(plate->getPlayPlate());
    EXPECT_FALSE(plate->getCompletePlate());
    // Progress starts at false and 0, so the values checked after the refresh must come from the
    // setters below.
    EXPECT_EQ(plate->getRemainBossHp(), 0u);
    plate->setPlayPlate(true);
    plate->setCompletePlate(true);
    plate->setRemainBossHp(81234u);

    loader_test::Columns tougher = battle_rows::ruinsPlate(2);
    // The nineteenth column of the built row holds the hp, which is replaced by position.
    tougher[18].second = "3.25";
    ASSERT_TRUE(pass(false, battle_rows::file({battle_rows::ruinsPlate(1), tougher})));
    EXPECT_EQ(tables.GetInfoRuinsExpedition().size(), 2u);
    // Still the same record, so the new hp and the old progress are checked side by side on it.
    EXPECT_EQ(tables.GetInfoRuinsExpedition(2), plate);
    EXPECT_FLOAT_EQ(plate->getHp(), 3.25f);
    EXPECT_TRUE(plate->getPlayPlate());
    EXPECT_TRUE(plate->getCompletePlate());
    EXPECT_EQ(plate->getRemainBossHp(), 81234u);
    EXPECT_FALSE(tables.GetInfoRuinsExpedition(1)->getCompletePlate());

    // After the table reset a full load starts every plate afresh.
    loader_kit::reset();
    ASSERT_TRUE(pass(true, battle_rows::file({battle_rows::ruinsPlate(2)})));
    // The plate is looked up again, because the pointer taken earlier belongs to the load before
    // the reset.
    ASSERT_NE(tables.GetInfoRuinsExpedition(2), nullptr);
    EXPECT_FALSE(tables.GetInfoRuinsExpedition(2)->getCompletePlate());
}

}  // namespace
