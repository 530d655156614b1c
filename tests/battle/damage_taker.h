/*
 * A target for attack tests: its hit override appends attacker, skill and damage to a list, which
 * the tests then read whole or by skill.
 */
#pragma once
#include <vector>

#include "fixed_fighter.h"

// A fighter that records every hit it takes, with its damage, instead of taking it.
class DamageTaker : public FixedFighter {
public:
    struct Taken {
        Character* from;
        int skill;
        double damage;
    };

    static DamageTaker* make(InfoCharacter* info, bool mine, PLACE place) {
        return static_cast<DamageTaker*>(setUpCreated(new DamageTaker, info, mine, place, false));
    }

    // The base hit is not called, so a hit costs no health here and the fighter can take any
    // number; the three flags are dropped.
    void hit(Character* attacker, int skill, double damage, bool, bool, bool) override {
        taken.push_back({attacker, skill, damage});
    }
    int hitsOfSkill(int skill) const {
        int count = 0;
        for (const Taken& one : taken) count += one.skill == skill ? 1 : 0;
        return count;
    }
    std::vector<Taken> ofSkill(int skill) const {
        std::vector<Taken> found;
        for (const Taken& one : taken) {
            if (one.skill == skill) found.push_back(one);
        }
        return found;
    }

    std::vector<Taken> taken;
};
