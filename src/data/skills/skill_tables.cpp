/*
 * Answers the skill lookups in two ways. Skills of a character's slot go through one index per
 * list, keyed by idx and num packed into one number. The smaller tables are searched record by
 * record with a predicate. Lookups of one record return a borrowed pointer or null, while those of
 * several return a new vector of borrowed pointers, empty when nothing matches.
 */
#include "data/skills/skill_tables.h"

#include "data/skills/info_boss_skill_flow.h"
#include "data/skills/info_character_passive.h"
#include "data/skills/info_character_random_skill.h"
#include "data/skills/info_enforce_skill.h"
#include "data/skills/info_job_skill.h"
#include "data/skills/info_skill.h"
#include "data/tables/pair_key.h"

namespace {

// Works for any record type with a getIdx(). Where two records share an idx, the first in the list
// wins.
template <class Record>
Record* skillRecordByIdx(const RecordList<Record>& list, int idx) {
    return list.find([idx](const Record& record) { return record.getIdx() == idx; });
}

std::vector<InfoJobSkill*> jobSkillsOfClass(const RecordList<InfoJobSkill>& list, int jobType) {
    return list.findAll([jobType](const InfoJobSkill& record) { return record.getJobType() == jobType; });
}

// Narrows to the class first and then takes the first record whose job skill equals passive. The
// class alone is not enough, as several job skills can share one. This builds a temporary vector
// at each call.
InfoJobSkill* jobSkillOf(const RecordList<InfoJobSkill>& list, int jobType, int passive) {
    for (InfoJobSkill* record : jobSkillsOfClass(list, jobType)) {
        if (record->getJobSkill() == passive) return record;
    }
    return nullptr;
}

}  // namespace

// Must pack the pair in the same order as the lookups below, idx first and then num. If one side
// swapped them, owner 1 slot 2 would be sought as owner 2 slot 1.
std::int64_t SkillTables::slotOf(const InfoSkill& skill) { return pairKey(skill.getIdx(), skill.getNum()); }

// Each slot lookup pairs an index with its own list. Passing another list to characterSlots would
// mix the records of two tables under one index.
InfoSkill* SkillTables::GetCharacterSkillInfo(int idx, int num) const {
    return characterSlots.find(characterSkillList, pairKey(idx, num));
}

InfoSkill* SkillTables::GetLegendCharacterSkillInfo(int idx, int num) const {
    return legendCharacterSlots.find(legendCharacterSkillList, pairKey(idx, num));
}

InfoSkill* SkillTables::GetMonsterSkillInfo(int idx, int num) const {
    return monsterSlots.find(monsterSkillList, pairKey(idx, num));
}

InfoSkill* SkillTables::GetBossSkillInfo(int idx, int num) const {
    return bossSlots.find(bossSkillList, pairKey(idx, num));
}

InfoSkill* SkillTables::GetPetSkillInfo(int idx, int num) const { return petSlots.find(petSkillList, pairKey(idx, num)); }

InfoSkill* SkillTables::GetZuvuvorSkillInfo(int idx, int num) const {
    return zuvuvorSlots.find(zuvuvorSkillList, pairKey(idx, num));
}

// One flow per boss idx, with no slot number, so a plain search replaces the slot index.
InfoBossSkillFlow* SkillTables::GetBossSkillFlow(int idx) const {
    return skillRecordByIdx(bossSkillFlowList, idx);
}

InfoCharacterPassive* SkillTables::GetCharacterPassive(int idx) const {
    return skillRecordByIdx(characterPassiveList, idx);
}

InfoCharacterPassive* SkillTables::GetLegendCharacterPassive(int idx) const {
    return skillRecordByIdx(legendCharacterPassiveList, idx);
}

// Both parts must match, as one idx can have several effects. The overload that takes just idx
// returns them all.
InfoCharacterRandomSkill* SkillTables::GetCharacterRandomSkill(int idx, int effect) const {
    return characterRandomSkillList.find([idx, effect](const InfoCharacterRandomSkill& record) {
        return record.getIdx() == idx && record.getEffect() == effect;
    });
}

InfoJobSkill* SkillTables::GetJobSkillInfo(int jobType, int passive) const {
    return jobSkillOf(jobSkillList, jobType, passive);
}

// Same search as GetJobSkillInfo but over the second list; a class and passive found in one list
// need not exist in the other.
InfoJobSkill* SkillTables::GetJobSkillInfo2(int jobType, int passive) const {
    return jobSkillOf(jobSkill2List, jobType, passive);
}

InfoEnforceSkill* SkillTables::GetInfoEnforceSkill(int idx) const {
    return skillRecordByIdx(enforceSkillList, idx);
}

// The vector belongs to the caller, but the records in it stay with the list and must not be
// released.
std::vector<InfoCharacterRandomSkill*> SkillTables::GetCharacterRandomSkill(int idx) const {
    return characterRandomSkillList.findAll(
        [idx](const InfoCharacterRandomSkill& record) { return record.getIdx() == idx; });
}

std::vector<InfoJobSkill*> SkillTables::GetJobSkillInfo(int jobType) const {
    return jobSkillsOfClass(jobSkillList, jobType);
}

std::vector<InfoJobSkill*> SkillTables::GetJobSkillInfo2(int jobType) const {
    return jobSkillsOfClass(jobSkill2List, jobType);
}
