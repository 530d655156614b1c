/*
 * Turns a row of the equipment table into an InfoEquip record, by way of an EquipRow that the
 * column list fills and the store step unpacks into one setter call. setDataEquip supplies the
 * list, the update flag and a lookup by idx.
 */
#include <string>

#include "data/game_manager.h"
#include "data/loading/table_loader.h"
#include "data/loading/truncated_int.h"
#include "data/records/info_equip.h"

namespace {

struct EquipRow {
    int idx = 0;
    int mainType = 0;
    int subType = 0;
    int resourceIdx = 0;
    std::string name;
    int grade = 0;
    // Read as a float and converted to int only when stored, as are pt1 and pt2.
    float statStartGrade = 0.0f;
    float value = 0.0f;
    float sv1 = 0.0f;
    float sv2 = 0.0f;
    float sv3 = 0.0f;
    float sv4 = 0.0f;
    float pt1 = 0.0f;
    float pt2 = 0.0f;
    float pv1 = 0.0f;
    float pv2 = 0.0f;
    float pv1g7 = 0.0f;
    float pv1g8 = 0.0f;
    float pv1g9 = 0.0f;
    float pv1g10 = 0.0f;
    float pv2g7 = 0.0f;
    float pv2g8 = 0.0f;
    float pv2g9 = 0.0f;
    float pv2g10 = 0.0f;
    int material = 0;
};

// The two rules differ on null: a null "pt1" reads as 0 and the row goes on, whereas a null "sv1"
// fails it. Leaving either column out fails the row, so a table must write the unused ones as
// null.
const TableLoader<EquipRow, InfoEquip> kEquipLoader{
    .columns =
        {
            requiredColumn<&EquipRow::idx>("idx"),
            requiredColumn<&EquipRow::mainType>("type_main"),
            requiredColumn<&EquipRow::subType>("type_sub"),
            requiredColumn<&EquipRow::resourceIdx>("resource_idx"),
            requiredColumn<&EquipRow::name>("name"),
            requiredColumn<&EquipRow::grade>("grade"),
            requiredColumn<&EquipRow::statStartGrade>("st_level"),
            requiredColumn<&EquipRow::value>("value"),
            requiredColumn<&EquipRow::sv1>("sv1"),
            requiredColumn<&EquipRow::sv2>("sv2"),
            requiredColumn<&EquipRow::sv3>("sv3"),
            requiredColumn<&EquipRow::sv4>("sv4"),
            nullableColumn<&EquipRow::pt1>("pt1"),
            nullableColumn<&EquipRow::pt2>("pt2"),
            nullableColumn<&EquipRow::pv1>("pv1"),
            nullableColumn<&EquipRow::pv2>("pv2"),
            nullableColumn<&EquipRow::pv1g7>("pv1_7"),
            nullableColumn<&EquipRow::pv1g8>("pv1_8"),
            nullableColumn<&EquipRow::pv1g9>("pv1_9"),
            nullableColumn<&EquipRow::pv1g10>("pv1_10"),
            nullableColumn<&EquipRow::pv2g7>("pv2_7"),
            nullableColumn<&EquipRow::pv2g8>("pv2_8"),
            nullableColumn<&EquipRow::pv2g9>("pv2_9"),
            nullableColumn<&EquipRow::pv2g10>("pv2_10"),
            requiredColumn<&EquipRow::material>("material"),
        },
    .store =
        [](InfoEquip& record, const EquipRow& row) {
            // The order departs from the struct's: value goes before statStartGrade, and each pt
            // is followed by its own pv. The braced groups run from sv1 to sv4 and from the _7 to
            // the _10 columns, so their positions carry the meaning.
            record.setEquipData(row.idx, row.mainType, row.subType, row.resourceIdx, row.name, row.grade,
                                row.value, truncatedInt(row.statStartGrade),
                                {row.sv1, row.sv2, row.sv3, row.sv4}, truncatedInt(row.pt1), row.pv1,
                                truncatedInt(row.pt2), row.pv2, {row.pv1g7, row.pv1g8, row.pv1g9, row.pv1g10},
                                {row.pv2g7, row.pv2g8, row.pv2g9, row.pv2g10}, row.material);
        },
};

}  // namespace

bool GameManager::setDataEquip(bool update, const JsonRow& row) {
    return kEquipLoader.load(equipList, update, row,
                             [this](const EquipRow& values) { return GetEquip(values.idx); });
}
