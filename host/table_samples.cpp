#include "table_samples.h"

#include <cmath>
#include <vector>

#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "data/growth/growth_tables.h"
#include "data/growth/info_account_data.h"
#include "data/growth/info_data_unit_evolution.h"
#include "data/growth/info_data_unit_level.h"
#include "data/growth/info_data_unit_max_level.h"
#include "data/growth/info_data_unit_reinforce.h"
#include "data/growth/info_zuvuvor_groth.h"
#include "data/records/info_equip.h"
#include "data/records/info_equip_grade.h"
#include "data/skills/info_boss_skill_flow.h"
#include "data/skills/info_character_passive.h"
#include "data/skills/info_character_random_skill.h"
#include "data/skills/info_enforce_skill.h"
#include "data/skills/info_job_skill.h"
#include "data/skills/info_skill.h"
#include "data/skills/skill_tables.h"
#include "quoted_text.h"
#include "toolkit/language.h"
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

GrowthTables& growthTables() { return GameManager::getInstance().growth(); }
SkillTables& skillTables() { return GameManager::getInstance().skills(); }

std::string accountSample() {
    const std::vector<InfoAccountData*> rows = growthTables().GetAccountData();
    if (rows.empty()) return {};
    const InfoAccountData* row = rows.front();
    return ZubUtils::format("level %d: %d exp, offline %g exp and %g gold a minute", row->getLevel(),
                            row->getExp(), row->getOfflineExpMin(), row->getOfflineGoldMin());
}

std::string levelCostText(const InfoDataUnitLevel* row) {
    if (row == nullptr) return {};
    return ZubUtils::format("level %d: %d items and %d gold", row->getLevel(), row->getCount(),
                            row->getGold());
}

std::string unitLevelSample() { return levelCostText(firstOf(growthTables().GetDataUnitLevel())); }
std::string petLevelSample() { return levelCostText(firstOf(growthTables().GetDataPetLevel())); }
std::string zuvuvorLevelSample() { return levelCostText(firstOf(growthTables().GetDataZuvuvorLevel())); }

std::string evolutionCostText(const InfoDataUnitEvolution* row) {
    if (row == nullptr) return {};
    return ZubUtils::format("step %d: %d pieces and %d gold", row->getLevel(), row->getPiece(),
                            row->getGold());
}

std::string unitEvolutionSample() {
    return evolutionCostText(firstOf(growthTables().GetDataUnitEvolution()));
}
std::string petEvolutionSample() { return evolutionCostText(firstOf(growthTables().GetDataPetEvolution())); }
std::string zuvuvorEvolutionSample() {
    return evolutionCostText(firstOf(growthTables().GetDataZuvuvorEvolution()));
}

std::string levelCapText(const InfoDataUnitMaxLevel* row) {
    if (row == nullptr) return {};
    return ZubUtils::format("evolution %d: up to level %d", row->getLevel(), row->getMaxLevel());
}

std::string unitMaxLevelSample() { return levelCapText(firstOf(growthTables().GetDataUnitMaxLevel())); }
std::string petMaxLevelSample() { return levelCapText(firstOf(growthTables().GetDataPetMaxLevel())); }
std::string zuvuvorMaxLevelSample() { return levelCapText(firstOf(growthTables().GetDataZuvuvorMaxLevel())); }

std::string unitReinforceSample() {
    const InfoDataUnitReinforce* row = firstOf(growthTables().GetDataUnitReinforce());
    if (row == nullptr) return {};
    return ZubUtils::format("reinforce %d: %d pieces of each material and %d gold", row->getLevel(),
                            row->getPiece(), row->getGold());
}

std::string zuvuvorGrothSample() {
    const InfoZuvuvorGroth* row = firstOf(growthTables().zuvuvorGrothList);
    if (row == nullptr) return {};
    return ZubUtils::format("seal %d grants passive %d from %g", row->getIdx(), row->getBuffIdx(),
                            row->getDefaultValue());
}

std::string skillText(const InfoSkill* skill) {
    if (skill == nullptr) return {};
    return ZubUtils::format("%d slot %d %s, value %g + %g a level, cool time %g", skill->getIdx(),
                            skill->getNum(), quotedText(skill->getNameKey()), skill->getValue(),
                            skill->getValueAdd(), skill->getCoolTime());
}

