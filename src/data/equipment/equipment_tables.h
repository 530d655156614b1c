#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "data/tables/record_list.h"
#include "data/tables/table_set.h"

class InfoEquip;
class InfoEquipGrade;

// The equipment family's tables and lookups, reached as GameManager::getInstance().equipment().
class EquipmentTables {
public:
    // The player's owned pieces of an equipment index, which a refresh of "equipment" rewrites with
    // their table record. Main thread.
    using OwnedPieces = std::function<std::vector<InfoEquip*>(int index)>;

    explicit EquipmentTables(TableSet& set) : equipGradeList(set), equipList(set) {}

    // Lookups hand out borrowed records, valid until their table is emptied.
    // The first record of that index, or null.
    InfoEquip* GetEquip(int index) const;
    const RecordList<InfoEquip>& GetEquip() const { return equipList; }
    // Every record of that grade, in table order.
    std::vector<InfoEquip*> GetEquipByGrade(int grade) const;

    // Grades below 1 count as 1; with fallback, a grade no record has gives the last record.
    InfoEquipGrade* GetEquipGrade(int grade, bool fallback) const;
    const RecordList<InfoEquipGrade>& GetEquipGrade() const { return equipGradeList; }
    int GetEquipGradeMax() const;

    // Set by the player state; unset, a refresh finds no owned pieces.
    void SetOwnedPieces(OwnedPieces find) { ownedPieces = std::move(find); }
    std::vector<InfoEquip*> GetOwnedPieces(int index) const;

    // The containers, for the table descriptors.
    RecordList<InfoEquipGrade> equipGradeList;
    RecordList<InfoEquip> equipList;

private:
    OwnedPieces ownedPieces;
};
