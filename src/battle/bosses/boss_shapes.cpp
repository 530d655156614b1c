/*
 * Turns the shape a subclass returns from skillShape into a marker and an area hit. The start step
 * places markers for the shapes that warn ahead, and the hit step strikes with areaHit.
 */
#include "battle/bosses/boss_shapes.h"

#include "battle/skill_steps.h"

namespace {

constexpr float kShapedBossWarningSeconds = 0.75f;

}  // namespace

void ShapedBoss::initCharacter(InfoCharacter* record) {
    Boss::initCharacter(record);
    setUpEffects();
}

std::vector<std::string> ShapedBoss::soundFiles() const { return soundsOf(bossNumber(), {"attack", "skill_1"}); }

void ShapedBoss::shapeStart(int n) {
    const SKILL_SHAPE shape = skillShape(n);
    if (shape == SHAPE_AROUND_BOSS) {
        skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK, kShapedBossWarningSeconds);
        return;
    }
    // SHAPE_AT_TARGET shows nothing yet; its marker is placed in shapeHit.
    if (shape != SHAPE_MARKED_AT_START) return;
    if (const Character* target = getActionTarget())
        skill_steps::circleMarker(*this, n, target->getPosition(), SKILLRANGE_ATTACK);
}

void ShapedBoss::shapeHit(int n) {
    const SKILL_SHAPE shape = skillShape(n);
    if (shape == SHAPE_NONE) return;
    if (shape == SHAPE_AT_TARGET) {
        // Even a fallen target still shows where the blow lands.
        const Character* target = getActionTarget();
        if (target == nullptr) return;
        // The marker must be placed before areaHit below; the other two shapes already got theirs
        // in shapeStart.
        skill_steps::circleMarker(*this, n, target->getPosition(), SKILLRANGE_ATTACK);
    }
    skill_steps::areaHit(*this, n, true);
}
