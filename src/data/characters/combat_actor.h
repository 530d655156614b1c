#pragma once
#include <vector>

class InfoCharacter;

// What the character formulas read of a combat actor they are given: the actor or its target. The
// battle layer's characters implement it; the tables never make one.
class CombatActor {
public:
    // The content the actor fights in.
    enum class Place : int { FIELD = 0, DUNGEON = 1, GUILD_RAID = 7, ARENA = 15 };

    // One active effect on the actor: who cast it (may be null) and its current value.
    struct Effect {
        const CombatActor* caster = nullptr;
        float value = 0.0f;
    };

    // The record the actor fights with; never null for a live actor.
    virtual InfoCharacter* getInfo() const = 0;
    virtual bool isSupporter() const = 0;
    virtual Place getActorPlace() const = 0;
    // On the player's side.
    virtual bool getMyCharacter() const = 0;
    // The current target, or null.
    virtual const CombatActor* getTarget() const = 0;
    virtual bool isEffectSkill(int kind) const = 0;
    // Every active effect of that kind, in the order they were put on.
    virtual std::vector<Effect> findEffectSkill(int kind) const = 0;
    // Hit points in percent (0..100) of the maximum, and the average over the living actors of
    // the actor's side.
    virtual float getPercentHP() const = 0;
    virtual float getAllyPercentHP() const = 0;
    // The lists the battle sets when it builds the teams: the side's team (the actor included),
    // pets and creatures, unfiltered.
    virtual std::vector<const CombatActor*> getMyTeam() const = 0;
    virtual std::vector<const CombatActor*> getMyPets() const = 0;
    virtual std::vector<const CombatActor*> getMyZuvuvors() const = 0;

protected:
    CombatActor() = default;
    ~CombatActor() = default;
};
