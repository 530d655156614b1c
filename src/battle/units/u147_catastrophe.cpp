/*
 * Runs a hero with a rectangular blow, a leap that strikes around its landing point and an area
 * that is struck again and again. Skills 2 and 3 store their target point in Start, and the later
 * steps and timers aim at that point instead of the living target. Damage and effects are split in
 * skill 3: its timer deals the damage, while its Hit step only hands out effects to both sides. A
 * passive may follow skill 2 with a delayed second strike, and another may follow skill 3 with an
 * effect on the enemies.
 */
#include "battle/units/u147_catastrophe.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"
#include "data/characters/info_character.h"
#include "data/skills/info_skill.h"

namespace {

constexpr const char* kCatastrophePassive4Key = "U147_Catastrophe::scheduleSkill2";
constexpr const char* kCatastropheSkill3Key = "U147_Catastrophe::scheduleSkill3";
constexpr float kCatastropheStrikeDelay = 0.3f;
constexpr float kCatastropheTickSeconds = 1.0f;
constexpr float kCatastropheTickDelay = 0.7f;
constexpr float kCatastropheDroneScale = 2.25f;
constexpr float kCatastropheCurseSeconds = 0.2f;

// A range-scaled node of skill n at the point.
void catastropheNode(U147_Catastrophe& hero, int n, const platform::Vec2& at, const std::string& animation) {
    skill_steps::scaleByRange(hero, skill_steps::effectNode(hero, n, at, 2001, animation));
}

}  // namespace

void U147_Catastrophe::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    // Clears the points a former battle record may have left, so no skill aims at them.
    skill2Pos = skill3Pos = platform::Vec2(0.0f, 0.0f);
}

std::vector<std::string> U147_Catastrophe::soundFiles() const {
    std::vector<std::string> paths = soundsOf({"passive1", "passive2", "skill1", "skill2_1", "skill3_1", "skill3_2"});
    // The attack sound is a file of another number, so it is added by its full path.
    paths.emplace_back("sound/character/u109_attack.mp3");
    return paths;
}

void U147_Catastrophe::skill1_Start(int n) { skill_steps::rectangleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK); }

void U147_Catastrophe::skill1_Hit(int n) {
    const bool left = direction == DIRECTION_LEFT;
    // The offset is mirrored with the facing: from (300, 200) the effect appears at (235, 260)
    // facing left and at (365, 260) facing right.
    if (ActiveSkill* node = skill_steps::effectNode(
            *this, n, getPosition() + platform::Vec2(left ? -65.0f : 65.0f, 60.0f), 2001, "skill_1_effect")) {
        node->setRotation(skill_steps::rectangleRotation(*this, n));
        skill_steps::scaleByRange(*this, node);
    }
    skill_steps::areaHitRectangle(*this, n);
}

void U147_Catastrophe::skill2_Start(int) {
    // Stored first, because both the leap and the later strikes need the point as it was at the
    // start.
    skill2Pos = skill_steps::targetPoint(*this);
    skill_steps::leapBeside(*this, skill2Pos, aniSkill2);
}

void U147_Catastrophe::skill2_Hit(int n) {
    // The circle appears only now, at the landing, and not during the leap.
    skill_steps::circleMarker(*this, n, skill2Pos, SKILLRANGE_ATTACK);
    const Team enemies = getSkillRangeInEnemy(n);
    for (Character* enemy : enemies) {
        skill_steps::damage(*this, n, enemy);
        skill_steps::effect(*this, n, enemy);
        enemy->dashHit();
    }
    // One roll covers the whole hit, however many enemies were struck, even none.
    if (skill_steps::passiveProc(*this, 4))
        scheduleSkillTickOnce([this](float dt) { scheduleSkill2(dt); }, kCatastropheStrikeDelay,
                              kCatastrophePassive4Key);
}

void U147_Catastrophe::scheduleSkill2(float) {
    catastropheNode(*this, 2, skill2Pos, "skill_2_passive");
    // The marker goes to the stored point before the lookup, which takes only the skill number.
    skill_steps::passiveMarker(*this, 2, 4, skill2Pos);
    const Team enemies = getSkillRangeInEnemy(2);
    for (Character* enemy : enemies) skill_steps::passiveHit(*this, 2, 4, enemy);
    // The whole side, this hero too; the effects only hold on the living.
    const Team side = teamOf(myTeam);
    for (Character* ally : side) skill_steps::effect(*this, 4, ally);
}

void U147_Catastrophe::skill2_End(int n) { skill_steps::endWithIdle(*this, n); }

void U147_Catastrophe::skill3_Start(int n) {
    skill3Pos = skill_steps::targetPoint(*this);
    skill_steps::circleMarker(*this, n, skill3Pos, SKILLRANGE_ATTACK);
    const float time = info != nullptr ? info->getSkillTime(n) : 0.0f;
    // The strikes are started here and not in the Hit step, so they run on their own clock: the
    // delay is 0.7 seconds, then they come one second apart. Without a record the time is 0.
    scheduleSkillTick([this](float dt) { scheduleSkill3(dt); }, kCatastropheTickSeconds,
                      skill_steps::ticksOfTime(time), kCatastropheTickDelay, kCatastropheSkill3Key);
}

void U147_Catastrophe::scheduleSkill3(float) {
    // The effect is played anew for each strike, at the point stored in Start. The slot is written
    // as 3 because the timer passes only the elapsed time.
    catastropheNode(*this, 3, skill3Pos, "skill_3_effect_2");
    skill_steps::areaHit(*this, 3, false);
}

void U147_Catastrophe::skill3_Hit(int n) {
    catastropheNode(*this, n, skill3Pos, "skill_3_effect_1");
    const Team enemies = getSkillRangeInEnemy(n);
    // No damage is dealt in this step. Enemies must be in range to get the effects, whereas the
    // loop below covers the whole side wherever it stands.
    for (Character* enemy : enemies) skill_steps::effect(*this, n, enemy);
    const Team side = teamOf(myTeam);
    for (Character* ally : side) skill_steps::effect(*this, n, ally);
}

void U147_Catastrophe::skill3_End(int n) {
    if (!skill_steps::passiveProc(*this, 5)) return;
    if (ActiveSkill* drone = getActiveSkill(n)) {
        // The scale is set to a fixed value with the facing's sign, not flipped from the current
        // one, so repeated casts cannot add up: 2.25 facing right, -2.25 facing left.
        drone->setScaleX(direction == DIRECTION_LEFT ? -kCatastropheDroneScale : kCatastropheDroneScale);
        drone->setVisible(true);
        drone->setPosition(getPosition() + platform::Vec2(0.0f, 30.0f));
        drone->setLocalZOrder(2001);
        drone->play("drone", false);
    }
    const InfoSkill* passive = info != nullptr ? info->getInfoSkill(5) : nullptr;
    // The circle takes its range and angle from the passive in slot 5 but is shown under skill 3's
    // number at the stored point. Both are 0 if the passive is not found.
    showSkillRangeCircle(n, SKILLRANGE_SPECIAL, skill3Pos, kCatastropheCurseSeconds, 0.0f,
                         passive != nullptr ? passive->getAttackRange() : 0.0f,
                         passive != nullptr ? passive->getAttackAngle() : 0.0f);
    const Team enemies = getSkillRangeInEnemy(n);
    // Slot 5 brings effects only; this passive deals no damage here.
    for (Character* enemy : enemies) skill_steps::effect(*this, 5, enemy);
}
