#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/characters/e_character.h"
#include "platform/core/ref.h"

// The HTTP library's zlib headers may have defined FAR again since "e_character.h" was first read.
#ifdef FAR
#undef FAR
#endif

class CombatActor;
class InfoEquip;
class InfoSkill;

// What the table gives a character, as `setTableData` takes it.
struct CharacterTableValues {
    E_CHARACTER_TYPE type = E_CHARACTER_TYPE::HERO;
    int idx = 0;
    int rid = 0;
    std::string name;
    int classType = 0;
    int size = 0;
    std::array<int, 4> stats{};
    int hitCount = 0;
    float attackSpeed = 0.0f;
    float attackRange = 0.0f;
    float attackSplashArea = 0.0f;
    float attackSplashRatio = 0.0f;
    int moveSpeed = 0;
    int manualVision = 0;
    bool legend = false;
};

// The base of every character record: what heroes, summoned units, pets, monsters, bosses and
// creatures share. The data manager holds one per table row; the player state and battles hold
// copies that carry progress (level, evolution, reinforce level, pieces). Never made on its own.
class InfoCharacter : public platform::Ref {
public:
    static constexpr int kSkillSlots = 5;
    static constexpr int kStats = 4;

    ~InfoCharacter() override = default;

    virtual std::string getNameKey() const { return nameKey; }
    virtual void setNameKey(std::string key) { nameKey = std::move(key); }
    virtual std::string getOriginalNameKey() const { return originalNameKey; }
    // Derived records also tell the player state; the base only stores the count.
    virtual void setPiece(int pieces, bool notify);
    virtual int getTribe() const { return tribe; }
    virtual void setTribe(int value) { tribe = value; }
    virtual int getOrder() const { return order; }
    virtual void setOrder(int value) { order = value; }
    virtual int getElite() const { return elite; }
    virtual void setElite(int value) { elite = value; }
    virtual int getSlot() const { return slot; }
    virtual void setSlot(int value) { slot = value; }
    virtual float getTempValue() const { return tempValue; }
    virtual void setTempValue(float value) { tempValue = value; }
    virtual float getTempValue2() const { return tempValue2; }
    virtual void setTempValue2(float value) { tempValue2 = value; }
    virtual bool getIsTowerEnemy() const { return isTowerEnemy; }
    virtual void setIsTowerEnemy(bool value) { isTowerEnemy = value; }
    virtual int getRelease() const { return release; }
    virtual void setRelease(int value) { release = value; }
    virtual std::string getStory() const { return story; }
    virtual void setStory(std::string key) { story = std::move(key); }

    // Fills the table values and reloads the skills; progress, equipment and the derived
    // classes' values are left as they are.
    void setTableData(const CharacterTableValues& values);
    // The values setTableData took, as the copy constructors hand them on.
    CharacterTableValues getTableData() const;
    // The same values one column at a time, as the table loaders write them; `settleTableData`
    // then works out what depends on them.
    void setType(E_CHARACTER_TYPE kind) { type = kind; }
    void setIdx(int value) { idx = value; }
    void setRid(int value) { rid = value; }
    // The name key and the original one, which a costume's name never replaces.
    void setTableNameKey(std::string key) {
        nameKey = key;
        originalNameKey = std::move(key);
    }
    void setClassType(int value) { classType = value; }
    void setSize(int value) { size = value; }
    // Stats 1..4; any other number is ignored.
    void setBaseStat(int stat, int value) {
        if (stat >= 1 && stat <= kStats) stats[stat - 1] = value;
    }
    void setHitCount(int value) { hitCount = value; }
    void setAttackSpeed(float value) { attackSpeed = value; }
    void setAttackRange(float value) { attackRange = value; }
    void setAttackSplashArea(float value) { attackSplashArea = value; }
    void setAttackSplashRatio(float value) { attackSplashRatio = value; }
    // Whole numbers, as the tables' floats are truncated.
    void setMoveSpeed(int value) { moveSpeed = static_cast<float>(value); }
    void setManualVision(int value) { manualVision = static_cast<float>(value); }
    // The attack type of the class, and the skills of the kind, index and form.
    void settleTableData();
    // Reloads the five skill slots for the record's kind, index and form.
    void initSkillInfo();
    // Selects the legend form; the skills follow at the next setTableData or initSkillInfo.
    void isLegend(bool selected) { legend = selected; }

