/*
 * Works out the value and prices of a learnt job skill from its table record. The entry keeps just
 * the keys and the level, so each call looks the record up again and then applies the level.
 */
#include "data/skills/struct_job_skill.h"

#include "data/game_manager.h"
#include "data/skills/info_job_skill.h"
#include "data/skills/skill_tables.h"

namespace {

// List type 0 searches the first list and any other value the second. The result is null when that
// list lacks the class and passive pair.
const InfoJobSkill* learntJobSkill(const StructJobSkill& entry) {
    const SkillTables& skills = GameManager::getInstance().skills();
    return entry.getJobSkillType() == 0 ? skills.GetJobSkillInfo(entry.getJobType(), entry.getPassive())
                                        : skills.GetJobSkillInfo2(entry.getJobType(), entry.getPassive());
}

}  // namespace

float StructJobSkill::getValue() const {
    const InfoJobSkill* record = learntJobSkill(*this);
    return record != nullptr ? record->getValue(level) : 0.0f;
}

int StructJobSkill::getPrice1() const { return getPrice1(level); }

// Takes the level from the caller, so a price can be asked for without changing the entry. A price
// of 0 may also mean that no record was found.
int StructJobSkill::getPrice1(int atLevel) const {
    const InfoJobSkill* record = learntJobSkill(*this);
    return record != nullptr ? record->getPrice1(atLevel) : 0;
}

int StructJobSkill::getPrice2() const {
    const InfoJobSkill* record = learntJobSkill(*this);
    return record != nullptr ? record->getPrice2(level) : 0;
}
