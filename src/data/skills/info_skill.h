/*
 * Stores one skill row as plain values that a table's columns fill through the setters and game
 * code reads back through the getters. A new record holds zeros, false and empty keys, so a column
 * that a table does not load leaves its default in place. The numbered effects share one array,
 * and each access to it passes through the same range check. Nothing here applies level growth:
 * base amounts and their growth are handed out separately.
 */
#pragma once
#include <array>
#include <string>

#include "platform/core/ref.h"

// One skill of a hero, legend hero, monster, boss, pet or creature: one row of its skill table,
// keyed by the owner's index and the slot number 1..5. Values are those at level 1 with their
// per-level growth; the character record works out the values at a level.
class InfoSkill : public platform::Ref {
public:
    // Sizes the effects array and sets the upper limit of has(), so the two stay in step. A higher
    // count also needs a skill_columns::addEffect call in the tables that load the new effect.
    static constexpr int kEffects = 3;

    const std::string& getNameKey() const { return nameKey; }
    const std::string& getDescKey() const { return descKey; }
    // The language texts, or a placeholder that shows the row lacks its key.
    std::string getName() const;
    // Builds a new string at each call; the empty-key placeholder spans two lines.
    std::string getDesc() const;

    // Together with num this forms the key that SkillTables::slotOf derives. Two records with the
    // same pair in one list cannot be told apart by a slot lookup.
    int getIdx() const { return idx; }
    // A record whose num was never set holds 0, which isActiveSkill() does not count as active.
    int getNum() const { return num; }
    float getCoolTime() const { return coolTime; }
    float getCoolTimeSub() const { return coolTimeSub; }
    // The shared skill columns load this from a number: 0 becomes false, any other value true.
    bool isTargetSkill() const { return targetSkill; }
    int getTargetRange() const { return targetRange; }
    // Not among the shared skill columns. A table has to append "target_ally" itself, as the pet
    // table does, or this stays 0.
    int getTargetAlly() const { return targetAlly; }
    float getAttackRange() const { return attackRange; }
    float getAttackAngle() const { return attackAngle; }
    int getAttackCount() const { return attackCount; }
    float getTime() const { return time; }
    float getTimeAdd() const { return timeAdd; }
    float getValue() const { return value; }
    float getValueAdd() const { return valueAdd; }
    // Effects 1..3; any other number reads 0.
    int getEffectType(int effect) const { return has(effect) ? effects[effect - 1].type : 0; }
    // A reading of 0 does not tell an effect that lasts no time from an effect number out of
    // range; both give 0.0f.
    float getEffectTime(int effect) const { return has(effect) ? effects[effect - 1].time : 0.0f; }
    float getEffectTimeAdd(int effect) const { return has(effect) ? effects[effect - 1].timeAdd : 0.0f; }
    float getEffectValue(int effect) const { return has(effect) ? effects[effect - 1].value : 0.0f; }
    float getEffectValueAdd(int effect) const { return has(effect) ? effects[effect - 1].valueAdd : 0.0f; }
    int getPassiveIndex() const { return passiveIndex; }
    // Also outside the shared skill columns: the legend table appends it, while monster, boss,
    // creature and pet rows keep 0.
    int getSkillAddon() const { return skillAddon; }
    int getSkillAddon2() const { return skillAddon2; }
    int getSkillEnforce() const { return skillEnforce; }
    // Slots 1 and 2 are used on command; the others run by themselves.
    bool isActiveSkill() const { return num == 1 || num == 2; }

    void setNameKey(std::string key) { nameKey = std::move(key); }
    void setDescKey(std::string key) { descKey = std::move(key); }
    void setIdx(int owner) { idx = owner; }
    void setNum(int slot) { num = slot; }
    void setCoolTime(float seconds) { coolTime = seconds; }
    void setCoolTimeSub(float seconds) { coolTimeSub = seconds; }
    void setTargetSkill(bool target) { targetSkill = target; }
    void setTargetRange(int range) { targetRange = range; }
    void setTargetAlly(int ally) { targetAlly = ally; }
    void setAttackRange(float range) { attackRange = range; }
    void setAttackAngle(float angle) { attackAngle = angle; }
    void setAttackCount(int count) { attackCount = count; }
    void setTime(float seconds) { time = seconds; }
    void setTimeAdd(float seconds) { timeAdd = seconds; }
    void setValue(float amount) { value = amount; }
    void setValueAdd(float amount) { valueAdd = amount; }
    // Effects 1..3; any other number is ignored.
    void setEffectType(int effect, int type) {
        // The check comes before the index because effect 0 would turn into index -1, outside the
        // array.
        if (has(effect)) effects[effect - 1].type = type;
    }
    void setEffectTime(int effect, float seconds) {
        if (has(effect)) effects[effect - 1].time = seconds;
    }
    void setEffectTimeAdd(int effect, float seconds) {
        if (has(effect)) effects[effect - 1].timeAdd = seconds;
    }
    void setEffectValue(int effect, float amount) {
        if (has(effect)) effects[effect - 1].value = amount;
    }
    void setEffectValueAdd(int effect, float amount) {
        if (has(effect)) effects[effect - 1].valueAdd = amount;
    }
    void setPassiveIndex(int kind) { passiveIndex = kind; }
    void setSkillAddon(int kind) { skillAddon = kind; }
    void setSkillAddon2(int kind) { skillAddon2 = kind; }
    void setSkillEnforce(int kind) { skillEnforce = kind; }

private:
    // One effect's five columns, in the order skill_columns::addEffect adds them. Callers never
    // see this type; they name an effect by number and get single fields.
    struct Effect {
        int type = 0;
        float time = 0.0f;
        float timeAdd = 0.0f;
        float value = 0.0f;
        float valueAdd = 0.0f;
    };

    // Effect numbers start at 1 and array positions at 0: effect 1 is effects[0] and effect 3 is
    // effects[2], while 0 and 4 are refused. std::array's operator[] does no bounds check of its
    // own, so a new accessor needs this test too.
    static bool has(int effect) { return effect >= 1 && effect <= kEffects; }

    std::string nameKey;
    std::string descKey;
    int idx = 0;
    int num = 0;
    float coolTime = 0.0f;
    float coolTimeSub = 0.0f;
    bool targetSkill = false;
    int targetRange = 0;
    int targetAlly = 0;
    float attackRange = 0.0f;
    float attackAngle = 0.0f;
    int attackCount = 0;
    float time = 0.0f;
    float timeAdd = 0.0f;
    float value = 0.0f;
    float valueAdd = 0.0f;
    // Starts with all effects zeroed. Rows of the monster tables load effects 1 and 2, so their
    // effect 3 reads type 0 with zero amounts.
    std::array<Effect, kEffects> effects{};
    int passiveIndex = 0;
    int skillAddon = 0;
    int skillAddon2 = 0;
    int skillEnforce = 0;
};