    E_CHARACTER_TYPE getType() const { return type; }
    int getIdx() const { return idx; }
    int getRid() const { return rid; }
    float getManualVision() const { return manualVision; }
    float getMoveSpeed() const { return moveSpeed; }
    int getSize() const { return size; }
    int getClassType() const { return classType; }
    E_CHARACTER_ATTACKTYPE getAttackType() const { return attackType; }
    float getAttackSplashArea() const { return attackSplashArea; }
    float getAttackSplashRatio() const { return attackSplashRatio; }
    int getHitCount() const { return hitCount; }
    float getAttackSpeed() const { return attackSpeed; }
    float getAttackRange() const { return attackRange; }
    // Stats 1..4; any other number reads 0.
    int getBaseStat(int stat) const { return stat >= 1 && stat <= kStats ? stats[stat - 1] : 0; }
    bool getLegend() const { return legend; }
    bool getLegendUnlocked() const { return legendUnlocked; }
    void setLegendUnlocked(bool value) { legendUnlocked = value; }
    int getEvolution() const { return evolution; }
    void setEvolution(int value) { evolution = value; }
    int getLevel() const { return level; }
    void setLevel(int value) { level = value; }
    float getStatRate() const { return statRate; }
    void setStatRate(float value) { statRate = value; }
    int getReinforce() const { return reinforce; }
    void setReinforce(int value) { reinforce = value; }
    int getCostumeIdx() const { return costumeIdx; }
    void setCostumeIdx(int value) { costumeIdx = value; }
    int getPiece() const { return piece; }

    // The language text of the name.
    std::string getName() const;
    // A monster- or boss-kind record that is a creature.
    bool isZuvuvor() const;
    // The skeleton skin: "default" for every record but a hero's; a hero's "basic", or the skin of
    // the costume it wears when the costume is its own (unless only the basic skin is asked for).
    std::string getSkinName(bool basicOnly) const;

    // Levels.
    int getMaxLevel() const { return getMaxLevel(evolution); }
    int getMaxLevel(int atEvolution) const;
    bool isMaxLevel() const { return level >= getMaxLevel(); }
    // Fewer than ten levels remain.
    bool isMaxLevel10Times() const { return level + 10 > getMaxLevel(); }
    // How many levels the player's level-up items and gold pay for now.
    int getAvailableLevelUp() const;
    int getMaxEvolutionLevel() const;
    bool isMaxEvolutionLevel() const { return evolution >= getMaxEvolutionLevel(); }
    int getMaxReinforceLevel() const;
    bool isMaxReinforceLevel() const { return reinforce >= getMaxReinforceLevel(); }
    // Pets: 1 up to evolution 4, then one more every five steps.
    int getPetEvolutionGrade() const { return evolution / 5 + 1; }
    int getPetActiveSkillTargetCnt(int extra) const { return evolution + extra < 5 ? 1 : 2; }

    // The base stat grown by level, evolution and reinforce level, before bonuses and equipment.
    double getGrownStat(E_CHARACTER_STAT stat, int atLevel, int atEvolution, int atReinforce) const;

    // Stat 1..4 after growth (unless only the bonuses are asked for), the artifact, the equipment
    // and a stat copy of the actor. The actor and target are those of a battle, or null.
    double getStat(E_CHARACTER_STAT stat, const CombatActor* actor, const CombatActor* target, int atLevel,
                   int atEvolution, int atReinforce, bool bonusOnly) const;
    double getStat(E_CHARACTER_STAT stat, const CombatActor* actor, const CombatActor* target,
                   bool bonusOnly = false) const {
        return getStat(stat, actor, target, level, evolution, reinforce, bonusOnly);
    }
    // One of the abilities 0..62 from the stats, the settings and the passive bonuses of every
    // source; never negative, and 0 for any other number. `passOn` changes nothing and is handed to
    // the nested abilities; `slotType` names the content whose team the actor belongs to.
    double getAbility(E_CHARACTER_ABILITY ability, const CombatActor* actor, const CombatActor* target,
                      bool withEquipment, bool withBuff, bool passOn, int opponentLevel, int slotType) const;
    // The form the combat actors use: equipment and buff on, no opponent level.
    double getAbility(E_CHARACTER_ABILITY ability, const CombatActor* actor, const CombatActor* target,
                      int slotType) const {
        return getAbility(ability, actor, target, true, true, true, 0, slotType);
    }
    // The amount of one passive kind from one source. Kinds above 10000 on passive skills give the
    // skill's effect `effectIndex` instead of its value.
    float findPassiveValue(int kind, const CombatActor* actor, const CombatActor* target,
                           FindPassiveType source, int slotType, int effectIndex) const;
    // The records whose team-wide bonuses of the source also count for this one, each retained
    // for the caller, who releases every element.
    std::vector<InfoCharacter*> getAllyInfoVector(const CombatActor* actor, FindPassiveType source,
                                                  int slotType) const;
    // The own and the allies' passive kinds of the ability from one source, under the battle's
    // conditions.
    float getPassiveValue(E_CHARACTER_ABILITY ability, const CombatActor* actor, const CombatActor* target,
                          FindPassiveType source, int slotType) const;
    // The strength screens show: the weighted stats, abilities and skill levels of the record's
    // "battle_power" row; 0 without a row.
    std::uint32_t getBattleScore() const;

