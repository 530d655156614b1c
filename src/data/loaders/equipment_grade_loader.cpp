/*
 * Turns a row of the equipment grade table into an InfoEquipGrade record. The column list fills an
 * EquipGradeRow from the JSON row, and the store step passes that row to the record in a single
 * setter call. setDataEquipGrade gives the loader the list, the update flag and a lookup by grade.
 */
#include "data/game_manager.h"
#include "data/loading/table_loader.h"
#include "data/loading/truncated_int.h"
#include "data/records/info_equip_grade.h"

namespace {

// A field's type decides which JSON kind its column accepts, so the float fields must stay float
// even though the record takes them as int.
struct EquipGradeRow {
    int grade = 0;
    float reinforceItemCount = 0.0f;
    float reinforceGold = 0.0f;
    float rareScrollCount = 0.0f;
    int rareScroll2Count = 0;
    float optionScrollCount = 0.0f;
    float price = 0.0f;
    int dismantleCoreItemCount = 0;
    int dismantlePieceCount1 = 0;
    int dismantlePieceGrade1 = 0;
    int dismantlePieceCount2 = 0;
    int dismantlePieceGrade2 = 0;
    int equipMaterialBoxCount = 0;
    int relicMaterialBoxCount = 0;
    int equipTicketCount = 0;
    int relicTicketCount = 0;
    // Stays 0 when the row's column is absent, null or of another kind, since this one and the
    // grade below are bound as optional.
    int dismantlePieceCount3 = 0;
    int dismantlePieceGrade3 = 0;
};

// A required column that is absent or null fails the row; the optional pair at the end cannot.
const TableLoader<EquipGradeRow, InfoEquipGrade> kEquipGradeLoader{
    .columns =
        {
            requiredColumn<&EquipGradeRow::grade>("grade"),
            requiredColumn<&EquipGradeRow::reinforceItemCount>("r_order_count"),
            requiredColumn<&EquipGradeRow::reinforceGold>("r_gold"),
            requiredColumn<&EquipGradeRow::rareScrollCount>("rare_scroll"),
            requiredColumn<&EquipGradeRow::rareScroll2Count>("rare_scroll2"),
            requiredColumn<&EquipGradeRow::optionScrollCount>("option_scroll"),
            requiredColumn<&EquipGradeRow::price>("price"),
            requiredColumn<&EquipGradeRow::dismantleCoreItemCount>("d_core_item_count"),
            requiredColumn<&EquipGradeRow::dismantlePieceCount1>("d_sub_item_count1"),
            requiredColumn<&EquipGradeRow::dismantlePieceGrade1>("d_sub_item_grade1"),
            requiredColumn<&EquipGradeRow::dismantlePieceCount2>("d_sub_item_count2"),
            requiredColumn<&EquipGradeRow::dismantlePieceGrade2>("d_sub_item_grade2"),
            requiredColumn<&EquipGradeRow::equipMaterialBoxCount>("d_equip_material_box_count"),
            requiredColumn<&EquipGradeRow::relicMaterialBoxCount>("d_relic_material_box_count"),
            requiredColumn<&EquipGradeRow::equipTicketCount>("d_equip_ticket"),
            requiredColumn<&EquipGradeRow::relicTicketCount>("d_relic_ticket"),
            optionalColumn<&EquipGradeRow::dismantlePieceCount3>("d_sub_item_count3"),
            optionalColumn<&EquipGradeRow::dismantlePieceGrade3>("d_sub_item_grade3"),
        },
    .store =
        [](InfoEquipGrade& record, const EquipGradeRow& row) {
            // The arguments go by position, and their order is not the struct's: the box and
            // ticket counts come between the first dismantle piece and the second. Nearly all are
            // plain ints, so a swapped pair would still compile.
            record.setEquipGradeData(
                row.grade, truncatedInt(row.reinforceItemCount), truncatedInt(row.reinforceGold),
                truncatedInt(row.rareScrollCount), row.rareScroll2Count, truncatedInt(row.optionScrollCount),
                truncatedInt(row.price), row.dismantleCoreItemCount, row.dismantlePieceCount1,
                row.dismantlePieceGrade1, row.equipMaterialBoxCount, row.relicMaterialBoxCount,
                row.equipTicketCount, row.relicTicketCount, row.dismantlePieceCount2,
                row.dismantlePieceGrade2, row.dismantlePieceCount3, row.dismantlePieceGrade3);
        },
};

}  // namespace

bool GameManager::setDataEquipGrade(bool update, const JsonRow& row) {
    // The lookup uses the grade alone, so the grade serves as the key of a row here.
    return kEquipGradeLoader.load(equipGradeList, update, row, [this](const EquipGradeRow& values) {
        return GetEquipGrade(values.grade, false);
    });
}
