/*
 * Keeps one row of numbers as they were set, without scaling, range checks or level growth.
 * SkillTables::GetInfoEnforceSkill finds a record by comparing its idx, and the caller then reads
 * the amounts through the getters.
 */
#pragma once
#include "platform/core/ref.h"

// The values of one enforced skill ("character_enforce_skill"), read by the skill code of the
// heroes that have one.
class InfoEnforceSkill : public platform::Ref {
public:
    virtual ~InfoEnforceSkill() = default;

    // The sole lookup key. It starts at 0, so a record whose idx was never set would answer a
    // search for 0.
    virtual int getIdx() const { return idx; }
    virtual void setIdx(int value) { idx = value; }
    virtual float getAddValue() const { return addValue; }
    virtual void setAddValue(float value) { addValue = value; }
    virtual int getEffectIdx() const { return effectIdx; }
    virtual void setEffectIdx(int value) { effectIdx = value; }
    virtual float getEffectTime() const { return effectTime; }
    virtual void setEffectTime(float value) { effectTime = value; }
    virtual float getEffectValue() const { return effectValue; }
    virtual void setEffectValue(float value) { effectValue = value; }
    virtual float getEffectAddValue() const { return effectAddValue; }
    virtual void setEffectAddValue(float value) { effectAddValue = value; }

private:
    int idx = 0;
    float addValue = 0.0f;
    int effectIdx = 0;
    float effectTime = 0.0f;
    float effectValue = 0.0f;
    float effectAddValue = 0.0f;
};
