/*
 * Runs a hero whose skills strike around a marked circle and can each lead to something more. The
 * start methods place the marker, and skills 1 and 3 also store the target's position so that
 * their visuals stay there if it moves. skill2_Hit may queue a delayed blast by passive 4.
 * skill3_Hit hits at once, starts a repeating strike, and may call a dragon whose damage waits for
 * its animation's "hit" event.
 */
#include "battle/units/u152_tanker.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"
#include "data/characters/info_character.h"
#include "data/skills/info_skill.h"
#include "net/sound_manager.h"
#include "platform/skeleton/skeleton_event.h"

namespace {

// The blast and skill 3's repeating strike have separate keys, so both can be pending at once.
constexpr const char* kTankerBlastKey = "U152_Tanker::schedulePassive1";
constexpr const char* kTankerTickKey = "U152_Tanker::scheduleSkill3";
constexpr int kTankerZOrder = 2001;
constexpr float kTankerBlastDelay = 0.8f;
constexpr float kTankerDragonScale = 2.25f;
constexpr float kTankerDragonBehind = 150.0f;

}  // namespace

void U152_Tanker::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    setAttackEffectPosition(platform::Vec2(26.0f, 13.0f));
}

std::vector<std::string> U152_Tanker::soundFiles() const {
    return {"sound/character/u134_skill3.mp3", "sound/character/u146_skill2.mp3", "sound/character/u102_skill1.mp3",
            "sound/character/u146_skill1.mp3", "sound/character/u139_skill3.mp3"};
}

void U152_Tanker::skill1_Start(int n) {
    Character* target = getActionTarget();
    skill1Point = target != nullptr ? target->getPosition() : platform::Vec2(0.0f, 0.0f);
    skill_steps::circleMarker(*this, n, skill1Point, SKILLRANGE_ATTACK);
}

void U152_Tanker::skill1_Hit(int n) {
    // Drawn 50 above the stored point; the offset concerns the visual alone.
    skill_steps::effectNode(*this, n, skill1Point + platform::Vec2(0.0f, 50.0f), kTankerZOrder, "skill_1_effect");
    skill_steps::selfEffect(*this, n);
    skill_steps::areaHit(*this, n, true);
}

void U152_Tanker::skill2_Start(int n) { skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK); }

void U152_Tanker::skill2_Hit(int n) {
    skill_steps::effectNode(*this, n, getPosition() + platform::Vec2(0.0f, -50.0f), kTankerZOrder, "skill_2_effect");
    const Team enemies = getSkillRangeInEnemy(n);
    for (Character* enemy : enemies) {
        skill_steps::damage(*this, n, enemy);
        skill_steps::effect(*this, n, enemy);
        skill_steps::effectNode(*this, n, enemy->getPosition(), kTankerZOrder, "skill2_effect_hit");
    }
    // The whole team receives the effect, with no range check, unlike the enemies above.
    const Team allies = teamOf(myTeam);
    for (Character* ally : allies) ally->applySkillEffect(this, n, APPLY_FIRST, -1, -1, -1);
    // Rolled once per cast, whether or not an enemy was in range.
    if (skill_steps::passiveProc(*this, 4))
        scheduleSkillTickOnce([this](float dt) { schedulePassive1(dt); }, kTankerBlastDelay, kTankerBlastKey);
}

// Uses the hero's position at the time it fires, so the blast goes with a hero that has moved in
// the 0.8 seconds since skill 2. The circle for number 4 is placed before enemies are gathered by
// that same number; keep that order.
void U152_Tanker::schedulePassive1(float) {
    const double k = skill_steps::passiveFactor(*this, 4);
    skill_steps::circleMarker(*this, 4, getPosition(), SKILLRANGE_ATTACK);
    skill_steps::effectNode(*this, 2, getPosition() + platform::Vec2(0.0f, -80.0f), kTankerZOrder,
                            "skill_2_effect_passive");
    const Team enemies = getSkillRangeInEnemy(4);
    for (Character* enemy : enemies) {
        // Only the scaled share is dealt: skill 2 damage of 500 with a factor of 0.6 gives 300.
        enemy->hit(this, 4, getSkillDamage(2, enemy, nullptr) * k, false, false, true);
        skill_steps::effect(*this, 4, enemy);
    }
}

