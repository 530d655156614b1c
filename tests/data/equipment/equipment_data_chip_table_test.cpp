/*
 * Checks the data chip table, the table of chip summons and the rule for where a chip's bonus
 * applies. Loader kit tests cover the columns of both tables, and further tests cover a value of
 * the wrong type and a refresh that adds a summon. The last test needs no table: it sets one field
 * on a bare record and asks it directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_data_chip_gacha.h"
#include "data/equipment/info_equip_data_chip.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"

namespace {

using loader_test::Columns;

// Values are raw JSON text, so a string column has to bring its own quotes, as resource_idx does,
// while numbers go in bare.
Columns chipColumns(int index) {
    return {
        {"idx", std::to_string(index)},
        {"type_main", "2"},
        {"grade", "3"},
        {"passive_type", "104"},
        {"p_pvp1", "1"},
        {"effect_icon", "9"},
        {"passive_value", "0.05"},
        {"resource_idx", "\"chip_3\""},
        {"option_change_prob", "0.25"},
    };
}

// The single price can be chosen so that two summon rows can be told apart; the rest is the same
// in each.
Columns gachaColumns(int index, int priceOne = 100) {
    return {
        {"idx", std::to_string(index)},
        {"type", "1"},
        {"itemidx", "701"},
        {"1_price", std::to_string(priceOne)},
        {"10_price", "900"},
        {"1_discount", "50"},
        {"10_discount", "450"},
        {"1_discount_times", "2"},
        {"10_discount_times", "1"},
    };
}

class DataChipLoaderTest : public loader_kit::TableTest {
protected:
    // The fixture is bound to the chip table. Tests of the summon table name it in each loadRow()
    // call.
    DataChipLoaderTest() : TableTest("equipment_data_chip") {}

    EquipmentTables& tables = manager.equipment();
};

TEST_F(DataChipLoaderTest, LoaderKit) {
    loader_kit::checkTable<InfoEquipDataChip>({
        "equipment_data_chip",
        chipColumns(5),
        [](GameManager& m) { return m.equipment().GetInfoEquipDataChip(5); },
        [](const InfoEquipDataChip& record) {
            EXPECT_EQ(record.getIdx(), 5);
            EXPECT_EQ(record.getTypeMain(), 2);
            EXPECT_EQ(record.getGrade(), 3);
            EXPECT_EQ(record.getPassiveType(), 104);
            EXPECT_EQ(record.getPVP1(), 1);
            EXPECT_EQ(record.getEffectIcon(), 9);
            EXPECT_FLOAT_EQ(record.getPassiveValue(), 0.05f);
            EXPECT_EQ(record.getResourceIdx(), "chip_3");
            EXPECT_FLOAT_EQ(record.getOptionChangeProb(), 0.25f);
        },
    });
}

TEST_F(DataChipLoaderTest, SummonLoaderKit) {
    loader_kit::checkTable<InfoDataChipGacha>({
        "equipment_data_chip_summon",
        gachaColumns(2),
        [](GameManager& m) { return m.equipment().GetInfoDataChipGacha(2, false); },
        [](const InfoDataChipGacha& record) {
            EXPECT_EQ(record.getIdx(), 2);
            EXPECT_EQ(record.getType(), 1);
            EXPECT_EQ(record.getItemIdx(), 701);
            EXPECT_EQ(record.getPriceOne(), 100);
            EXPECT_EQ(record.getPriceTen(), 900);
            EXPECT_EQ(record.getEventPriceOne(), 50);
            EXPECT_EQ(record.getEventPriceTen(), 450);
            EXPECT_EQ(record.getEventCountOne(), 2);
            EXPECT_EQ(record.getEventCountTen(), 1);
        },
    });
}

TEST_F(DataChipLoaderTest, ANumberForTheResourceFailsTheRow) {
    // Replaces the quoted name with a bare 3. The number is not turned into text: the whole row is
    // refused, with a message that names the row, the column and the expected type, and no chip 5
    // is filed.
    expectRejected({{loader_test::rowJson(chipColumns(5), {{"resource_idx", "3"}}),
                     "[1][resource_idx] is Not String, version 9300"}});
    EXPECT_EQ(tables.GetInfoEquipDataChip(5), nullptr);
}

TEST_F(DataChipLoaderTest, RefreshOfANewSummonAppendsAndLeavesTheFirstAlone) {
    // The flag is false for a full load and true for a refresh, as with load().
    ASSERT_TRUE(
        loader_kit::loadRow("equipment_data_chip_summon", false, loader_test::rowJson(gachaColumns(1), {})));
    InfoDataChipGacha* first = tables.GetInfoDataChipGacha(1, false);
    ASSERT_TRUE(loader_kit::loadRow("equipment_data_chip_summon", true,
                                    loader_test::rowJson(gachaColumns(2, 300), {})));
    loader_kit::drain();
    // Index 2 is new, so it gets a second record. The first keeps its price of 100, and the
    // pointer taken before the refresh still reaches it.
    EXPECT_EQ(tables.dataChipGachaList.size(), 2u);
    EXPECT_EQ(first->getPriceOne(), 100);
    EXPECT_EQ(tables.GetInfoDataChipGacha(2, false)->getPriceOne(), 300);
    // An index no record has: the first record with fallback, else none.
    EXPECT_EQ(tables.GetInfoDataChipGacha(9, true), first);
    EXPECT_EQ(tables.GetInfoDataChipGacha(9, false), nullptr);
}

TEST(InfoEquipDataChipTest, WhereTheBonusApplies) {
    struct Case {
        int pvp1;
        bool inPvp;
        bool outsidePvp;
    };
    // 0 applies everywhere, 1 in PvP alone and 2 outside it alone. Values beyond these, here 3 and
    // -1, turn the bonus off in both places and do not count as 0.
    for (const Case& c : {Case{0, true, true}, Case{1, true, false}, Case{2, false, true},
                          Case{3, false, false}, Case{-1, false, false}}) {
        InfoEquipDataChip chip;
        chip.setPVP1(c.pvp1);
        EXPECT_EQ(chip.appliesIn(true), c.inPvp) << c.pvp1;
        EXPECT_EQ(chip.appliesIn(false), c.outsidePvp) << c.pvp1;
    }
}

}  // namespace
