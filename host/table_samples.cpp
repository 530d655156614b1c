#include "table_samples.h"

#include <cmath>

#include "data/equipment/equipment_tables.h"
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

constexpr Sample kSamples[] = {
    {"language", languageSample},
    {"setting", settingSample},
    {"equipment", equipSample},
    {"equipment_grade", equipGradeSample},
};

}  // namespace

std::string TableSamples::of(const std::string& table) {
    for (const Sample& sample : kSamples) {
        if (table == sample.table) return sample.text();
    }
    return {};
}
