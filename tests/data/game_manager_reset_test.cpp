/*
 * Loads a few rows straight into the shared game manager, without the loading pipeline, and checks
 * what InitAllData removes and what it leaves. The grade table and the settings serve as samples,
 * and the price doubles as the setting value, so each load can be told from the one before.
 * Because the manager is shared by the process, every test resets it at both ends.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "data/records/info_equip_grade.h"

namespace {

// Only the grade and the price vary; the price tells which load a record came from.
std::string gradeRow(int grade, int price) {
    return R"({"grade": )" + std::to_string(grade) + R"(, "r_order_count": 1, "r_gold": 1, "rare_scroll": 1,
        "rare_scroll2": 1, "option_scroll": 1, "price": )" +
           std::to_string(price) + R"(, "d_core_item_count": 1, "d_sub_item_count1": 1,
        "d_sub_item_grade1": 1, "d_sub_item_count2": 1, "d_sub_item_grade2": 1,
        "d_equip_material_box_count": 1, "d_relic_material_box_count": 1, "d_equip_ticket": 1,
        "d_relic_ticket": 1})";
}

class TableResetTest : public ::testing::Test {
protected:
    void SetUp() override { GameManager::InitAllData(); }
    // Leaves nothing behind for tests of other fixtures in the same process.
    void TearDown() override { GameManager::InitAllData(); }

    // What a full load does with these tables: reset, then every row in update-free mode.
    void fullLoad(int price) {
        GameManager::InitAllData();
        for (int grade = 1; grade <= 3; ++grade) {
            // A failed ASSERT ends only this helper; the calling test would still go on to its own
            // checks.
            ASSERT_TRUE(load([&](const JsonRow& row) { return manager.LoadTableRow("equipment_grade", false, row); },
                             gradeRow(grade, price)));
        }
        ASSERT_TRUE(load([&](const JsonRow& row) { return manager.LoadTableRow("setting", false, row); },
                         R"({"idx": "damage_limit", "value": )" + std::to_string(price) + "}"));
    }

    template <class Loader>
    static bool load(Loader loader, const std::string& json) {
        // The document is local, so the row is valid only while the loader runs.
        JsonDocument row;
        row.Parse(json.c_str());
        EXPECT_FALSE(row.HasParseError()) << json;
        return loader(row);
    }

    std::vector<int> prices() const {
        std::vector<int> all;
        for (const InfoEquipGrade* record : manager.equipment().GetEquipGrade().records())
            all.push_back(record->getPrice());
        return all;
    }

    GameManager& manager = GameManager::getInstance();
};

TEST_F(TableResetTest, SecondFullLoadLeavesOnlyItsOwnRecords) {
    fullLoad(100);
    fullLoad(200);
    // Three prices of 200 rule out both leftovers of the first load and doubled records.
    EXPECT_EQ(prices(), (std::vector<int>{200, 200, 200}));
    EXPECT_EQ(GameManager::GetSettingValue(E_SETTING::DAMAGE_LIMIT), 200.0f);
}

TEST_F(TableResetTest, ResetEmptiesTablesAndZeroesEverySetting) {
    fullLoad(100);
    // Other tests in this process may have entered unlisted keys; the reset must keep them all.
    const std::size_t keysBefore = manager.getSettingKeyMap().size();
    // Both slots get a value other than zero, so the loop below would notice a reset that missed
    // them.
    GameManager::SetSettingValue(E_SETTING::UNLISTED, 4.0f);
    GameManager::SetSettingValue(E_SETTING::SERVER_OPEN_DEDOVIZ, 5.0f);

    GameManager::InitAllData();
    EXPECT_EQ(manager.equipment().GetEquipGrade(1, true), nullptr);
    EXPECT_EQ(manager.equipment().GetEquipGradeMax(), 0);
    for (int number = 0; number < kSettingSlotCount; ++number) {
        EXPECT_EQ(GameManager::GetSettingValue(static_cast<E_SETTING>(number)), 0.0f) << number;
    }
    // The key map outlives the reset.
    EXPECT_EQ(manager.getSettingKeyMap().size(), keysBefore);
    // Slot 0 belongs to unlisted keys and has no listed key of its own, hence one key fewer than
    // there are slots.
    EXPECT_GE(keysBefore, static_cast<std::size_t>(kSettingSlotCount - 1));
}

TEST_F(TableResetTest, RetainedRecordSurvivesDetached) {
    fullLoad(100);
    InfoEquipGrade* kept = manager.equipment().GetEquipGrade(2, false);
    // Takes a reference of its own, without which the reset could destroy the record while the
    // test still reads it.
    kept->retain();

    GameManager::InitAllData();
    EXPECT_EQ(kept->getPrice(), 100);
    // The table has given up its reference and only the one taken above is left. The release below
    // drops it, so the pointer must not be used after that.
    EXPECT_EQ(kept->getReferenceCount(), 1u);
    EXPECT_EQ(manager.equipment().GetEquipGrade(2, false), nullptr);
    kept->release();
}

}  // namespace
