#pragma once
#include <initializer_list>
#include <string>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_data_chip.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "toolkit/language.h"

namespace data_chip_test {

struct ChipRow {
    int idx;
    int typeMain;
    int grade;
    int passive;
    float value;
    int pvp;
    float prob;
};

// Adopts the chip kinds into the table, each with its item record of type 5 named
// "<prefix><idx>", whose text in `texts` is the key itself.
inline void addChips(std::initializer_list<ChipRow> rows, const std::string& prefix,
                     Language::TextTable& texts) {
    EquipmentTables& tables = GameManager::getInstance().equipment();
    for (const ChipRow& row : rows) {
        auto* chip = new InfoEquipDataChip();
        chip->setIdx(row.idx);
        chip->setTypeMain(row.typeMain);
        chip->setGrade(row.grade);
        chip->setPassiveType(row.passive);
        chip->setPassiveValue(row.value);
        chip->setPVP1(row.pvp);
        chip->setOptionChangeProb(row.prob);
        tables.equipDataChipList.adopt(chip);
        auto* item = new InfoItem();
        item->setIdx(row.idx);
        item->setType(5);
        const std::string name = prefix + std::to_string(row.idx);
        item->setNameKey(name);
        texts[name] = name;
        tables.itemList.adopt(item);
    }
}

}  // namespace data_chip_test
