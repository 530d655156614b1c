#pragma once
#include <string>
#include <vector>

#include "battle/monster.h"

class ActiveSkill;
class InfoBossSkillFlow;

// The base of the boss classes: a boss casts by its skill-flow row (at times of a repeating cycle,
// or once at each health threshold), summons monsters of its side from a pool, never respawns and
// stands where it is while it has no target.
class Boss : public Monster {
public:
    // Mode 0 casts by the flow clock, mode 1 by health thresholds; any other mode casts nothing.
    enum SKILL_FLOW_MODE : std::int32_t { SKILL_FLOW_TIME = 0, SKILL_FLOW_HEALTH = 1 };

    void update(float dt) override;
    // Set-up preloads the class's sound files and removal unloads them.
    void initCharacter(InfoCharacter* record) override;
    void removeCharacter() override;
    void die(Character* killer) override;
    void wait(float dt) override;
    // A melee blow on the action target, unless the class strikes otherwise.
    void attack_Hit() override;
    // Stops the boss's skill ticks that end with it; every death calls it.
    virtual void bossUnschedule() { stopSkillTicks(); }

    // Restarts the flow at its first order with the clock at 0, in mode 0, on the row of the
    // record's character number; the thresholds already fired stay fired.
    void initSkillFlow();
    // A summon of the resource for the boss's side: a fallen one of its team reused as it is (the
    // caller revives it), else a new one of the boss (flag set) or monster table, hidden and dead.
    // Null only when that table is empty.
    Character* createSummonMonster(int resource, bool bossTable);
    // A monster summon brought in at the point: it takes the boss's levels, shows and starts
    // fighting.
    Character* summonEntry(int resource, const platform::Vec2& at);

    // The files the class preloads at set-up and unloads at removal, in that order.
    virtual std::vector<std::string> soundFiles() const { return {}; }

    const char* getTypeName() const override { return "Boss"; }

    std::int32_t skillFlowMode = SKILL_FLOW_TIME;
    std::vector<float> firedThresholds;
    // Borrowed from the game data.
    InfoBossSkillFlow* skillFlow = nullptr;
    float flowClock = 0.0f;
    std::int32_t flowOrder = 0;

protected:
    Boss() = default;

    // "sound/character/b<number>_<suffix>.mp3" for each suffix, in order.
    std::vector<std::string> soundsOf(int number, const std::vector<std::string>& suffixes) const;
    void preloadSounds() const;
    void unloadSounds() const;

    // Damage (and the effects, when asked) on the enemies and the other fighters in skill n's
    // circle marker as last placed.
    void bossAreaHit(int n, bool effects);
    // Skill n's circle marker on the boss itself.
    void markerAtBoss(int n);
    // A random enemy within skill n's target range, made the action target and faced; with none
    // in reach the boss idles and it is null.
    Character* faceRandomEnemyInReach(int n);
    // A mark of skill n following x at the height, bound to the skill's first effect on it.
    ActiveSkill* statusMark(int n, Character* x, float height, const std::string& animation);

private:
    void runSkillFlow(float dt);
    // Asks for the order's skill; the order is spent whether or not the skill could be cast.
    void fireFlowOrder();
    void advanceFlowOrder(bool resetClock);

    // ---- Bringing in a summon the boss already holds (boss clones) ----
public:
    // The entry steps of a summon on one already made: the boss's levels, the point, shown and
    // fighting. Null in, null out.
    Character* bringInSummon(Character* summon, const platform::Vec2& at);
};