    // The skill of slot 1..5, borrowed from the skill tables; null for an empty slot or a number
    // outside 1..5.
    InfoSkill* getInfoSkill(E_CHARACTER_SKILL skill) const { return getInfoSkill(static_cast<int>(skill)); }

    // Worn equipment by slot: 1 weapon, 2 armour, 3 and 4 accessories, 5 and 6 relics; only the
    // slot's low byte counts, and another slot holds nothing. The pieces are borrowed from the
    // player's equipment list.
    static constexpr int kEquipmentSlots = 6;
    bool isEquipment(int slot) const { return getEquipment(slot) != nullptr; }
    InfoEquip* getEquipment(int slot) const;
    // Wears the piece, or empties the slot for null. A piece worn by someone or kept in storage is
    // refused and nothing changes.
    void setEquipment(int slot, InfoEquip* piece);
    // The worn piece's unique id and wearer index; 0 for an empty slot.
    std::uint32_t getEquipmentUniqueIndex(int slot) const;
    int getEquipmentUnitIndex(int slot) const;
    InfoSkill* getInfoSkill(int skill) const;

    // Skill levels: heroes and creatures from the evolution step, pets as stored.
    int getSkillLevel(E_CHARACTER_SKILL skill) const { return getSkillLevel(static_cast<int>(skill)); }
    int getSkillLevel(int skill) const;
    int getMaxSkillLevel() const;
    bool isMaxSkillLevel(E_CHARACTER_SKILL skill) const { return isMaxSkillLevel(static_cast<int>(skill)); }
    bool isMaxSkillLevel(int skill) const { return getSkillLevel(skill) >= getMaxSkillLevel(); }
    // The evolution step at which the slot reaches its next level.
    int getSkillCondition(E_CHARACTER_SKILL skill) const {
        return getSkillCondition(static_cast<int>(skill));
    }
    int getSkillCondition(int skill) const;
    // The slot the current evolution step raised; 0 when it raised none or all.
    int getSkillCurrentLevelUp() const;

    // Skill values at the slot's level, or at a given level. An empty slot gives 0, and a cool time
    // of 10000 so that it never comes off cool-down.
    float getSkillValue(E_CHARACTER_SKILL skill) const { return getSkillValue(static_cast<int>(skill)); }
    float getSkillValue(int skill) const { return getSkillValue(skill, getSkillLevel(skill)); }
    float getSkillValue(E_CHARACTER_SKILL skill, int atLevel) const {
        return getSkillValue(static_cast<int>(skill), atLevel);
    }
    float getSkillValue(int skill, int atLevel) const;
    float getSkillEffectValue(E_CHARACTER_SKILL skill, int effect) const {
        return getSkillEffectValue(static_cast<int>(skill), effect);
    }
    float getSkillEffectValue(int skill, int effect) const {
        return getSkillEffectValue(skill, effect, getSkillLevel(skill));
    }
    float getSkillEffectValue(E_CHARACTER_SKILL skill, int effect, int atLevel) const {
        return getSkillEffectValue(static_cast<int>(skill), effect, atLevel);
    }
    float getSkillEffectValue(int skill, int effect, int atLevel) const;
    float getSkillCooltime(E_CHARACTER_SKILL skill) const {
        return getSkillCooltime(static_cast<int>(skill));
    }
    float getSkillCooltime(int skill) const { return getSkillCooltime(skill, getSkillLevel(skill)); }
    float getSkillCooltime(E_CHARACTER_SKILL skill, int atLevel) const {
        return getSkillCooltime(static_cast<int>(skill), atLevel);
    }
    float getSkillCooltime(int skill, int atLevel) const;
    float getSkillTime(E_CHARACTER_SKILL skill) const { return getSkillTime(static_cast<int>(skill)); }
    float getSkillTime(int skill) const { return getSkillTime(skill, getSkillLevel(skill)); }
    float getSkillTime(E_CHARACTER_SKILL skill, int atLevel) const {
        return getSkillTime(static_cast<int>(skill), atLevel);
    }
    float getSkillTime(int skill, int atLevel) const;
    float getSkillEffectTime(E_CHARACTER_SKILL skill, int effect) const {
        return getSkillEffectTime(static_cast<int>(skill), effect);
    }
    float getSkillEffectTime(int skill, int effect) const {
        return getSkillEffectTime(skill, effect, getSkillLevel(skill));
    }
    float getSkillEffectTime(E_CHARACTER_SKILL skill, int effect, int atLevel) const {
        return getSkillEffectTime(static_cast<int>(skill), effect, atLevel);
    }
    float getSkillEffectTime(int skill, int effect, int atLevel) const;

protected:
    InfoCharacter() = default;
    InfoCharacter(const InfoCharacter&) = default;
    InfoCharacter& operator=(const InfoCharacter&) = default;

