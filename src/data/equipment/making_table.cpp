/*
 * Turns rows of "making" into InfoMaking recipes kept in two lists of the equipment tables. The
 * making type picks the list twice, once to store a row and once to look for the recipe it
 * refreshes, and both places must use the same test or a refresh would search the wrong list.
 */
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_making.h"
#include "data/equipment/making_columns.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

// Item crafting (making types 1 to 4) and equipment crafting share the table; the row's making
// type chooses the list. A refresh finds a recipe by what it makes and its first material, as
// one product may have several recipes.
RecordTable<InfoMaking> makingTable() {
    return {
        .names = {"making"},
        .columns = withMakingColumns(sharedMakingColumns(),
                                     {
                                         requiredColumn<&InfoMaking::setMakingType>("idx"),
                                         requiredColumn<&InfoMaking::setSuccessRate>("m_per"),
                                         requiredColumn<&InfoMaking::setPriceType>("price_type"),
                                     }),
        .table = [](GameManager& manager, std::string_view,
                    std::int32_t makingType) -> RecordList<InfoMaking>& {
            EquipmentTables& tables = manager.equipment();
            // The number handed in is the row's "idx" column: a 3 selects the item list, a 5 the
            // equipment list.
            return InfoMaking::isItemMaking(makingType) ? tables.makingItemList : tables.makingEquipList;
        },
        .existingRow =
            [](GameManager& manager, std::string_view, const JsonRow& row) {
                // The search keys come from the raw row, before any setter has run for it.
                const int made = record_table_detail::intColumn(row, "e_idx");
                const int firstMaterial = record_table_detail::intColumn(row, "midx1");
                const RecordList<InfoMaking>& list =
                    InfoMaking::isItemMaking(record_table_detail::intColumn(row, "idx"))
                        ? manager.equipment().makingItemList
                        : manager.equipment().makingEquipList;
                // Product 50 made from first material 7 and product 50 made from 9 stay two
                // recipes; matching the product alone would merge them.
                return list.find([made, firstMaterial](const InfoMaking& recipe) {
                    return recipe.getResultIdx() == made && recipe.getMaterialIdx(1) == firstMaterial;
                });
            },
        .prepare = clearMakingExp,
        .emptyTable =
            [](GameManager& manager, std::string_view) {
                // One table fills both lists, so both are emptied; clearing one would leave old
                // recipes in the other.
                manager.equipment().makingItemList.clearOnLoadingThread();
                manager.equipment().makingEquipList.clearOnLoadingThread();
            },
    };
}

}  // namespace

GAME_TABLE(making_table) { registerTable(registry, makingTable()); }
