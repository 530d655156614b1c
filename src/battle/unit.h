#pragma once
#include <string>
#include <vector>

#include "battle/character.h"

// The base of the hero classes: the artifact aura at set-up, the formation walk behind the leader
// while there is nothing to fight, the fade-out after death and standing still while paused.
class Unit : public Character {
public:
    void update(float dt) override;
    // Removal unloads the class's sound files; they are preloaded once its set-up is done.
    void initCharacter(InfoCharacter* record) override;
    void removeCharacter() override;
    void die(Character* killer) override;
    void wait(float dt) override;
    void startRespawn() override;
    void endedRespawn() override;
    // A melee blow on the action target, unless the class strikes otherwise.
    void attack_Hit() override;
    // Stops the hero's skill ticks that end with it; every death calls it, a repeated one too.
    virtual void unitUnschedule() { stopSkillTicks(); }

    // The files the class preloads at set-up and unloads at removal, in that order: by default
    // the attack and three skill sounds of the class's hero number.
    virtual std::vector<std::string> soundFiles() const;
    // Run by the factory after the class's whole initCharacter, its own set-up included.
    void preloadSounds() const;

    const char* getTypeName() const override { return "Unit"; }

    // Seconds of waiting left before a hero that reached its formation point follows again.
    float followPauseTime = 0.0f;

protected:
    Unit() = default;

    // The hero number the class is named after.
    virtual int classNumber() const { return 101; }
    // "sound/character/u<number>_<suffix>.mp3" for each suffix, in order.
    std::vector<std::string> soundsOf(const std::vector<std::string>& suffixes) const;
    void unloadSounds() const;
};
