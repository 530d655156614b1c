#include "table_samples.h"

#include <cmath>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_data_chip_gacha.h"
#include "data/equipment/info_equip_change_essence.h"
#include "data/equipment/info_equip_data_chip.h"
#include "data/equipment/info_equip_drop.h"
#include "data/equipment/info_equip_exp.h"
#include "data/equipment/info_equip_reinforce.h"
#include "data/equipment/info_item.h"
#include "data/equipment/info_making.h"
#include "data/game_manager.h"
#include "toolkit/language.h"
#include "data/records/info_equip.h"
#include "data/records/info_equip_grade.h"
#include "quoted_text.h"
#include "toolkit/zub_utils.h"

namespace {

struct Sample {
    const char* table;
    std::string (*text)();
};

template <class Record>
const Record* firstOf(const RecordList<Record>& list) {
    return list.find([](const Record&) { return true; });
}

std::string settingSample() {
    return ZubUtils::format("quest_initialize_gem = %g",
                            GameManager::GetSettingValue(E_SETTING::QUEST_INITIALIZE_GEM));
}

std::string languageSample() {
    return ZubUtils::format("common_1017 %s", quotedText(Language::Lang("common_1017")));
}

std::string equipSample() {
    const InfoEquip* equip = firstOf(GameManager::getInstance().equipment().GetEquip());
    if (equip == nullptr) return {};
    return ZubUtils::format("%d %s, grade %d, slot %d, main value %g", equip->getIndex(),
                            quotedText(Language::Lang(equip->getNameKey().c_str())), equip->getGrade(),
                            equip->getMainType(), equip->getMainValueBase());
}

std::string equipGradeSample() {
    const InfoEquipGrade* grade = firstOf(GameManager::getInstance().equipment().GetEquipGrade());
    if (grade == nullptr) return {};
    return ZubUtils::format("grade %d: reinforce %d gold, sells for %d", grade->getGrade(),
                            grade->getReinforceGold(), grade->getPrice());
}

EquipmentTables& equipmentFamily() { return GameManager::getInstance().equipment(); }

std::string equipReinforceSample() {
    const InfoEquipReinforce* level = firstOf(equipmentFamily().GetEquipReinforce());
    if (level == nullptr) return {};
    return ZubUtils::format("level %d: item %d, success %g, %d levels in use", level->getReinforceLevel(),
                            level->getUseItem(), level->getSuccessRate(),
                            equipmentFamily().GetEquipReinforceMax());
}

std::string equipDropSample() {
    const InfoEquipDrop* drop = firstOf(equipmentFamily().GetEquipDrop());
    if (drop == nullptr) return {};
    return ZubUtils::format("drop %d: grade 1 %g, grade 6 %g", drop->getIndex(), drop->getGradeChance(1),
                            drop->getGradeChance(6));
}

std::string equipExpSample() {
    const InfoEquipExp* exp = firstOf(equipmentFamily().equipExpList);
    if (exp == nullptr) return {};
    return ZubUtils::format("slot %d grade %d gives %d exp", exp->getTypeMain(), exp->getGrade(),
                            exp->getExp());
}

std::string equipEssenceSample() {
    const InfoEquipChangeEssence* essence = firstOf(equipmentFamily().equipChangeEssenceList);
    if (essence == nullptr) return {};
    return ZubUtils::format("slot %d grade %d turns into %d x item %d", essence->getTypeMain(),
                            essence->getGrade(), essence->getResultItemCount(), essence->getResultItemIdx());
}

std::string itemSample() {
    const InfoItem* item = firstOf(equipmentFamily().GetItemInfo());
    if (item == nullptr) return {};
    return ZubUtils::format("%d %s, type %d, sells for %d", item->getIdx(), quotedText(item->getName()),
                            item->getType(), item->getPrice());
}

std::string makingSample() {
    const InfoMaking* recipe = firstOf(equipmentFamily().GetMakingEquip());
    if (recipe == nullptr) recipe = firstOf(equipmentFamily().GetMakingItem());
    if (recipe == nullptr) return {};
    return ZubUtils::format("makes %d from %d x %d, price %d", recipe->getResultIdx(),
                            recipe->getMaterialCount(1), recipe->getMaterialIdx(1), recipe->getPrice());
}

std::string equipUpgradeSample() {
    const InfoMaking* recipe = firstOf(equipmentFamily().GetMakingEquipUpgrade());
    if (recipe == nullptr) return {};
    return ZubUtils::format("%d to grade %d, price %d", recipe->getResultIdx(), recipe->getGrade(),
                            recipe->getPrice());
}

std::string dataChipSample() {
    const InfoEquipDataChip* chip = firstOf(equipmentFamily().equipDataChipList);
    if (chip == nullptr) return {};
    return ZubUtils::format("chip %d %s: passive %d + %g", chip->getIdx(), quotedText(chip->getResourceIdx()),
                            chip->getPassiveType(), chip->getPassiveValue());
}

std::string dataChipSummonSample() {
    const InfoDataChipGacha* summon = firstOf(equipmentFamily().dataChipGachaList);
    if (summon == nullptr) return {};
    return ZubUtils::format("summon %d: %d x item %d, ten for %d", summon->getIdx(), summon->getPriceOne(),
                            summon->getItemIdx(), summon->getPriceTen());
}

constexpr Sample kSamples[] = {
    {"language", languageSample},
    {"setting", settingSample},
    {"equipment", equipSample},
    {"equipment_grade", equipGradeSample},
    {"equipment_reinforce", equipReinforceSample},
    {"equipment_drop", equipDropSample},
    {"equip_exp", equipExpSample},
    {"equip_change_essence", equipEssenceSample},
    {"item", itemSample},
    {"making", makingSample},
    {"equipment_upgrade", equipUpgradeSample},
    {"equipment_data_chip", dataChipSample},
    {"equipment_data_chip_summon", dataChipSummonSample},
};

}  // namespace

std::string TableSamples::of(const std::string& table) {
    for (const Sample& sample : kSamples) {
        if (table == sample.table) return sample.text();
    }
    return {};
}