std::string characterSkillSample() { return skillText(firstOf(skillTables().GetCharacterSkillInfo())); }
std::string legendCharacterSkillSample() {
    return skillText(firstOf(skillTables().legendCharacterSkillList));
}
std::string monsterSkillSample() { return skillText(firstOf(skillTables().GetMonsterSkillInfo())); }
std::string bossSkillSample() { return skillText(firstOf(skillTables().GetBossSkillInfo())); }
std::string petSkillSample() { return skillText(firstOf(skillTables().GetPetSkillInfo())); }
std::string zuvuvorSkillSample() { return skillText(firstOf(skillTables().GetZuvuvorSkillInfo())); }

std::string bossSkillFlowSample() {
    const InfoBossSkillFlow* flow = firstOf(skillTables().bossSkillFlowList);
    if (flow == nullptr) return {};
    return ZubUtils::format("boss %d: %d steps, first slot %d after %g s", flow->getIdx(),
                            flow->getOrderMax() + 1, flow->getOrderIdx(0), flow->getOrderTime(0));
}

std::string jobSkillText(const InfoJobSkill* job) {
    if (job == nullptr) return {};
    return ZubUtils::format("class %d passive %d, up to level %d, level 1 costs %d", job->getJobType(),
                            job->getJobSkill(), job->getMaxLevel(), job->getPrice1(1));
}

std::string jobSkillSample() { return jobSkillText(firstOf(skillTables().GetJobSkillInfo())); }
std::string jobSkill2Sample() { return jobSkillText(firstOf(skillTables().GetJobSkillInfo2())); }

std::string enforceSkillSample() {
    const InfoEnforceSkill* enforce = firstOf(skillTables().enforceSkillList);
    if (enforce == nullptr) return {};
    return ZubUtils::format("%d: effect %d of %g for %g s", enforce->getIdx(), enforce->getEffectIdx(),
                            enforce->getEffectValue(), enforce->getEffectTime());
}

std::string passiveText(const InfoCharacterPassive* passive) {
    if (passive == nullptr) return {};
    return ZubUtils::format("passive %d (%s), rolled %g to %g", passive->getIdx(), passive->getRare().c_str(),
                            passive->getMin(), passive->getMax());
}

std::string characterPassiveSample() { return passiveText(firstOf(skillTables().GetCharacterPassive())); }
std::string legendCharacterPassiveSample() {
    return passiveText(firstOf(skillTables().legendCharacterPassiveList));
}

std::string characterRandomSkillSample() {
    const InfoCharacterRandomSkill* random = firstOf(skillTables().GetCharacterRandomSkill());
    if (random == nullptr) return {};
    return ZubUtils::format("%d: effect %d of %g", random->getIdx(), random->getEffect(),
                            random->getEffectValue());
}

constexpr Sample kSamples[] = {
    {"language", languageSample},
    {"setting", settingSample},
    {"equipment", equipSample},
    {"equipment_grade", equipGradeSample},
    {"account", accountSample},
    {"character_data_exp", unitLevelSample},
    {"pet_data_exp", petLevelSample},
    {"zuvuvor_levelup", zuvuvorLevelSample},
    {"character_data_evolution", unitEvolutionSample},
    {"pet_data_evolution", petEvolutionSample},
    {"zuvuvor_evolution", zuvuvorEvolutionSample},
    {"character_data_maxlevel", unitMaxLevelSample},
    {"pet_data_maxlevel", petMaxLevelSample},
    {"zuvuvor_maxlevel", zuvuvorMaxLevelSample},
    {"character_data_reinforce", unitReinforceSample},
    {"zuvuvor_groth", zuvuvorGrothSample},
    {"character_skill", characterSkillSample},
    {"legend_character_skill", legendCharacterSkillSample},
    {"monster_skill", monsterSkillSample},
    {"boss_skill", bossSkillSample},
    {"pet_skill", petSkillSample},
    {"zuvuvor_skill", zuvuvorSkillSample},
    {"boss_skill_flow", bossSkillFlowSample},
    {"character_job_skill", jobSkillSample},
    {"character_job_skill2", jobSkill2Sample},
    {"character_enforce_skill", enforceSkillSample},
    {"character_passive_skill", characterPassiveSample},
    {"legend_character_passive_skill", legendCharacterPassiveSample},
    {"character_random_skill", characterRandomSkillSample},
};

}  // namespace

std::string TableSamples::of(const std::string& table) {
    for (const Sample& sample : kSamples) {
        if (table == sample.table) return sample.text();
    }
    return {};
}
