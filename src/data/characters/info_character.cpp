/*
 * Turns a character's table values and growth state into the numbers the game reads: level caps,
 * affordable level-ups, grown stats, and skill levels, values and times. Table values come in
 * through setTableData, which ends by deriving the attack type and filling the skill slots from
 * the skill tables. The formulas then work on evolution, level and artifact level, and branch on
 * the record type. Creatures share the monster and boss types, so isZuvuvor has to tell them apart
 * before a monster rule is applied.
 */
#include "data/characters/info_character.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "data/characters/character_tables.h"
#include "data/characters/info_character_artifact.h"
#include "data/characters/info_costume.h"
#include "data/characters/info_monster.h"
#include "data/game_manager.h"
#include "data/growth/growth_tables.h"
#include "data/growth/info_data_unit_level.h"
#include "data/growth/info_data_unit_max_level.h"
#include "data/skills/info_skill.h"
#include "data/skills/skill_tables.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"

namespace {

constexpr int kHeroSkillLevels = 6;
// Creatures share the heroes' threshold rows but count only the first five entries, so the sixth
// level is out of their reach.
constexpr int kCreatureSkillLevels = 5;
// The artifact levels that raise the level cap and the skill levels.
constexpr int kArtifactLevelCapStep = 10;
// Both steps serve as the artifact level to reach and as the level of the row to read, so an
// artifact of level 45 still takes its skill bonus from row 30.
constexpr int kArtifactSkillLevelStep = 30;
// An empty slot never comes off cool-down.
constexpr float kEmptySlotCoolTime = 10000.0f;

// The evolution step at which each slot reaches levels 1..6.
constexpr int kSkillThresholds[InfoCharacter::kSkillSlots][kHeroSkillLevels] = {
    {1, 5, 10, 11, 16, 21}, {2, 7, 10, 12, 17, 22}, {3, 8, 10, 13, 18, 23},
    {1, 6, 10, 14, 19, 24}, {4, 9, 10, 15, 20, 25},
};

// The slot each evolution step raises, for steps 0..25; step 10 raises every slot.
constexpr int kSkillRaisedAt[] = {0, 0, 2, 3, 5, 1, 4, 2, 3, 5, 0, 1, 2,
                                  3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4, 5};

// Guards the lookups that subtract 1 from a slot number to index an array.
bool isSkillSlot(int skill) { return skill >= 1 && skill <= InfoCharacter::kSkillSlots; }

// Levels 1..levels of the slot the step has reached.
int reachedSkillLevels(int skill, int evolution, int levels) {
    // Thresholds rise along a row, so the count is the level. Slot 2 at evolution 10 has passed 2,
    // 7 and 10 and stands at level 3.
    const int* thresholds = kSkillThresholds[skill - 1];
    return static_cast<int>(
        std::count_if(thresholds, thresholds + levels, [evolution](int step) { return step <= evolution; }));
}

// A value at a level that grows from level 2 on.
float grownSkillValue(float base, float perLevel, int level) {
    // Level 1 is the base itself: base 10 with 2 per level gives 14 at level 3. Levels below 1
    // also read the base.
    return level >= 2 ? base + perLevel * static_cast<float>(level - 1) : base;
}

}  // namespace

void InfoCharacter::setPiece(int pieces, bool) { piece = pieces; }

// Copies the row and then settles it. The settling must come last, because the skill lookup reads
// the type, index and legend flag assigned here.
void InfoCharacter::setTableData(const CharacterTableValues& values) {
    type = values.type;
    idx = values.idx;
    rid = values.rid;
    nameKey = values.name;
    originalNameKey = values.name;
    size = values.size;
    classType = values.classType;
    stats = values.stats;
    hitCount = values.hitCount;
    attackSpeed = values.attackSpeed;
    attackRange = values.attackRange;
    attackSplashArea = values.attackSplashArea;
    attackSplashRatio = values.attackSplashRatio;
    moveSpeed = static_cast<float>(values.moveSpeed);
    manualVision = static_cast<float>(values.manualVision);
    legend = values.legend;
    settleTableData();
}

