/*
 * Answers the battle queries of the formulas straight from public fields, so a test sets a
 * condition by writing a field and the next query sees it. Untouched, an actor is the player's
 * own, on the field, at full health, with no target, effects or team.
 */
#pragma once
#include <map>
#include <vector>

#include "data/characters/combat_actor.h"

// A combat actor as the battle would set it up: a record, a side, a place, hit points, effects and
// the team lists, all plain values a test writes.
class ActorDouble final : public CombatActor {
public:
    // Keeps a bare pointer without retaining it, so the record has to outlive the actor.
    explicit ActorDouble(InfoCharacter* info) : info(info) {}

    InfoCharacter* getInfo() const override { return info; }
    bool isSupporter() const override { return supporter; }
    Place getActorPlace() const override { return place; }
    bool getMyCharacter() const override { return mine; }
    const CombatActor* getTarget() const override { return target; }
    // Counts keys, not effects: a kind stored with an empty list still reads as present.
    bool isEffectSkill(int kind) const override { return effects.count(kind) > 0; }
    std::vector<Effect> findEffectSkill(int kind) const override {
        auto it = effects.find(kind);
        return it != effects.end() ? it->second : std::vector<Effect>{};
    }
    float getPercentHP() const override { return hp; }
    float getAllyPercentHP() const override { return allyHp; }
    std::vector<const CombatActor*> getMyTeam() const override { return team; }
    std::vector<const CombatActor*> getMyPets() const override { return pets; }
    std::vector<const CombatActor*> getMyZuvuvors() const override { return zuvuvors; }

    InfoCharacter* info;
    bool supporter = false;
    Place place = Place::FIELD;
    bool mine = true;
    const CombatActor* target = nullptr;
    std::map<int, std::vector<Effect>> effects;
    float hp = 100.0f;
    float allyHp = 100.0f;
    std::vector<const CombatActor*> team;
    std::vector<const CombatActor*> pets;
    std::vector<const CombatActor*> zuvuvors;
};
