#pragma once
#include <vector>

#include "battle/unit.h"

class InfoCharacterRandomSkill;

// The hero Toto: a support that heals, and whose skills hand out drawn add-on effects (curses on
// enemies, buffs refreshed rather than stacked on allies), more of them when its passives fire.
class U148_Toto : public Unit {
public:
    U148_Toto() = default;

    void initCharacter(InfoCharacter* record) override;
    std::vector<std::string> soundFiles() const override;
    void attack_Hit() override;
    void skill1_Hit(int n) override;
    void skill2_Start(int n) override;
    void skill2_Hit(int n) override;
    void skill3_Start(int n) override;
    void skill3_Hit(int n) override;

    const char* getTypeName() const override { return "U148_Toto"; }

    platform::Vec2 skill2Pos;

protected:
    int classNumber() const override { return 148; }

private:
    // The add-on rows of slot's add-on kind (none for kind 0), kinds in `chosen` left out.
    platform::RefVector<InfoCharacterRandomSkill> addOnsOf(int slot, const std::vector<int>& chosen) const;
    // The row's effect from this hero, its value grown with the slot's level.
    void addOnEffect(Character* x, const InfoCharacterRandomSkill& row, int slot);
    // A buff of the row's kind this hero already put on x has its time set back, with its name shown;
    // otherwise x gets the effect.
    void refreshOrAddOn(Character* x, const InfoCharacterRandomSkill& row, int slot);
};