// Mirrors setTableData, with the two float fields cast back to int. The name comes from nameKey,
// not from originalNameKey, so a later change of nameKey shows up here.
CharacterTableValues InfoCharacter::getTableData() const {
    return {.type = type,
            .idx = idx,
            .rid = rid,
            .name = nameKey,
            .classType = classType,
            .size = size,
            .stats = stats,
            .hitCount = hitCount,
            .attackSpeed = attackSpeed,
            .attackRange = attackRange,
            .attackSplashArea = attackSplashArea,
            .attackSplashRatio = attackSplashRatio,
            .moveSpeed = static_cast<int>(moveSpeed),
            .manualVision = static_cast<int>(manualVision),
            .legend = legend};
}

// Recomputes what follows from the row. It has to run again whenever the class, type, index or
// legend flag changes, or the attack type and skills stay those of the old values.
void InfoCharacter::settleTableData() {
    attackType =
        classType >= 1 && classType <= 3 ? E_CHARACTER_ATTACKTYPE::NEAR : E_CHARACTER_ATTACKTYPE::FAR;
    initSkillInfo();
}

void InfoCharacter::setInfoSkill(int skill, InfoSkill* record) {
    if (isSkillSlot(skill)) skills[skill - 1] = record;
}

// The slots keep what the skill tables return at this moment, so skill records loaded later are
// seen only after another call.
void InfoCharacter::initSkillInfo() {
    // Clearing first leaves null in the slots of types without a case below, such as summons, and
    // in a pet's fifth slot.
    skills.fill(nullptr);
    const SkillTables& tables = GameManager::getInstance().skills();
    for (int slot = 1; slot <= kSkillSlots; ++slot) {
        InfoSkill*& skill = skills[slot - 1];
        switch (type) {
            case E_CHARACTER_TYPE::HERO:
                skill = legend ? tables.GetLegendCharacterSkillInfo(idx, slot)
                               : tables.GetCharacterSkillInfo(idx, slot);
                break;
            case E_CHARACTER_TYPE::MONSTER:
                skill = tables.GetMonsterSkillInfo(idx, slot);
                break;
            case E_CHARACTER_TYPE::BOSS:
                skill = tables.GetBossSkillInfo(idx, slot);
                break;
            case E_CHARACTER_TYPE::PET:
                // Pets have four skills.
                if (slot < kSkillSlots) skill = tables.GetPetSkillInfo(idx, slot);
                break;
            default:
                break;
        }
    }
}

std::string InfoCharacter::getSkinName(bool basicOnly) const {
    if (type != E_CHARACTER_TYPE::HERO) return "default";
    if (!basicOnly) {
        const InfoCostume* costume = GameManager::getInstance().characters().GetCharacterCostume(costumeIdx);
        // A costume that belongs to another hero is passed over, and the hero falls back to
        // "basic".
        if (costume != nullptr && costume->getCharacterId() == idx) return costume->getRidx();
    }
    return "basic";
}

std::string InfoCharacter::getName() const { return Language::Lang(nameKey.c_str()); }

// The cast makes a record that carries a monster or boss type without being an InfoMonster answer
// false.
bool InfoCharacter::isZuvuvor() const {
    if (type != E_CHARACTER_TYPE::MONSTER && type != E_CHARACTER_TYPE::BOSS) return false;
    const auto* monster = dynamic_cast<const InfoMonster*>(this);
    return monster != nullptr && monster->getIsZuvuvor();
}

int InfoCharacter::getMaxLevel(int atEvolution) const {
    const GrowthTables& growth = GameManager::getInstance().growth();
    if (isZuvuvor()) {
        // Creatures have their own cap table and get no artifact bonus. A missing row gives a cap
        // of 0, which leaves no level-ups available.
        const InfoDataUnitMaxLevel* cap = growth.GetDataZuvuvorLevelMax(atEvolution, true);
        return cap != nullptr ? cap->getMaxLevel() : 0;
    }
    const InfoDataUnitMaxLevel* cap = growth.GetDataUnitLevelMax(atEvolution, true);
    int levels = cap != nullptr ? cap->getMaxLevel() : 0;
    // An artifact of level 10 raises the cap.
    if (type == E_CHARACTER_TYPE::HERO && artifactLevelOf() >= kArtifactLevelCapStep) {
        // The bonus is added on top of the evolution's cap: a cap of 100 and a unique value of 20
        // give 120.
        const InfoCharacterArtifact* row =
            GameManager::getInstance().characters().GetInfoCharacterArtifact(idx, kArtifactLevelCapStep);
        if (row != nullptr) levels += row->getUniqueValue(1);
    }
    return levels;
}

