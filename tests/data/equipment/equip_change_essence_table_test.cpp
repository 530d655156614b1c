/*
 * Checks that essence-change rows load into records found by main type and grade, and that a
 * refresh replaces the table as a whole. The loader kit test covers one row; the refresh test
 * sends a whole file twice through the fixture's own loadFile().
 */
#include <gtest/gtest.h>

#include <string>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_change_essence.h"
#include "data/game_manager.h"
#include "data/loader_kit.h"

namespace {

using loader_test::Columns;

// The result item is fixed at 510; tests vary the key and the count.
Columns essenceColumns(int typeMain, int grade, int count) {
    return {{"type_main", std::to_string(typeMain)},
            {"grade", std::to_string(grade)},
            {"idx", "510"},
            {"count", std::to_string(count)}};
}

class EquipChangeEssenceLoaderTest : public loader_kit::TableTest {
protected:
    EquipChangeEssenceLoaderTest() : TableTest("equip_change_essence") {}

    // The whole table file through the pipeline, as a full load or a refresh.
    bool loadFile(bool full, const std::string& rows) {
        JsonDocument document;
        document.Parse(rows.c_str());
        manager.SetFullLoad(full);
        // The result is kept, not returned at once, because the full-load mode must be switched
        // off and the queue drained whether or not the rows were accepted.
        const bool accepted = manager.LoadTableRows(table, document);
        manager.SetFullLoad(false);
        loader_kit::drain();
        return accepted;
    }

    EquipmentTables& tables = manager.equipment();
};

TEST_F(EquipChangeEssenceLoaderTest, LoaderKit) {
    loader_kit::checkTable<InfoEquipChangeEssence>({
        "equip_change_essence",
        essenceColumns(5, 2, 4),
        [](GameManager& m) { return m.equipment().GetInfoEquipChangeEssence(5, 2); },
        [](const InfoEquipChangeEssence& record) {
            EXPECT_EQ(record.getTypeMain(), 5);
            EXPECT_EQ(record.getGrade(), 2);
            EXPECT_EQ(record.getResultItemIdx(), 510);
            EXPECT_EQ(record.getResultItemCount(), 4);
        },
    });
}

// Every row is a new record, so a refresh starts the table over rather than hold each row twice.
TEST_F(EquipChangeEssenceLoaderTest, RefreshReplacesTheRowsAndTheLookupAnswersTheFirst) {
    const std::string file = "[" + loader_test::rowJson(essenceColumns(1, 1, 2), {}) + "," +
                             loader_test::rowJson(essenceColumns(1, 1, 7), {}) + "]";
    ASSERT_TRUE(loadFile(true, file));
    ASSERT_TRUE(loadFile(false, file));
    // Two loads of two rows leave 2 records, not 4. Both have the key (1, 1), and the lookup gives
    // the first, with count 2 and not 7.
    EXPECT_EQ(tables.equipChangeEssenceList.size(), 2u);
    EXPECT_EQ(tables.GetInfoEquipChangeEssence(1, 1)->getResultItemCount(), 2);
}

}  // namespace
