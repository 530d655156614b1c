/*
 * Checks what happens to the player state around a login. loadGameData turns the table records
 * into the player's own copies, loadLocalData brings back choices, dungeon fail counts and damage
 * meters from the device store, and initLocalData resets stored switches and speeds. Most tests
 * plant values in the tables or in UserDefault, call one of these methods, and compare memory with
 * the store. Since a save needs a leader slot other than 0, tests that save have to set or load
 * one first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/characters/character_tables.h"
#include "data/equipment/equipment_tables.h"
#include "platform/io/user_default.h"
#include "state/player_fixture.h"
#include "toolkit/zub_utils.h"

namespace {

using platform::UserDefault;

class LoginLoadTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // Fail counts and meters belong to the shared player object, so leftovers from an earlier
        // test would spoil the sizes and zeros checked below.
        user().zuvuvorDungeonFails.clear();
        for (int position = 0; position < UserInfo::kMeterPositions; ++position)
            user().initMeterData(position);
    }
    void TearDown() override {
        user().zuvuvorDungeonFails.clear();
        user().setLocalLeaderEquip(0);
        PlayerFixture::TearDown();
    }

    static UserDefault& store() { return UserDefault::getInstance(); }

    // The type and id go in as table values, while the order is set separately, so a test can make
    // the order disagree with the sequence of insertion.
    template <class Record>
    static void addRecord(RecordList<Record>& list, int id, int order, E_CHARACTER_TYPE type) {
        auto* record = new Record();
        CharacterTableValues values;
        values.type = type;
        values.idx = id;
        record->setTableData(values);
        record->setOrder(order);
        list.adopt(record);
    }

    // Keeps the sequence of the records, so comparing the ids also checks the sorting.
    template <class Record>
    static std::vector<int> heldIds(const std::vector<Record*>& records) {
        std::vector<int> ids;
        for (const Record* record : records) ids.push_back(record->getIdx());
        return ids;
    }
};

TEST_F(LoginLoadTest, GameDataCopiesEveryTableRecordInOrderValueOrder) {
    CharacterTables& tables = GameManager::getInstance().characters();
    // Heroes are inserted as 103, 101, 102 with orders 30, 10, 20, so neither insertion order nor
    // luck can produce the expected 101, 102, 103.
    addRecord(tables.characterList, 103, 30, E_CHARACTER_TYPE::HERO);
    addRecord(tables.characterList, 101, 10, E_CHARACTER_TYPE::HERO);
    addRecord(tables.characterList, 102, 20, E_CHARACTER_TYPE::HERO);
    addRecord(tables.petList, 9, 2, E_CHARACTER_TYPE::PET);
    addRecord(tables.petList, 8, 1, E_CHARACTER_TYPE::PET);
    addRecord(tables.zuvuvorList, 52, 5, E_CHARACTER_TYPE::MONSTER);
    addRecord(tables.zuvuvorList, 51, 4, E_CHARACTER_TYPE::MONSTER);
    auto* equipRecord = new InfoEquip();
    equipRecord->setIndex(2000101);
    GameManager::getInstance().equipment().equipList.adopt(equipRecord);
    // This piece and hero 999 are held before the load. Afterwards the equipment is empty and 999
    // is missing, so the load replaces what was there and does not add to it.
    user().addEquip({.equipIdx = 2000101, .uniqueId = 77});
    ASSERT_EQ(user().getEquip().size(), 1u);
    giveHeroes({{.id = 999}});

    user().loadGameData();

    EXPECT_EQ(heldIds(user().getCharacter()), (std::vector<int>{101, 102, 103}));
    // Pets come out the other way round from heroes: 9 with order 2 stands before 8 with order 1.
    EXPECT_EQ(heldIds(user().getPet()), (std::vector<int>{9, 8}));
    ASSERT_EQ(heldIds(user().getZuvuvor()), (std::vector<int>{51, 52}));
    // The mark is set on the player's copies only; the table record for 51 is checked further down
    // and stays unmarked.
    for (const InfoMonster* zuvuvor : user().getZuvuvor()) EXPECT_TRUE(zuvuvor->getIsZuvuvor());
    EXPECT_TRUE(user().getEquip().empty());
    // The player's records are copies: progress on them leaves the table as it was.
    user().getCharacter(101)->setLevel(40);
    // Different pointers and an unchanged table level together show that the copy shares nothing
    // here with its source.
    EXPECT_NE(user().getCharacter(101), tables.GetCharacterInfo(101));
    EXPECT_NE(tables.GetCharacterInfo(101)->getLevel(), 40);
    EXPECT_FALSE(tables.GetZuvuvorInfo(51)->getIsZuvuvor());
    // Guild-arena slots 1..10 stand on cells 1..10 of every deck, on both sides.
    for (const bool own : {true, false}) {
        for (const int deck : {1, 3}) {
            // One lookup goes from cell to slot and the next from slot to cell, so both directions
            // of the mapping are covered.
            EXPECT_EQ(user().getCompanyArenaLocationInIndex(own, deck, 7).slot, 7) << own << deck;
            EXPECT_EQ(user().getCompanyArenaLocationInSlot(own, deck, 10).location, 10) << own << deck;
        }
    }
}

TEST_F(LoginLoadTest, StoredPlayChoicesLoadWithTheirTwoCorrections) {
    // Leader slots 6 and -1 are replaced by 1, and a position is replaced by (621, 521) only when
    // both coordinates are 0. The rows (10, 0) and (0, 5) have a single zero and are kept.
    const struct {
        const char* what;
        int leader;  // 0 leaves the key absent
        bool position;
        float x, y;
        int expectedLeader;
        float expectedX, expectedY;
    } cases[] = {
        {"kept", 3, true, 640.5f, 300.0f, 3, 640.5f, 300.0f},
        {"leader slot 6", 6, true, 10.0f, 0.0f, 1, 10.0f, 0.0f},
        {"leader slot -1", -1, true, 0.0f, 5.0f, 1, 0.0f, 5.0f},
        {"position at the origin", 5, true, 0.0f, 0.0f, 5, 621.0f, 521.0f},
        {"nothing stored", 0, false, 0.0f, 0.0f, 1, 621.0f, 521.0f},
    };
    for (const auto& c : cases) {
        // The keys are removed before each case, so a value stored by the previous row cannot pass
        // for a default.
        for (const char* key : {"localAutoBattle", "localLeaderEquipSlotIdx", "localMoveDirection",
                                "localFieldPositionX", "localFieldPositionY"})
            store().deleteValueForKey(key);
        if (c.leader != 0) store().setIntegerForKey("localLeaderEquipSlotIdx", c.leader);
        if (c.position) {
            store().setFloatForKey("localFieldPositionX", c.x);
            store().setFloatForKey("localFieldPositionY", c.y);
        }
        // A scale other than 1 is set first so that the load can be seen to put it back to 1.
        user().setLocalFieldScale(0.5f);
        user().loadLocalData();
        EXPECT_EQ(user().getLocalLeaderEquip(), c.expectedLeader) << c.what;
        EXPECT_FLOAT_EQ(user().getLocalFieldPosition().x, c.expectedX) << c.what;
        EXPECT_FLOAT_EQ(user().getLocalFieldPosition().y, c.expectedY) << c.what;
        // These two keys were deleted and not written again, so the answers are the defaults: auto
        // battle on and direction -1.
        EXPECT_TRUE(user().getLocalAutoBattle()) << c.what;
        EXPECT_EQ(user().getLocalMoveDirection(), -1) << c.what;
        EXPECT_FLOAT_EQ(user().getLocalFieldScale(), 1.0f) << c.what;
    }
}

TEST_F(LoginLoadTest, DungeonFailCountsLoadForFiftyStagesAndSaveEveryEntry) {
    store().setIntegerForKey("dungeon_zuvuvor_3_fail", 4);
    store().setIntegerForKey("dungeon_zuvuvor_51_fail", 9);
    // Stage 60 exists only in memory. The load fills stages 1 to 50 and leaves this entry alone,
    // which makes 50 + 1 = 51 entries; the stored count for stage 51 is not read.
    user().zuvuvorDungeonFails[60] = 2;
    user().loadLocalData();
    EXPECT_EQ(user().zuvuvorDungeonFails.size(), 51u);
    EXPECT_EQ(user().zuvuvorDungeonFails.count(51), 0u);
    EXPECT_EQ(user().zuvuvorDungeonFails.at(3), 4);
    // A stage without a stored key still gets an entry, with the count 0.
    EXPECT_EQ(user().zuvuvorDungeonFails.at(50), 0);
    EXPECT_EQ(user().zuvuvorDungeonFails.at(60), 2);

    user().setDungeonZuvuvorFailCount(7, 3);
    // Setting a count changes memory only; the key appears with the save, which also writes stage
    // 60 although the load never reads that far.
    EXPECT_FALSE(store().hasKey("dungeon_zuvuvor_7_fail"));
    user().saveLocalData();
    EXPECT_EQ(store().getIntegerForKey("dungeon_zuvuvor_7_fail"), 3);
    EXPECT_EQ(store().getIntegerForKey("dungeon_zuvuvor_60_fail"), 2);
}

TEST_F(LoginLoadTest, DamageMetersSurviveASaveAndLoadTimeInSinglePrecision) {
    // Without a leader slot the save below would write nothing.
    user().setLocalLeaderEquip(1);
    user().setMeterIndex(2, 105);
    user().setMeterSendDamage(2, 1234.5);
    user().setMeterRecvDamage(2, 10.25);
    user().setMeterSendHeal(2, 7.0);
    user().setMeterRecvHeal(2, 3.5);
    // Planted so that the save has something to overwrite: the meter at position 4 is blank, and
    // its 0 replaces the 1.1.
    store().setDoubleForKey("meter_time_4", 1.1);
    user().setMeterTime(2, 1.5f);
    user().saveLocalData();
    EXPECT_DOUBLE_EQ(store().getDoubleForKey("meter_send_damage_2"), 1234.5);
    EXPECT_DOUBLE_EQ(store().getDoubleForKey("meter_time_4"), 0.0);

    // Planted again after the save, this time for the load to read. Blanking the meters and
    // dropping the store instance then make sure that memory cannot supply the values.
    store().setDoubleForKey("meter_time_4", 1.1);
    for (int position = 0; position < UserInfo::kMeterPositions; ++position) user().initMeterData(position);
    UserDefault::destroyInstance();
    user().loadLocalData();
    const UserInfo::MeterData& meter = user().getMeterData(2);
    EXPECT_EQ(meter.index, 105);
    EXPECT_DOUBLE_EQ(meter.sendDamage, 1234.5);
    EXPECT_DOUBLE_EQ(meter.recvDamage, 10.25);
    EXPECT_DOUBLE_EQ(meter.sendHeal, 7.0);
    EXPECT_DOUBLE_EQ(meter.recvHeal, 3.5);
    EXPECT_DOUBLE_EQ(meter.time, 1.5);
    // The time passes through a float on its way in, so 1.1 returns as the nearest float and no
    // longer equals the double 1.1. The 1.5 at position 2 is exact in both types and shows no
    // difference.
    EXPECT_EQ(user().getMeterData(4).time, static_cast<double>(1.1f));
    EXPECT_NE(user().getMeterData(4).time, 1.1);
}

TEST_F(LoginLoadTest, MeterPositionsOutsideTheTeamAreIgnored) {
    // These are the positions just outside either end of the range. Writing there must do nothing,
    // and reading must still give a blank record.
    for (const int position : {-1, 5}) {
        user().setMeterIndex(position, 9);
        user().setMeterTime(position, 2.0f);
        user().initMeterData(position);
        EXPECT_EQ(user().getMeterData(position).index, 0) << position;
    }
    // Makes sure that the ignored writes did not land in a valid position instead.
    for (int position = 0; position < UserInfo::kMeterPositions; ++position)
        EXPECT_EQ(user().getMeterData(position).index, 0) << position;
}

TEST_F(LoginLoadTest, ResetBeforeTheNextLoginSwitchesConversionOffAndSpeedsBack) {
    const std::vector<int> kinds = {1, 2, 101, 102, 103, 104, 105, 106};
    // The switches start as true, so a false found later must have been written by the reset.
    store().setBoolForKey("AUTO_CONVERSION", true);
    for (int kind : kinds) store().setBoolForKey(ZubUtils::format("AUTO_CONVERSION_%d", kind), true);
    store().setBoolForKey("OFFICE_END", true);
    for (const char* key : {"SPEED_FIELDTYPE_4", "SPEED_FIELDTYPE_20", "SPEED_FIELDTYPE_109", "SPEED_ARENA_2",
                            "SPEED_FIELDTYPE_TESTFIELD", "SPEED_FIELDTYPE_22", "SPEED_FIELDTYPE_117"})
        store().setIntegerForKey(key, 4);
    // Unlike the leader slot, these two lists are emptied in memory by the reset.
    user().newSummonCharacters = {5};
    user().newSummonZuvuvors = {6};
    user().setLocalLeaderEquip(3);

    user().initLocalData();

    EXPECT_TRUE(store().hasKey("AUTO_CONVERSION"));
    // Reading with true as the fallback would expose a key that was deleted instead of being set
    // to false.
    EXPECT_FALSE(store().getBoolForKey("AUTO_CONVERSION", true));
    for (int kind : kinds) {
        const std::string key = ZubUtils::format("AUTO_CONVERSION_%d", kind);
        EXPECT_TRUE(store().hasKey(key)) << key;
        EXPECT_FALSE(store().getBoolForKey(key, true)) << key;
    }
    EXPECT_FALSE(store().getBoolForKey("OFFICE_END", true));
    // These five speeds go from 4 to 2, while field types 22 and 117 keep their 4, so the reset
    // works on chosen keys and not on the whole prefix.
    for (const char* key : {"SPEED_FIELDTYPE_4", "SPEED_FIELDTYPE_20", "SPEED_FIELDTYPE_109", "SPEED_ARENA_2",
                            "SPEED_FIELDTYPE_TESTFIELD"})
        EXPECT_EQ(store().getIntegerForKey(key), 2) << key;
    EXPECT_EQ(store().getIntegerForKey("SPEED_FIELDTYPE_22"), 4);
    EXPECT_EQ(store().getIntegerForKey("SPEED_FIELDTYPE_117"), 4);
    EXPECT_TRUE(user().newSummonCharacters.empty());
    EXPECT_TRUE(user().newSummonZuvuvors.empty());
    // The choices in memory stay; only the device is reset.
    EXPECT_EQ(user().getLocalLeaderEquip(), 3);
}

}  // namespace