// Plays the level-ups through on local copies of the held gold and potions, so nothing is spent.
// The result is how many levels in a row can be paid for.
int InfoCharacter::getAvailableLevelUp() const {
    const GrowthTables& growth = GameManager::getInstance().growth();
    const int potion = GameManager::GetSettingInt(E_SETTING::LEVELUP_POTION);
    std::int64_t items = growth.GetHeldItemCount(potion);
    std::int64_t gold = growth.GetHeldGold();
    const int cap = getMaxLevel();
    // Without this check a level above the cap would skip the loop and return a negative count.
    if (level >= cap) return 0;
    for (int levels = 0; level + levels < cap; ++levels) {
        const InfoDataUnitLevel* cost = isZuvuvor() ? growth.GetDataZuvuvorLevel(level + levels, true)
                                                    : growth.GetDataUnitLevel(level + levels, true);
        // The cost row is that of the level being left. With 250 gold and costs of 100 and then
        // 200, the first step leaves 150, the second fails and the answer is 1. A missing row also
        // ends the count.
        if (cost == nullptr || gold < cost->getGold() || items < cost->getCount()) return levels;
        gold -= cost->getGold();
        items -= cost->getCount();
    }
    return cap - level;
}

// For creatures the maximum is the number of rows in their evolution table, so adding a row raises
// it.
int InfoCharacter::getMaxEvolutionLevel() const {
    const GrowthTables& growth = GameManager::getInstance().growth();
    return isZuvuvor() ? static_cast<int>(growth.GetDataZuvuvorEvolution().size())
                       : growth.GetDataUnitEvolutionMax();
}

// Evolution limits reinforcement up to 10: evolution 4 allows 4, evolution 14 allows 10.
int InfoCharacter::getMaxReinforceLevel() const { return std::min(evolution, 10); }

double InfoCharacter::getGrownStat(E_CHARACTER_STAT stat, int atLevel, int atEvolution,
                                   int atReinforce) const {
    return grownBeforeRate(stat, atLevel, atEvolution, atReinforce) * statRate;
}

// The order matters: level growth is added to the base first, then evolution and reinforcement
// multiply the sum. The record's stat rate is left to getGrownStat.
double InfoCharacter::grownBeforeRate(E_CHARACTER_STAT stat, int atLevel, int atEvolution,
                                      int atReinforce) const {
    const int base = getBaseStat(static_cast<int>(stat));
    double value = base;
    if (atLevel >= 2) {
        const float perLevel =
            GameManager::GetSettingValue(E_SETTING::UNIT_LEVEL_INCREMENT) * static_cast<float>(base);
        // The gain per level is cut to a whole number before it is multiplied. Base 100 with an
        // increment of 0.055 gains 5 a level, so level 11 gives 150, not 155.
        value += static_cast<double>(truncatedInt(perLevel)) * (atLevel - 1);
    }
    if (atEvolution >= 2) {
        // Evolution compounds: an increment of 0.1 at evolution 3 multiplies by 1.1 twice, turning
        // 150 into 181.5.
        value *= std::pow(GameManager::GetSettingValue(E_SETTING::UNIT_EVOLUTION_INCREMENT) + 1.0,
                          atEvolution - 1);
    }
    if (atReinforce >= 1) {
        // Reinforcement grows linearly instead: an increment of 0.05 at step 2 multiplies by 1.1.
        value *= GameManager::GetSettingValue(E_SETTING::UNIT_REINFORCE_INCREMENT) * atReinforce + 1.0;
    }
    return value;
}

InfoSkill* InfoCharacter::getInfoSkill(int skill) const {
    return isSkillSlot(skill) ? skills[skill - 1] : nullptr;
}

// This class answers 0 for every slot. getSkillLevel asks it for pet slots other than the first,
// whose level is the pet's evolution.
int InfoCharacter::storedSkillLevel(int) const { return 0; }

int InfoCharacter::artifactSkillLevels() const {
    if (type != E_CHARACTER_TYPE::HERO || artifactLevelOf() < kArtifactSkillLevelStep) return 0;
    const InfoCharacterArtifact* row =
        GameManager::getInstance().characters().GetInfoCharacterArtifact(idx, kArtifactSkillLevelStep);
    return row != nullptr ? row->getUniqueValue(3) : 0;
}

