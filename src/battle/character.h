#pragma once
#include <vector>

#include "data/characters/combat_actor.h"
#include "platform/scene/node.h"

class InfoCharacter;

// A combat actor on the field. It fights with a record of the tables, which it borrows, and answers
// the record's formulas about itself.
class Character : public platform::Node, public CombatActor {
public:
    static Character* create(InfoCharacter* info);

    // Never null for a live actor.
    InfoCharacter* getInfo() const override { return info; }

    bool isSupporter() const override { return supporter; }
    void setSupporter(bool value) { supporter = value; }
    Place getPlace() const override { return place; }
    void setPlace(Place value) { place = value; }
    bool getMyCharacter() const override { return myCharacter; }
    void setMyCharacter(bool value) { myCharacter = value; }
    // Borrowed; the battle clears it before the target goes.
    const CombatActor* getTarget() const override { return target; }
    void setTarget(const Character* value) { target = value; }

    bool isEffectSkill(int kind) const override;
    std::vector<Effect> findEffectSkill(int kind) const override;
    // An active effect of that kind, cast by `caster` (borrowed, may be null), and the removal of
    // every effect of a kind.
    void addEffectSkill(int kind, const Character* caster, float value);
    void removeEffectSkill(int kind);

    float getPercentHP() const override { return percentHP; }
    void setPercentHP(float value) { percentHP = value; }
    float getAllyPercentHP() const override;

    // The team lists the battle sets when it builds the teams; borrowed.
    std::vector<const CombatActor*> getMyTeam() const override { return {myTeam.begin(), myTeam.end()}; }
    std::vector<const CombatActor*> getMyPets() const override { return {myPets.begin(), myPets.end()}; }
    std::vector<const CombatActor*> getMyZuvuvors() const override {
        return {myZuvuvors.begin(), myZuvuvors.end()};
    }
    void setTeams(std::vector<const Character*> team, std::vector<const Character*> pets,
                  std::vector<const Character*> zuvuvors);

    const char* getTypeName() const override { return "Character"; }

protected:
    explicit Character(InfoCharacter* info) : info(info) {}

private:
    struct ActiveEffect {
        int kind;
        const Character* caster;
        float value;
    };

    InfoCharacter* info = nullptr;
    bool supporter = false;
    Place place = Place::FIELD;
    bool myCharacter = true;
    const Character* target = nullptr;
    float percentHP = 100.0f;
    std::vector<ActiveEffect> effects;
    std::vector<const Character*> myTeam;
    std::vector<const Character*> myPets;
    std::vector<const Character*> myZuvuvors;
};
