#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "battle/character.h"
#include "data/characters/info_monster.h"

// A fighter whose abilities a test fixes (13 and 14 read 1, 8 reads 1.5, every other 0 unless
// set) and that records the numbers, texts and aggro it is given.
class FixedFighter : public Character {
public:
    struct Drawn {
        std::int64_t number;
        Character* from;
        DAMAGE_STATE kind;
        bool delay;
    };

    // Set up as the factory sets up every actor.
    static FixedFighter* make(InfoCharacter* info, bool mine, PLACE place);

    double abilityOf(int ability, const Character*, const Character*) const override {
        const auto found = abilities.find(ability);
        return found != abilities.end() ? found->second : 0.0;
    }
    void drawDmg(std::int64_t number, Character* from, DAMAGE_STATE kind, bool delay) override {
        drawn.push_back({number, from, kind, delay});
    }
    void drawBuffText(const std::string& text) override { buffTexts.push_back(text); }
    void addAggro(Character* from, double value, bool taunt) override {
        aggro.push_back({from, value});
        if (realAggro) Character::addAggro(from, value, taunt);
    }

    std::map<int, double> abilities{{8, 1.5}, {13, 1.0}, {14, 1.0}};
    std::vector<Drawn> drawn;
    std::vector<std::string> buffTexts;
    std::vector<std::pair<Character*, double>> aggro;
    // Whether the aggro a hit adds also goes into the actor's table.
    bool realAggro = false;
};

// A monster record holding one skill in slot 1, which the test keeps and releases.
class SkilledMonster : public InfoMonster {
public:
    using InfoCharacter::setInfoSkill;

    static SkilledMonster* withSkill(int idx, InfoSkill* skill) {
        auto* made = new SkilledMonster;
        made->setType(E_CHARACTER_TYPE::MONSTER);
        made->setIdx(idx);
        made->setRid(1);
        made->setInfoSkill(1, skill);
        return made;
    }
};
