#pragma once
#include <cstdint>
#include <vector>

#include "data/tables/record_index.h"
#include "data/tables/record_list.h"
#include "data/tables/table_set.h"

class InfoBossSkillFlow;
class InfoCharacterPassive;
class InfoCharacterRandomSkill;
class InfoEnforceSkill;
class InfoJobSkill;
class InfoSkill;

// The skill family's tables and lookups (the skills of every kind of character, boss skill flows,
// job, enforced, passive and random skills), reached as GameManager::getInstance().skills().
// Lookups scan from the first record and hand out the first match, borrowed; null when none.
class SkillTables {
public:
    explicit SkillTables(TableSet& set)
        : characterSkillList(set),
          legendCharacterSkillList(set),
          monsterSkillList(set),
          bossSkillList(set),
          petSkillList(set),
          zuvuvorSkillList(set),
          bossSkillFlowList(set),
          jobSkillList(set),
          jobSkill2List(set),
          enforceSkillList(set),
          characterPassiveList(set),
          legendCharacterPassiveList(set),
          characterRandomSkillList(set) {}

    // The skill of an owner's slot.
    InfoSkill* GetCharacterSkillInfo(int idx, int num) const;
    InfoSkill* GetLegendCharacterSkillInfo(int idx, int num) const;
    InfoSkill* GetMonsterSkillInfo(int idx, int num) const;
    InfoSkill* GetBossSkillInfo(int idx, int num) const;
    InfoSkill* GetPetSkillInfo(int idx, int num) const;
    InfoSkill* GetZuvuvorSkillInfo(int idx, int num) const;

    InfoBossSkillFlow* GetBossSkillFlow(int idx) const;
    InfoCharacterPassive* GetCharacterPassive(int idx) const;
    InfoCharacterPassive* GetLegendCharacterPassive(int idx) const;
    // Keyed by index and effect, not by the row's number.
    InfoCharacterRandomSkill* GetCharacterRandomSkill(int idx, int effect) const;
    // The job skill of a hero class that grants that passive kind, in the first or second list.
    InfoJobSkill* GetJobSkillInfo(int jobType, int passive) const;
    InfoJobSkill* GetJobSkillInfo2(int jobType, int passive) const;
    InfoEnforceSkill* GetInfoEnforceSkill(int idx) const;

    // Every record of that index or class, in table order.
    std::vector<InfoCharacterRandomSkill*> GetCharacterRandomSkill(int idx) const;
    std::vector<InfoJobSkill*> GetJobSkillInfo(int jobType) const;
    std::vector<InfoJobSkill*> GetJobSkillInfo2(int jobType) const;

    // Whole tables.
    const RecordList<InfoSkill>& GetCharacterSkillInfo() const { return characterSkillList; }
    const RecordList<InfoSkill>& GetPetSkillInfo() const { return petSkillList; }
    const RecordList<InfoSkill>& GetMonsterSkillInfo() const { return monsterSkillList; }
    const RecordList<InfoSkill>& GetBossSkillInfo() const { return bossSkillList; }
    const RecordList<InfoSkill>& GetZuvuvorSkillInfo() const { return zuvuvorSkillList; }
    const RecordList<InfoJobSkill>& GetJobSkillInfo() const { return jobSkillList; }
    const RecordList<InfoJobSkill>& GetJobSkillInfo2() const { return jobSkill2List; }
    const RecordList<InfoCharacterPassive>& GetCharacterPassive() const { return characterPassiveList; }
    const RecordList<InfoCharacterRandomSkill>& GetCharacterRandomSkill() const {
        return characterRandomSkillList;
    }

    // The containers, for the table descriptors.
    RecordList<InfoSkill> characterSkillList;
    RecordList<InfoSkill> legendCharacterSkillList;
    RecordList<InfoSkill> monsterSkillList;
    RecordList<InfoSkill> bossSkillList;
    RecordList<InfoSkill> petSkillList;
    RecordList<InfoSkill> zuvuvorSkillList;
    RecordList<InfoBossSkillFlow> bossSkillFlowList;
    RecordList<InfoJobSkill> jobSkillList;
    RecordList<InfoJobSkill> jobSkill2List;
    RecordList<InfoEnforceSkill> enforceSkillList;
    RecordList<InfoCharacterPassive> characterPassiveList;
    RecordList<InfoCharacterPassive> legendCharacterPassiveList;
    RecordList<InfoCharacterRandomSkill> characterRandomSkillList;

    // A skill's owner and slot, the key of the slot lookups.
    static std::int64_t slotOf(const InfoSkill& skill);

private:
    // Every fighter row of a load asks up to five slots: the lists are indexed, not scanned.
    using SlotIndex = RecordIndex<InfoSkill, std::int64_t, &SkillTables::slotOf>;
    SlotIndex characterSlots;
    SlotIndex legendCharacterSlots;
    SlotIndex monsterSlots;
    SlotIndex bossSlots;
    SlotIndex petSlots;
    SlotIndex zuvuvorSlots;
};
