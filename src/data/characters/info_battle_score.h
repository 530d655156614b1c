#pragma once
#include <array>

#include "platform/core/ref.h"

// One row of "battle_power": the weights of the battle score for one kind of record (1 heroes and
// other units, 2 pets, 3 creatures) and class. Weights 1..4 multiply stats 1..4, weights 5..17 the
// abilities 0, 1, 2, 3, 5, 4, 7, 8, 9, 10, 11, 12 and 15; the skill weight multiplies each skill level.
class InfoBattleScore : public platform::Ref {
public:
    static constexpr int kWeights = 17;

    virtual int getType() const { return type; }
    virtual void setType(int value) { type = value; }
    virtual int getClassType() const { return classType; }
    virtual void setClassType(int value) { classType = value; }
    // Weights 1..17; any other number reads 0 and is not written.
    float getStatValue(int n) const { return has(n) ? weights[n - 1] : 0.0f; }
    void setStatValue(int n, float weight) {
        if (has(n)) weights[n - 1] = weight;
    }
    virtual float getSkilllevel_value() const { return skilllevelValue; }
    virtual void setSkilllevel_value(float weight) { skilllevelValue = weight; }

private:
    static bool has(int n) { return n >= 1 && n <= kWeights; }

    int type = 0;
    int classType = 0;
    std::array<float, kWeights> weights{};
    float skilllevelValue = 0.0f;
};
