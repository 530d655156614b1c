#pragma once

#include "platform/core/ref.h"

// One day's bonuses of a pick-up monthly card ("pension_card_bonus"); `idx` counts the days from 1
// over all weeks.
class InfoSelectPensionBonus : public platform::Ref {
public:
    // The kind of a bonus, as the table numbers it.
    enum TYPE : int {};

    InfoSelectPensionBonus() = default;

    int getIdx() const { return idx; }
    TYPE getType() const { return type; }
    float getValue() const { return value; }
    TYPE getType2() const { return type2; }
    float getValue2() const { return value2; }

    void setIdx(int number) { idx = number; }
    void setType(int kind) { type = static_cast<TYPE>(kind); }
    void setValue(float amount) { value = amount; }
    void setType2(int kind) { type2 = static_cast<TYPE>(kind); }
    void setValue2(float amount) { value2 = amount; }

private:
    int idx = 0;
    TYPE type{};
    float value = 0.0f;
    TYPE type2{};
    float value2 = 0.0f;
};