// Heroes and creatures derive the level from evolution, so nothing has to be stored for them. A
// hero at evolution 12 has slot 2 at level 4, plus any artifact levels. Plain monsters, bosses and
// the remaining types are fixed at 1.
int InfoCharacter::getSkillLevel(int skill) const {
    if (type == E_CHARACTER_TYPE::HERO) {
        const int bonus = artifactSkillLevels();
        return bonus + (isSkillSlot(skill) ? reachedSkillLevels(skill, evolution, kHeroSkillLevels) : 0);
    }
    if (isZuvuvor()) {
        return isSkillSlot(skill) ? reachedSkillLevels(skill, evolution, kCreatureSkillLevels) : 0;
    }
    if (type == E_CHARACTER_TYPE::PET) return skill == 1 ? evolution : storedSkillLevel(skill);
    return 1;
}

int InfoCharacter::getMaxSkillLevel() const { return isZuvuvor() ? 3 : 6; }

// Gives the evolution step that brings the slot's next level, or the last step counted for the
// type once the slot is full.
int InfoCharacter::getSkillCondition(int skill) const {
    if (!isSkillSlot(skill)) return 0;
    if (type == E_CHARACTER_TYPE::HERO) {
        // Artifact levels are taken off because they do not come from evolution and would move the
        // index too far. Slot 3 at evolution 8 has reached 2 levels, so index 2 gives step 10.
        const int reached = getSkillLevel(skill) - artifactSkillLevels();
        return kSkillThresholds[skill - 1][std::clamp(reached, 0, kHeroSkillLevels - 1)];
    }
    if (isZuvuvor()) {
        return kSkillThresholds[skill - 1][std::clamp(getSkillLevel(skill), 0, kCreatureSkillLevels - 1)];
    }
    return 0;
}

// A result of 0 means no single slot: it covers steps 0 and 1, step 10 and any evolution outside
// the table. Step 1 opens slots 1 and 4 together.
int InfoCharacter::getSkillCurrentLevelUp() const {
    constexpr int steps = static_cast<int>(std::size(kSkillRaisedAt));
    return evolution >= 0 && evolution < steps ? kSkillRaisedAt[evolution] : 0;
}

float InfoCharacter::getSkillValue(int skill, int atLevel) const {
    const InfoSkill* record = getInfoSkill(skill);
    if (record == nullptr) return 0.0f;
    if (atLevel < 2) return record->getValue();
    // Heroes multiply the growth by the level itself, pets and creatures by one less. At level 3,
    // base 10 and growth 2 give 16 for a hero and 14 for a pet.
    int steps = atLevel;
    if (type == E_CHARACTER_TYPE::PET) {
        steps = atLevel - 1;
    } else if (type == E_CHARACTER_TYPE::MONSTER || type == E_CHARACTER_TYPE::BOSS) {
        // Plain monsters and bosses do not grow their skills.
        if (!isZuvuvor()) return record->getValue();
        steps = atLevel - 1;
    }
    return record->getValue() + record->getValueAdd() * static_cast<float>(steps);
}

// Unlike getSkillValue, this and the time formulas below use the same growth for every record
// type, so plain monsters grow here too if a level of 2 or more is passed.
float InfoCharacter::getSkillEffectValue(int skill, int effect, int atLevel) const {
    const InfoSkill* record = getInfoSkill(skill);
    return record != nullptr
               ? grownSkillValue(record->getEffectValue(effect), record->getEffectValueAdd(effect), atLevel)
               : 0.0f;
}

// The reduction is passed negated, so the shared growth formula shortens the time: 10 seconds with
// 0.5 off per level is 9 at level 3.
float InfoCharacter::getSkillCooltime(int skill, int atLevel) const {
    const InfoSkill* record = getInfoSkill(skill);
    return record != nullptr ? grownSkillValue(record->getCoolTime(), -record->getCoolTimeSub(), atLevel)
                             : kEmptySlotCoolTime;
}

float InfoCharacter::getSkillTime(int skill, int atLevel) const {
    const InfoSkill* record = getInfoSkill(skill);
    return record != nullptr ? grownSkillValue(record->getTime(), record->getTimeAdd(), atLevel) : 0.0f;
}

// Grows the duration of one effect of the skill, separately from the skill's own time in
// getSkillTime. An empty slot reads 0.
float InfoCharacter::getSkillEffectTime(int skill, int effect, int atLevel) const {
    const InfoSkill* record = getInfoSkill(skill);
    return record != nullptr
               ? grownSkillValue(record->getEffectTime(effect), record->getEffectTimeAdd(effect), atLevel)
               : 0.0f;
}
