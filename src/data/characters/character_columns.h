#pragma once
#include <vector>

#include "data/characters/info_character.h"
#include "data/characters/info_unit.h"
#include "data/loading/column.h"

// The columns of a character's class, size, stats and movement, "class" to "manual_vision", in
// reading order.
template <class Record>
std::vector<Column<Record>> characterBodyColumns() {
    const std::vector<Column<InfoCharacter>> body = {
        requiredColumn<&InfoCharacter::setClassType>("class"),
        requiredColumn<&InfoCharacter::setSize>("size"),
        columnFamily<&InfoCharacter::setBaseStat>("stat%d", 1, InfoCharacter::kStats),
        requiredColumn<&InfoCharacter::setHitCount>("hit_count"),
        requiredColumn<&InfoCharacter::setAttackSpeed>("attack_speed"),
        requiredColumn<&InfoCharacter::setAttackRange>("attack_range"),
        requiredColumn<&InfoCharacter::setAttackSplashArea>("attack_splash_area"),
        requiredColumn<&InfoCharacter::setAttackSplashRatio>("attack_splash_ratio"),
        requiredColumn<&InfoCharacter::setMoveSpeed, TruncatedFloat>("move_speed"),
        requiredColumn<&InfoCharacter::setManualVision, TruncatedFloat>("manual_vision"),
    };
    return {body.begin(), body.end()};
}

// The columns every character table starts with, in reading order, for a table of `Record`.
template <class Record>
std::vector<Column<Record>> characterColumns() {
    return columnsInOrder<Record>({
        {
            requiredColumn<&InfoCharacter::setIdx>("id"),
            requiredColumn<&InfoCharacter::setRid>("rid"),
            requiredColumn<&InfoCharacter::setTableNameKey>("name"),
        },
        characterBodyColumns<Record>(),
    });
}

// The three heroes whose pieces feed reinforcement, "m1".."m3".
inline Column<InfoUnit> reinforceMaterialColumns() {
    return columnFamily<&InfoUnit::setReinforceMaterialIndex>("m%d", 1, 3);
}

// The player's copy of a refreshed row, when the player has one.
template <class Record>
std::vector<Record*> copiesOf(Record* copy) {
    return copy != nullptr ? std::vector<Record*>{copy} : std::vector<Record*>{};
}

// Settles the values that follow from the columns: the kind, the form, the attack type and skills.
inline void settleCharacter(InfoCharacter& record, E_CHARACTER_TYPE kind, bool legend) {
    record.setType(kind);
    record.isLegend(legend);
    record.settleTableData();
}