    // Pets keep their skill levels; other records work them out.
    virtual int storedSkillLevel(int skill) const;
    // The hero's artifact level; records without an artifact have none.
    virtual int artifactLevelOf() const { return 0; }

    // Slots 1..5; any other number is ignored. The record does not own the skill.
    void setInfoSkill(int skill, InfoSkill* record);

private:
    // The skill levels a hero's artifact of level 30 adds to every slot.
    int artifactSkillLevels() const;
    double grownBeforeRate(E_CHARACTER_STAT stat, int atLevel, int atEvolution, int atReinforce) const;
    // getStat with the actors whose stats are being copied, so that two actors copying each other
    // stop at the first repeat.
    struct StatCopyChain;
    double statWithCopy(E_CHARACTER_STAT stat, const CombatActor* actor, const CombatActor* target,
                        int atLevel, int atEvolution, int atReinforce, bool bonusOnly,
                        const StatCopyChain* chain) const;
    // The base value r of an ability before its bonuses.
    double abilityBase(E_CHARACTER_ABILITY ability, const CombatActor* actor, const CombatActor* target,
                       bool withEquipment, bool withBuff, bool passOn, int opponentLevel, int slotType) const;
    // The own and ally parts of getPassiveValue.
    float ownPassives(int ability, const CombatActor* actor, const CombatActor* target,
                      FindPassiveType source, int slotType) const;
    float allyPassives(int ability, const InfoCharacter& ally, const CombatActor* actor,
                       const CombatActor* target, FindPassiveType source, int slotType) const;

    E_CHARACTER_TYPE type = E_CHARACTER_TYPE::HERO;
    int idx = 0;
    int rid = 0;
    float manualVision = 0.0f;
    float moveSpeed = 0.0f;
    int size = 0;
    int classType = 0;
    E_CHARACTER_ATTACKTYPE attackType = E_CHARACTER_ATTACKTYPE::FAR;
    std::string nameKey;
    std::string originalNameKey;
    float attackSplashArea = 0.0f;
    float attackSplashRatio = 0.0f;
    int hitCount = 0;
    float attackSpeed = 0.0f;
    float attackRange = 0.0f;
    std::array<int, kStats> stats{};
    bool legend = false;
    bool legendUnlocked = false;
    int evolution = 0;
    int level = 0;
    float statRate = 1.0f;
    int reinforce = 0;
    int costumeIdx = 0;
    std::array<InfoSkill*, kSkillSlots> skills{};
    std::array<InfoEquip*, kEquipmentSlots> equipment{};
    int piece = 0;
    int tribe = 0;
    int order = 0;
    int elite = 0;
    int slot = 1;
    float tempValue = 0.0f;
    float tempValue2 = 0.0f;
    bool isTowerEnemy = false;
    int release = 0;
    std::string story;

    // Summons: the factor on its owner's attack damage a summon made from this record fights
    // with; the summoner sets it when it brings the summon in.
public:
    float getSummonRate() const { return summonRate; }
    void setSummonRate(float value) { summonRate = value; }

private:
    float summonRate = 1.0f;
};
