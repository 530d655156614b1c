/*
 * Checks the numbers a piece works out from its table row: sell price, option values, scaled
 * stats, power and their text, and also copying, reloading, sorting and core types. Most tests
 * build one full row, replace a few columns, load it and question the record the table then holds;
 * others copy that record to get a player's piece. Grade, rare and reinforce levels are set on the
 * piece, while the increments come from global settings that the fixture puts back to 0
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/equipment/equipment_rows.h"
#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"
#include "data/records/info_equip.h"

namespace {

using loader_test::Columns;

// Values are pieces of JSON text, so a string has to bring its own quotes. "type_main" stays 1
// even for accessories and relics; in these tests "type_sub" alone tells them apart. The numbers
// differ from column to column so that a result shows where it was read. The 0 in "pv1_8" and the
// -1 in "pv2_7" are there for grades that have no option value of their own.
Columns pieceColumns(int index, int grade, int subType) {
    return {
        {"idx", std::to_string(index)},
        {"type_main", "1"},
        {"type_sub", std::to_string(subType)},
        {"resource_idx", "1"},
        {"name", "\"equip_name\""},
        {"grade", std::to_string(grade)},
        {"st_level", "1"},
        {"value", "100"},
        {"sv1", "10"},
        {"sv2", "20"},
        {"sv3", "30"},
        {"sv4", "40"},
        {"pt1", "101"},
        {"pt2", "102"},
        {"pv1", "0.1"},
        {"pv2", "0.2"},
        {"pv1_7", "0.3"},
        {"pv1_8", "0"},
        {"pv1_9", "0.5"},
        {"pv1_10", "0.6"},
        {"pv2_7", "-1"},
        {"pv2_8", "0.8"},
        {"pv2_9", "0.9"},
        {"pv2_10", "1.0"},
        {"material", "1"},
    };
}

class InfoEquipValuesTest : public loader_kit::TableTest {
protected:
    InfoEquipValuesTest() : TableTest("equipment") {}

    void TearDown() override {
        // A test may have registered a lookup that refers to its own local piece. That piece is
        // gone by now, so the lookup is dropped first.
        tables.SetOwnedPieces({});
        for (E_SETTING setting : touched) GameManager::SetSettingValue(setting, 0.0f);
        TableTest::TearDown();
    }

    // Remembers what was changed so that TearDown can reset it. Setting the same one twice just
    // resets it twice.
    void setting(E_SETTING which, float value) {
        GameManager::SetSettingValue(which, value);
        touched.push_back(which);
    }

    // Returns the record held by the table, not a copy: setters on it change the table's own data,
    // and the test does not release it. The columns in changes replace those of the same name.
    // EXPECT is used because ASSERT cannot return from a function that has a result.
    InfoEquip* loadPiece(int index, int grade, int subType = 1, const Columns& changes = {}) {
        EXPECT_TRUE(load(false, loader_test::rowJson(pieceColumns(index, grade, subType), changes)));
        return tables.GetEquip(index);
    }

    EquipmentTables& tables = manager.equipment();
    std::vector<E_SETTING> touched;
};

TEST_F(InfoEquipValuesTest, SellPriceIsGradePriceRaisedByTheReinforceFactorTruncated) {
    InfoEquip* piece = loadPiece(1, 3);
    EXPECT_EQ(piece->getSellPrice(), 0) << "no grade or reinforce rows";
    ASSERT_TRUE(loader_kit::loadRow("equipment_grade", false, equipment_rows::grade(1, 100)));
    ASSERT_TRUE(loader_kit::loadRow("equipment_grade", false, equipment_rows::grade(3, 333)));
    ASSERT_TRUE(loader_kit::loadRow("equipment_reinforce", false, equipment_rows::reinforce(0, "0")));
    ASSERT_TRUE(loader_kit::loadRow("equipment_reinforce", false, equipment_rows::reinforce(1, "0.1")));
    // The last reinforce row, which also serves levels beyond 2: grade 3 at level 8 gives 333 +
    // 166.5 = 499.5, cut to 499.
    ASSERT_TRUE(loader_kit::loadRow("equipment_reinforce", false, equipment_rows::reinforce(2, "0.5")));
    struct Case {
        int grade;
        int reinforce;
        int price;
    };
    // 333 + 33.3 = 366.3; a missing grade or level falls back to the last row.
    for (const Case& c :
         {Case{3, 0, 333}, Case{3, 1, 366}, Case{1, 2, 150}, Case{9, 1, 366}, Case{3, 8, 499}}) {
        SCOPED_TRACE(c.grade * 100 + c.reinforce);
        piece->setGrade(c.grade);
        piece->setReinforceLevel(c.reinforce);
        EXPECT_EQ(piece->getSellPrice(), c.price);
    }
}

TEST_F(InfoEquipValuesTest, OptionValuesOfTableSlotsFollowTheGradeFromSeven) {
    InfoEquip* piece = loadPiece(1, 12);
    struct Case {
        int slot;
        int grade;
        float value;
    };
    // Grade 8 of slot 0 holds 0 and grade 7 of slot 1 holds -1, so both fall back to the base
    // values 0.1 and 0.2. Grades above 10 use the value of 10, and grade 0 stands for the piece's
    // own grade, here 12. Slots that are empty or out of range give 0.
    const Case cases[] = {
        {0, 6, 0.1f}, {0, 7, 0.3f}, {0, 8, 0.1f},  {0, 10, 0.6f}, {0, 12, 0.6f}, {0, 0, 0.6f},
        {1, 7, 0.2f}, {1, 9, 0.9f}, {1, 15, 1.0f}, {2, 12, 0.0f}, {6, 12, 0.0f}, {-1, 7, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(piece->getOptionValue(c.slot, c.grade), c.value) << c.slot << " at " << c.grade;
    }
    // Kind 102 sits in slot 1, so its value at grade 9 is that of "pv2_9". A kind the piece does
    // not have gives 0.
    EXPECT_FLOAT_EQ(piece->getOptionValueOfKind(102, 9), 0.9f);
    EXPECT_FLOAT_EQ(piece->getOptionValueOfKind(7, 9), 0.0f);
}

TEST_F(InfoEquipValuesTest, AnAddedOptionInATableSlotKeepsItsOwnValue) {
    // Both table slots are emptied, but "pv1_9" still holds 0.5. The added option must return its
    // own 0.05 and not that column.
    InfoEquip* piece = loadPiece(1, 9, 1, {{"pt1", "0"}, {"pv1", "0"}, {"pt2", "0"}, {"pv2", "0"}});
    InfoEquip owned(piece);
    owned.addOption(1, 101, 0.0f);  // no value: ignored
    owned.addOption(1, 101, 0.05f);
    EXPECT_EQ(owned.getOptionMark(0), 1);
    EXPECT_FLOAT_EQ(owned.getOptionValue(0, 9), 0.05f);
    // Mark 1 already sits in slot 0, so marks 2 to 6 fill slots 1 to 5 and mark 7 is dropped.
    for (int mark = 2; mark <= 7; ++mark) owned.addOption(mark, 100 + mark, 0.01f * mark);
    EXPECT_EQ(owned.getOptionMark(5), 6);
    EXPECT_EQ(owned.getOptionKind(5), 106) << "the seventh option finds no slot";
    EXPECT_FLOAT_EQ(owned.getOptionValueOfKind(107, 0), 0.0f);
    EXPECT_TRUE(owned.isAddOption());
    EXPECT_FALSE(InfoEquip(piece).isAddOption());
}

TEST_F(InfoEquipValuesTest, RefreshKeepsAnOwnedPiecesGradeAndTheOptionsTheServerAdded) {
    // Slot 0 starts empty and slot 1 is filled by the table, so the added options go to slots 0
    // and 2, one on each side of it.
    InfoEquip* record = loadPiece(1, 1, 1, {{"pt1", "0"}, {"pv1", "0"}});
    InfoEquip owned(record);
    owned.setGrade(9);
    owned.addOption(1, 120, 0.07f);  // slot 0, which the table leaves empty
    owned.addOption(2, 121, 0.08f);  // slot 2
    // The owned piece is not in the table, so the reload reaches it through this lookup by index.
    tables.SetOwnedPieces([&owned](int index) {
        return index == 1 ? std::vector<InfoEquip*>{&owned} : std::vector<InfoEquip*>{};
    });

    // The new row now fills slot 0 too. The table's record takes kind 101 there, but the owned
    // piece keeps its added 120 with 0.07, and its grade stays 9 although the row says 1.
    ASSERT_TRUE(
        load(true, loader_test::rowJson(pieceColumns(1, 1, 1),
                                        {{"pt1", "101"}, {"pv1", "0.4"}, {"pv2", "0.25"}, {"value", "7"}})));
    EXPECT_EQ(owned.getGrade(), 9);
    EXPECT_FLOAT_EQ(owned.getMainValueBase(), 7.0f);
    EXPECT_EQ(owned.getOptionKind(0), 120);
    EXPECT_FLOAT_EQ(owned.getOptionSlotValue(0), 0.07f);
    EXPECT_FLOAT_EQ(owned.getOptionSlotValue(1), 0.25f) << "a table slot takes the new value";
    EXPECT_EQ(owned.getOptionKind(2), 121);
    EXPECT_EQ(record->getOptionKind(0), 101);
}

TEST_F(InfoEquipValuesTest, CopyOfAPieceStartsUnownedAndUnworn) {
    InfoEquip* record = loadPiece(4, 6, 7);
    // The record gets an owner's values first, so that the zeros in the copy prove a reset and not
    // just untouched defaults.
    record->setUniqueId(55);
    record->setWearer(3);
    record->setLock(true);
    record->setStorage(true);
    record->setSocket(R"({"socket1": 12, "socket2": 1})");
    record->setCoreType(EQUIP_CORE::MATERIAL);
    // What describes the piece is copied, including sockets and core type; what ties it to a
    // player, such as unique id, wearer, lock and storage, starts empty.
    const InfoEquip copy(record);
    EXPECT_EQ(copy.getIndex(), 4);
    EXPECT_EQ(copy.getGrade(), 6);
    EXPECT_EQ(copy.getSubType(), 7);
    EXPECT_EQ(copy.getSocket1(), 12);
    EXPECT_EQ(copy.getCoreType(), EQUIP_CORE::MATERIAL);
    EXPECT_EQ(copy.getOptionGradeValues(1), record->getOptionGradeValues(1));
    EXPECT_EQ(copy.getUniqueId(), 0u);
    EXPECT_EQ(copy.getWearer(), 0);
    EXPECT_FALSE(copy.getLock());
    EXPECT_FALSE(copy.getStorage());
    EXPECT_FALSE(copy.getCanTransMaterial());
}

TEST(InfoEquipSocketTest, SocketsReadFromAJsonObjectText) {
    struct Case {
        const char* json;
        int socket1;
        int socket2;
    };
    for (const Case& c :
         {Case{R"({"socket1": 12, "socket2": 30})", 12, 30}, Case{R"({"socket2": 5})", 0, 5}, Case{"", 0, 0},
          Case{"{broken", 0, 0}, Case{"[1, 2]", 0, 0}, Case{R"({"socket1": "12", "socket2": 1.5})", 0, 0}}) {
        InfoEquip piece;
        // Filled with 9 first, so that a text that cannot be read has to clear the sockets and not
        // leave the old values. Each socket is read by itself: a missing one, a string or a
        // fraction gives 0.
        piece.setSocket(R"({"socket1": 9, "socket2": 9})");
        piece.setSocket(c.json);
        EXPECT_EQ(piece.getSocket1(), c.socket1) << c.json;
        EXPECT_EQ(piece.getSocket2(), c.socket2) << c.json;
    }
}

TEST_F(InfoEquipValuesTest, StatsScaleByGradeRareAndReinforce) {
    setting(E_SETTING::EQUIPMENT_GRADE_INCREMENT9, 0.5f);
    setting(E_SETTING::EQUIP_RARE_INCREMENT2, 1.0f);
    setting(E_SETTING::EQUIP_REINFORCE_INCREMENT, 0.1f);
    setting(E_SETTING::RELIC_GRADE_INCREMENT12, 2.0f);
    InfoEquip* piece = loadPiece(1, 9);
    piece->setRareLevel(2);
    piece->setReinforceLevel(5);
    InfoEquip* locked = loadPiece(2, 9, 1, {{"st_level", "0"}});
    InfoEquip* relic = loadPiece(3, 11, 13, {{"st_level", "12"}});
    using Next = InfoEquip::NextValueType;
    // A next-value type replaces one of the three levels with the given value and leaves the other
    // two as the piece has them.
    struct Case {
        const InfoEquip* piece;
        int stat;
        Next type;
        int value;
        float result;
    };
    // The factors are multiplied: stat 1 is 10 * (1 + 0.5) * (1 + 1.0) * (1 + 5 * 0.1) = 45.
    // Asking for grade 8 or rare level 1 drops that factor to 1, since no increment is set for
    // them. Stats run from 1 to 4, so 0 and 5 give 0.
    const Case cases[] = {
        {piece, 1, Next::CURRENT, 0, 10.0f * 1.5f * 2.0f * 1.5f},
        {piece, 4, Next::GRADE, 8, 40.0f * 1.0f * 2.0f * 1.5f},
        {piece, 2, Next::REINFORCE, 0, 20.0f * 1.5f * 2.0f},
        {piece, 2, Next::RARE, 1, 20.0f * 1.5f * 1.5f},
        {piece, 5, Next::CURRENT, 0, 0.0f},
        {piece, 0, Next::CURRENT, 0, 0.0f},
        {locked, 1, Next::CURRENT, 0, 0.0f},  // "st_level" 0: the stats never start
        {relic, 1, Next::CURRENT, 0, 10.0f},  // a relic's first grade counts its stats anyway
        {relic, 1, Next::GRADE, 12, 0.0f},    // still below its start grade
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.piece->getStatValue(c.stat, c.type, c.value), c.result)
            << c.piece->getIndex() << " stat " << c.stat << " with " << c.value;
    }
    EXPECT_FLOAT_EQ(piece->getMainValue(Next::CURRENT, 0), 100.0f * 1.5f * 2.0f * 1.5f);
    EXPECT_FLOAT_EQ(relic->getMainValue(Next::CURRENT, 0), 100.0f);
    // A start grade of 0 in the row is turned into 1000, far above the grades used here, so a
    // plain comparison of grades keeps the stats off.
    EXPECT_EQ(locked->getStatStartGrade(), 1000);
    EXPECT_FLOAT_EQ(locked->getStatData(1), 0.0f);
}

TEST_F(InfoEquipValuesTest, AccessoriesAddTheStatOfTheClassToTheirPower) {
    InfoEquip* accessory = loadPiece(1, 1, 11);
    InfoEquip* weapon = loadPiece(2, 1, 1);
    struct Case {
        int heroClass;
        float point;
    };
    // The main value of 100 is raised by 500, 1000, 1000, 1500 and 1500 for classes 1 to 5, equal
    // to 50 times the stats 10, 20, 20, 30 and 30. A weapon stays at 100 for each class.
    for (const Case& c : {Case{1, 100.0f + 500.0f}, Case{2, 100.0f + 1000.0f}, Case{3, 1100.0f},
                          Case{4, 1600.0f}, Case{5, 1600.0f}}) {
        EXPECT_FLOAT_EQ(accessory->getPoint(c.heroClass), c.point) << c.heroClass;
        EXPECT_FLOAT_EQ(weapon->getPoint(c.heroClass), 100.0f);
    }
    EXPECT_TRUE(InfoEquip::sortPointDealer(accessory, weapon));
    EXPECT_FALSE(InfoEquip::sortPointDealer(weapon, accessory));
}

TEST_F(InfoEquipValuesTest, StatTextShowsAValueOrARange) {
    InfoEquip* weapon = loadPiece(1, 1, 1);
    InfoEquip* relic = loadPiece(2, 11, 14);
    struct Case {
        const InfoEquip* piece;
        float low;
        float high;
        const char* text;
    };
    // A high value of 0 means a single number, and a negative low one gives an empty text. Weapons
    // cut off the fraction, 7.5 becoming 7, while relics show a percentage with two decimals,
    // 0.125 becoming 12.50%.
    for (const Case& c : {Case{weapon, 12.9f, 0.0f, "ATK 12"}, Case{weapon, 3.0f, 7.5f, "ATK 3 ~ 7"},
                          Case{weapon, -1.0f, 5.0f, ""}, Case{relic, 0.125f, 0.0f, "ATK 12.50%"},
                          Case{relic, 0.01f, 0.02f, "ATK 1.00% ~ 2.00%"}}) {
        EXPECT_EQ(c.piece->getStatValueString("ATK ", c.low, c.high), c.text);
    }
}

TEST_F(InfoEquipValuesTest, ListOrdersPutNewPiecesFirst) {
    const auto set = [](InfoEquip& piece, bool isNew, int grade, int reinforce, int index, int rare) {
        piece.setNew(isNew);
        piece.setGrade(grade);
        piece.setReinforceLevel(reinforce);
        piece.setIndex(index);
        piece.setRareLevel(rare);
    };
    // Each pair isolates one rule. fresh has the highest numbers and still leads in both orders.
    // lowReinforce goes before low in sortDown despite its higher index and rare level, so
    // reinforce is compared before those. lowRare differs from lowReinforce in rare level alone.
    InfoEquip fresh, low, lowReinforce, lowRare;
    set(fresh, true, 9, 9, 9, 9);
    set(low, false, 1, 5, 5, 5);
    set(lowReinforce, false, 1, 2, 9, 9);
    set(lowRare, false, 1, 2, 9, 1);
    EXPECT_TRUE(InfoEquip::sortDown(&fresh, &low));
    EXPECT_TRUE(InfoEquip::sortUp(&fresh, &low));
    EXPECT_TRUE(InfoEquip::sortDown(&lowReinforce, &low));
    EXPECT_TRUE(InfoEquip::sortUp(&low, &lowReinforce));
    EXPECT_TRUE(InfoEquip::sortDown(&lowRare, &lowReinforce));
    // A piece must not go before itself, or the comparison could not be used with std::sort.
    EXPECT_FALSE(InfoEquip::sortDown(&lowRare, &lowRare));
}

TEST_F(InfoEquipValuesTest, CoreTypeFromTheLoadedCraftingRecipes) {
    // 1020501 (grade 5) is made from 1050401 (grade 4); 1030301 (grade 3) starts a recipe too.
    InfoEquip* five = loadPiece(1020501, 5);
    InfoEquip* four = loadPiece(1050401, 4);
    InfoEquip* three = loadPiece(1030301, 3);
    InfoEquip* none = loadPiece(1010101, 1);
    // Makes the grade 5 piece a first material. The grade 4 piece depends on this recipe too, as
    // it is high only because what it makes is itself used further.
    ASSERT_TRUE(loader_kit::loadRow("making", false, equipment_rows::making(5, 1120501, 1020501)));
    ASSERT_TRUE(loader_kit::loadRow("making", false, equipment_rows::making(5, 1020501, 1050401)));
    ASSERT_TRUE(loader_kit::loadRow("making", false, equipment_rows::making(6, 1040201, 1030301)));
    ASSERT_TRUE(loader_kit::loadRow("making", false,
                                    equipment_rows::making(2, 601, 1010101)));  // item crafting counts not
    struct Case {
        InfoEquip* piece;
        EQUIP_CORE core;
    };
    for (const Case& c : {Case{five, EQUIP_CORE::HIGH_MATERIAL}, Case{four, EQUIP_CORE::HIGH_MATERIAL},
                          Case{three, EQUIP_CORE::MATERIAL}, Case{none, EQUIP_CORE::NONE}}) {
        // Without arguments the recipes come from the loaded table, so the rows must be in place
        // before this call.
        c.piece->checkCoreItemType();
        EXPECT_EQ(c.piece->getCoreType(), c.core) << c.piece->getIndex();
        EXPECT_EQ(c.piece->isCoreItem(), c.core != EQUIP_CORE::NONE);
    }
    // The types were stored on the table's own records, so the lookup finds the grade 5 and the
    // grade 4 piece.
    EXPECT_EQ(tables.GetEquipByCoreType(EQUIP_CORE::HIGH_MATERIAL).size(), 2u);
    five->setGrade(6);
    // Gives the first material of the recipe that makes the piece, or -1 when no recipe makes it,
    // as with the grade 4 piece.
    EXPECT_EQ(five->getCoreItemIdx(), 1050401);
    EXPECT_EQ(four->getCoreItemIdx(), -1);
}

}  // namespace
