#pragma once

#include "platform/core/ref.h"

// One day's bonuses of a pick-up monthly card ("pension_card_bonus"); `idx` counts the days from 1
// over all weeks.
class InfoSelectPensionBonus : public platform::Ref {
public:
    // The kind of a bonus, as the table numbers it.
    enum TYPE : int {};

    InfoSelectPensionBonus() = default;

    virtual int getIdx() const { return idx; }
    virtual void setIdx(int number) { idx = number; }
    virtual TYPE getType() const { return type; }
    virtual void setType(int kind) { type = static_cast<TYPE>(kind); }
    virtual float getValue() const { return value; }
    virtual void setValue(float amount) { value = amount; }
    virtual TYPE getType2() const { return type2; }
    virtual void setType2(int kind) { type2 = static_cast<TYPE>(kind); }
    virtual float getValue2() const { return value2; }
    virtual void setValue2(float amount) { value2 = amount; }

private:
    int idx = 0;
    TYPE type{};
    float value = 0.0f;
    TYPE type2{};
    float value2 = 0.0f;
};
