/*
 * Carries one row of plain numbers behind virtual getters and setters that check and convert
 * nothing. A new record is all zeros until the setters fill it. SkillTables searches these records
 * by idx alone, which can give several, or by idx and effect together, which gives the first
 * match.
 */
#pragma once
#include "platform/core/ref.h"

// One add-on effect that some skills pick from ("character_random_skill"), keyed by its index and
// its effect.
class InfoCharacterRandomSkill : public platform::Ref {
public:
    virtual ~InfoCharacterRandomSkill() = default;

    virtual int getIdx() const { return idx; }
    virtual void setIdx(int value) { idx = value; }
    // Takes no part in either SkillTables lookup: of two rows that differ only in num, the lookup
    // by idx and effect hands out the earlier one.
    virtual int getNum() const { return num; }
    virtual void setNum(int value) { num = value; }
    virtual int getEffect() const { return effect; }
    virtual void setEffect(int value) { effect = value; }
    virtual int getEffectContinue() const { return effectContinue; }
    virtual void setEffectContinue(int value) { effectContinue = value; }
    virtual float getEffectValue() const { return effectValue; }
    virtual void setEffectValue(float value) { effectValue = value; }
    virtual float getEffectValueAdd() const { return effectValueAdd; }
    virtual void setEffectValueAdd(float value) { effectValueAdd = value; }

private:
    int idx = 0;
    int num = 0;
    int effect = 0;
    int effectContinue = 0;
    float effectValue = 0.0f;
    float effectValueAdd = 0.0f;
};
