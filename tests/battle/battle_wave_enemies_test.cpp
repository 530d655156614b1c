/*
 * Fills the event battle tables with small records, joins the battle and checks which enemies
 * stand on the field. A case adds a Halloween or mirror map record and the rows it points to, sets
 * the place with standAt and calls joinBattle, which builds the enemy team from the tables. The
 * tables, the chosen stage and the mirror level must therefore be set before the join. The records
 * are changed through plain pointers after the tables have adopted them, so joining again shows
 * the effect of a single changed field.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "battle/character.h"
#include "battle_join_field.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/event_battles/event_battle_tables.h"
#include "data/event_battles/info_halloween_dungeon.h"
#include "data/event_battles/info_mirror_map.h"
#include "data/game_manager.h"
#include "platform/io/user_default.h"
#include "scene/game_scene.h"
#include "state/user_info.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr int kWaveEnemiesHalloween = 1118;
constexpr int kWaveEnemiesMirror = 1119;
// The same number is the user's chosen stage and the index of each Halloween record, which is how
// the join finds the record.
constexpr int kWaveEnemiesStage = 4;

// The enemies the Halloween dungeon and the mirror map field when they are joined.
class BattleWaveEnemiesTest : public BattleJoinTest {
protected:
    void SetUp() override {
        BattleJoinTest::SetUp();
        UserInfo& user = UserInfo::getInstance();
        // The chosen stage and mirror level live in UserInfo, which outlasts a single test, so the
        // old values are kept here and put back in TearDown.
        savedStage = UserInfo::getSelectHalloweenDungeonStage();
        savedMirrorLevel = user.getMirrorMapBattleLevel();
        UserInfo::setSelectHalloweenDungeonStage(kWaveEnemiesStage);
    }

    void TearDown() override {
        // The enemies go before the tables whose records they were made from.
        battle->removeEnemyTeam();
        UserInfo& user = UserInfo::getInstance();
        UserInfo::setSelectHalloweenDungeonStage(savedStage);
        user.setMirrorMapBattleLevel(savedMirrorLevel);
        // The scene was handed a pointer to a mirror record, so it is cleared before the table
        // that holds the record is emptied.
        scene()->setMirrorMap(0, nullptr);
        platform::UserDefault& store = platform::UserDefault::getInstance();
        // The last tile entered is kept in the user store under one pair of keys per mirror level.
        // A position left there could affect a later test, so each level's pair is deleted.
        for (int level = 0; level < kMirrorLevels; ++level) {
            store.deleteValueForKey(ZubUtils::format("LastEnterMirrorMapX_%d", level));
            store.deleteValueForKey(ZubUtils::format("LastEnterMirrorMapY_%d", level));
        }
        GameManager& data = GameManager::getInstance();
        data.eventBattles().halloweenDungeonList.clear();
        data.eventBattles().mirrorMapList.clear();
        BattleJoinTest::TearDown();
    }

    // A monster or boss row with health to boost.
    InfoMonster* fighter(int id, bool boss = false) {
        InfoMonster* record = tableMonster(id, boss);
        // The values are copied out, changed and set again as a whole, so everything but the stats
        // stays as tableMonster made it.
        CharacterTableValues values = record->getTableData();
        values.stats = {800, 10, 10, 10};
        record->setTableData(values);
        return record;
    }

    static InfoHalloweenDungeon* halloweenWave(int wave) {
        auto* record = new InfoHalloweenDungeon();
        record->setIdx(kWaveEnemiesStage);
        record->setWave(wave);
        // Level 7 is given by the wave record and not by the monster row; the wave test checks
        // that the enemies take it.
        record->setLevel(7);
        GameManager::getInstance().eventBattles().halloweenDungeonList.adopt(record);
        return record;
    }

    static InfoMirrorMap* mirrorTile(int x, int y) {
        auto* record = new InfoMirrorMap();
        record->setX(x);
        record->setY(y);
        GameManager::getInstance().eventBattles().mirrorMapList.adopt(record);
        return record;
    }

    const std::vector<Character*>& enemies() const { return battle->enemyTeamList(); }

    std::vector<int> ids() const {
        std::vector<int> out;
        for (const Character* enemy : enemies()) out.push_back(enemy->getInfo()->getIdx());
        return out;
    }

    std::vector<int> equips() const {
        std::vector<int> out;
        for (const Character* enemy : enemies()) out.push_back(enemy->getEquip());
        return out;
    }

private:
    int savedStage = 0;
    int savedMirrorLevel = 0;
};

TEST_F(BattleWaveEnemiesTest, AHalloweenWaveRecordBringsItsRowsInHiddenOnTheirTimes) {
    InfoHalloweenDungeon* record = halloweenWave(1);
    record->setWaveIdx(30);
    record->setMonster(1, 901);
    record->setMonster(2, 902);
    tableMonster(901);
    tableMonster(902);
    addWaveRow(30, 0, 1, 1);
    addWaveRow(30, 5, 2, 2);
    addWaveRow(30, 5, 3, 9);  // column 9 holds no monster
    addWaveRow(31, 0, 4, 1);  // another wave
    standAt(kWaveEnemiesHalloween, kWaveEnemiesHalloween, 113);
    battle->joinBattle();

    // Two of the four rows give an enemy. The row with column 9 and the row of wave 31 must add
    // nothing, not even an empty place in the team.
    ASSERT_EQ(ids(), (std::vector<int>{901, 902}));
    EXPECT_EQ(equips(), (std::vector<int>{1, 2}));
    const float times[] = {0.0f, 5.0f};
    for (std::size_t i = 0; i < enemies().size(); ++i) {
        const Character* enemy = enemies()[i];
        // Even the row with time 0 is still in the respawn state right after the join; its time
        // has simply run out already. The 5-s enemy is also hidden.
        EXPECT_EQ(enemy->getState(), CharacterNode::STATE_RESPAWN) << i << " waits for its row's time";
        EXPECT_FLOAT_EQ(enemy->getRespawnStartTime(), times[i]) << i;
        EXPECT_EQ(enemy->getWaveGroup(), 1) << "the Halloween wave being fought";
        EXPECT_EQ(enemy->getWaveAggro(), 99999);
        EXPECT_EQ(enemy->getInfo()->getLevel(), 7);
    }
    EXPECT_FALSE(enemies()[1]->isVisible()) << "the 5-s row waits for its time";
    // Enemies that still wait count as alive. If they did not, a wave whose rows all start later
    // would look beaten at the moment of joining.
    EXPECT_FALSE(battle->isEnemyTeamAllDie());
    EXPECT_EQ(battle->getEnemyTeamAvailableCount(), 2);
}

TEST_F(BattleWaveEnemiesTest, AHalloweenPatternRecordReadsBossesOnBossFieldsAndBoostsTheirHealth) {
    InfoHalloweenDungeon* record = halloweenWave(1);
    record->setFIdx(80);
    record->setMonster(1, 911);
    record->setMonster(3, 913);
    // Each id gets a monster row and a boss row, so the kind that appears can come from the field
    // type alone.
    for (int id : {911, 913}) {
        fighter(id);
        fighter(id, true);
    }
    // Position 2 takes column 1, which is 911, and position 4 takes column 3, which is 913.
    // Position 5 names an empty column and stays free.
    addPattern(80, {2, 4, 5}, {1, 3, 6});  // column 6 holds no monster
    standAt(kWaveEnemiesHalloween, kWaveEnemiesHalloween, 113);

    const struct {
        int fieldType;
        E_CHARACTER_TYPE kind;
    } cases[] = {{1, E_CHARACTER_TYPE::MONSTER}, {5, E_CHARACTER_TYPE::BOSS}, {6, E_CHARACTER_TYPE::BOSS}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fieldType);
        record->setFType(c.fieldType);
        // The battle is joined again for each field type, and two enemies are expected each time,
        // so a join has to replace the team of the one before.
        battle->joinBattle();
        ASSERT_EQ(ids(), (std::vector<int>{911, 913}));
        EXPECT_EQ(equips(), (std::vector<int>{2, 4}));
        for (const Character* enemy : enemies()) {
            EXPECT_EQ(enemy->getInfo()->getType(), c.kind);
            EXPECT_NE(enemy->getState(), CharacterNode::STATE_RESPAWN) << "a pattern enemy is there at once";
            EXPECT_EQ(enemy->getWaveAggro(), 99999);
        }
    }

    // The bonus counts from 1 percent up.
    const auto startingHp = [&](int boost) {
        record->setHpBoost(boost);
        battle->joinBattle();
        std::vector<std::int64_t> hp;
        for (Character* enemy : battle->enemyTeamList()) hp.push_back(enemy->getMaxHP());
        return hp;
    };
    const std::vector<std::int64_t> plain = startingHp(0);
    ASSERT_EQ(plain.size(), 2u);
    ASSERT_GT(plain.front(), 0);
    // The tribe tower lowers health by a negative boost, but here -20 must give exactly the
    // figures of 0. A boost of 50 multiplies by 1.5, cut to a whole number, so 801 would become
    // 1201.
    EXPECT_EQ(startingHp(-20), plain) << "a bonus below 1 leaves the health";
    const std::vector<std::int64_t> boosted = startingHp(50);
    ASSERT_EQ(boosted.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i)
        EXPECT_EQ(boosted[i], static_cast<std::int64_t>(static_cast<double>(plain[i]) * 1.5)) << i;
}

TEST_F(BattleWaveEnemiesTest, TheMirrorMapTakesTheWaveAndLevelsOfItsBattleLevel) {
    InfoMirrorMap* record = mirrorTile(2, 3);
    record->setWaveIdx(40);
    record->setWaveIdx2(41);
    record->setMonster(1, 921);
    record->setMonster(6, 926);
    record->setLevel(1, 3);
    record->setLevel(4, 9);
    tableMonster(921);
    tableMonster(926, true);
    addWaveRow(40, 0, 1, 1);
    addWaveRow(40, 4, 2, 6);
    addWaveRow(41, 2, 5, 1);
    standAt(kWaveEnemiesMirror, kWaveEnemiesMirror, 114);
    UserInfo& user = UserInfo::getInstance();

    // The battle level counts from 0 and the record's level columns from 1: level 0 reads column 1
    // and gives 3, level 3 reads column 4 and gives 9. Level 0 also takes wave 40 with two
    // enemies, while level 3 takes wave 41 with one at position 5.
    const struct {
        int level;
        bool current;
        std::vector<int> ids;
        std::vector<int> equips;
        int enemyLevel;
    } cases[] = {
        {0, true, {921, 926}, {1, 2}, 3},
        {3, true, {921}, {5}, 9},
        {0, false, {921, 926}, {1, 2}, 3},  // no tile chosen: the table's first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << (c.current ? "" : ", no current tile"));
        // The level is held by the user state and by the scene, and both are set to the same value
        // before the join.
        user.setMirrorMapBattleLevel(c.level);
        scene()->setMirrorMap(c.level, c.current ? record : nullptr);
        battle->joinBattle();
        ASSERT_EQ(ids(), c.ids);
        EXPECT_EQ(equips(), c.equips);
        for (const Character* enemy : enemies()) {
            EXPECT_EQ(enemy->getInfo()->getLevel(), c.enemyLevel);
            EXPECT_EQ(enemy->getState(), CharacterNode::STATE_RESPAWN) << "waits for its row's time";
            EXPECT_EQ(enemy->getWaveGroup(), 1);
            EXPECT_EQ(enemy->getWaveAggro(), 99999);
        }
    }
    // The loop ended without a chosen tile, so tile and level are set again. Wave 40 has one row
    // from column 1 and one from column 6, which puts one enemy on each side of the border between
    // monsters and bosses.
    user.setMirrorMapBattleLevel(0);
    scene()->setMirrorMap(0, record);
    battle->joinBattle();
    ASSERT_EQ(enemies().size(), 2u);
    EXPECT_EQ(enemies()[0]->getInfo()->getType(), E_CHARACTER_TYPE::MONSTER) << "columns 1 to 5 are monsters";
    EXPECT_EQ(enemies()[1]->getInfo()->getType(), E_CHARACTER_TYPE::BOSS) << "columns from 6 on are bosses";
    EXPECT_FALSE(battle->isEnemyTeamAllDie());
}

}  // namespace
