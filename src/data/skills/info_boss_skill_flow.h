#pragma once
#include <array>

#include "platform/core/ref.h"

// The order in which a boss uses its skills ("boss_skill_flow"): up to ten steps of a skill slot
// and a time. Steps are numbered 0..9 here and 1..10 in the table.
class InfoBossSkillFlow : public platform::Ref {
public:
    static constexpr int kSteps = 10;

    int getIdx() const { return idx; }
    // The 0-based step of the last step that uses a skill.
    int getOrderMax() const { return orderMax; }
    // Steps outside 0..9 read 0.
    int getOrderIdx(int step) const { return has(step) ? skills[step] : 0; }
    float getOrderTime(int step) const { return has(step) ? times[step] : 0.0f; }

    void setIdx(int boss) { idx = boss; }
    // Table steps 1..10; other numbers are ignored.
    void setOrderSkill(int number, int slot) {
        if (has(number - 1)) skills[number - 1] = slot;
    }
    void setOrderTime(int number, float time) {
        if (has(number - 1)) times[number - 1] = time;
    }
    // After the steps are written: a flow without any skill step keeps the order max it had.
    void settleOrderMax() {
        for (int step = kSteps - 1; step >= 0; --step) {
            if (skills[step] >= 1) {
                orderMax = step;
                return;
            }
        }
    }

private:
    static bool has(int step) { return step >= 0 && step < kSteps; }

    int idx = 0;
    int orderMax = 0;
    std::array<int, kSteps> skills{};
    std::array<float, kSteps> times{};
};