void U152_Tanker::skill3_Start(int n) {
    Character* target = getActionTarget();
    skill3Point = target != nullptr ? target->getPosition() : platform::Vec2(0.0f, 0.0f);
    skill_steps::circleMarker(*this, n, skill3Point, SKILLRANGE_ATTACK);
}

void U152_Tanker::skill3_Hit(int n) {
    skill_steps::scaleByRange(*this, skill_steps::effectNode(*this, n, skill3Point, kTankerZOrder, "skill_3_effect"));
    skill_steps::areaHit(*this, n, false);
    const Team allies = teamOf(myTeam);
    for (Character* ally : allies) skill_steps::effect(*this, n, ally);
    // The repeating strike lasts for the skill's own time, turned into a number of ticks one
    // second apart; without a record the time is zero.
    const float time = info != nullptr ? info->getSkillTime(n) : 0.0f;
    scheduleSkillTick([this](float dt) { scheduleSkill3(dt); }, 1.0f, skill_steps::ticksOfTime(time), 0.0f,
                      kTankerTickKey);
    if (!skill_steps::passiveProc(*this, 5)) return;
    ActiveSkill* dragon = getActiveSkill(n);
    if (dragon == nullptr) return;
    const bool right = getDirection() == DIRECTION_RIGHT;
    // A negative horizontal scale mirrors the dragon, so it faces the way the hero does.
    dragon->setScaleX(right ? kTankerDragonScale : -kTankerDragonScale);
    dragon->setVisible(true);
    dragon->setRotation(0.0f);
    // Behind the hero: to its left when it faces right.
    dragon->setPosition(getPosition() + platform::Vec2(right ? -kTankerDragonBehind : kTankerDragonBehind, 0.0f));
    dragon->setLocalZOrder(kTankerZOrder);
    // The listener is attached only once the animation plays, as the dragon's damage comes from
    // its events alone.
    if (!dragon->play("dragon", false)) return;
    dragon->setEventListener([this](platform::TrackEntry* entry, const platform::SkeletonEvent& event) {
        dragonEventListener(entry, event);
    });
}

void U152_Tanker::scheduleSkill3(float) {
    // Gathered afresh on each tick, so enemies who enter later are struck too. The team's effect
    // is not renewed here.
    const Team enemies = getSkillRangeInEnemy(3);
    for (Character* enemy : enemies) skill_steps::damage(*this, 3, enemy);
}

// Plays the dragon's sounds and deals passive 5's strike. It aims at the target position read at
// the event, not at skill3Point, which may be out of date by then.
void U152_Tanker::dragonEventListener(platform::TrackEntry*, const platform::SkeletonEvent& event) {
    if (event.name == "sound") {
        SoundManager::SoundEffectStart("sound/character/" + event.stringValue);
        return;
    }
    if (event.name != "hit") return;
    const InfoSkill* passive = skill_steps::skillRow(*this, 5);
    // Range and angle come from the passive's own row and fall back to zero without one.
    const float range = passive != nullptr ? passive->getAttackRange() : 0.0f;
    const float angle = passive != nullptr ? passive->getAttackAngle() : 0.0f;
    const double k = skill_steps::passiveFactor(*this, 5);
    const platform::Vec2 at = getTargetPos();
    showSkillRangeCircle(5, SKILLRANGE_ATTACK, at, 0.2f, 0.0f, range, angle);
    if (ActiveSkill* hit = skill_steps::effectNode(*this, 3, at, kTankerZOrder, "dragon_hit")) hit->setRotation(0.0f);
    const Team enemies = getSkillRangeInEnemy(5);
    for (Character* enemy : enemies) {
        const double d = getSkillDamage(3, enemy, nullptr);
        // The factor is added on top of the full damage: 200 with a factor of 0.5 deals 300,
        // whereas passive 4's formula would give 100.
        enemy->hit(this, 5, d + d * k, false, false, true);
    }
    const Team allies = teamOf(myTeam);
    for (Character* ally : allies) skill_steps::effect(*this, 5, ally);
}
