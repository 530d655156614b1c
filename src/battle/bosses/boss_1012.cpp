/*
 * Drives a boss whose three skills all strike from where it stands. Skill 1 lays a circle under
 * its target and lets the arriving shell deal the damage there, skill 2 lays the circle at its
 * start and strikes the enemies inside at its hit, and skill 3 throws a separate shot at every
 * living enemy. The marker slot of a skill, at index n - 1 in skillRangeMarker, carries the place
 * from one step to the next. Arrival callbacks run after their method has returned, so they hold a
 * counted reference to the boss.
 */
#include "battle/bosses/boss_1012.h"

#include <cmath>

#include "battle/active_skill.h"
#include "battle/skill_steps.h"

namespace {

constexpr float kBoss1012ShellMarkerSeconds = 10.0f;
constexpr float kBoss1012BlastMarkerSeconds = 7.5f;
constexpr auto kBoss1012VolleyShot = static_cast<ThrowObject::TYPE>(39);

}  // namespace

// The offsets are set after the base call, so they replace any value it gives these three slots.
void Boss_1012::initCharacter(InfoCharacter* record) {
    Boss::initCharacter(record);
    setSkillEffectPosition(1, platform::Vec2(95.0f, 40.0f));
    setSkillEffectPosition(2, platform::Vec2(95.0f, 22.5f));
    setSkillEffectPosition(3, platform::Vec2(75.0f, 0.0f));
}

// Actions are stopped before the base call: no pending move or delayed callback outlives the boss,
// and nothing the base starts for the death is cancelled.
void Boss_1012::die(Character* killer) {
    stopAllActions();
    Boss::die(killer);
}

std::vector<std::string> Boss_1012::soundFiles() const {
    return soundsOf(1012, {"attack", "skill_1", "skill_2", "skill_3"});
}

void Boss_1012::skill1_Hit(int n) {
    Character* target = getActionTarget();
    if (target == nullptr) return;
    skill_steps::circleMarker(*this, n, target->getPosition(), SKILLRANGE_ATTACK, kBoss1012ShellMarkerSeconds);
    const platform::RefPtr<Boss_1012> self(this);
    skill_steps::projectile(*this, ThrowObject::TYPE_SKILL_TURNED, getSkillEffectPosition(1), target, "skill1_shot", "",
                            [self, n](Character*) {
                                // A hit by area needs no arrived actor, so the callback ignores
                                // its argument. The damage comes before the marker check, which
                                // decides just about the picture.
                                skill_steps::areaHit(*self.get(), n, true);
                                platform::Node* marker = self->skillRangeMarker[static_cast<std::size_t>(n - 1)];
                                if (marker == nullptr) return;
                                const platform::Vec2 at = marker->getPosition();
                                // A target gone by now leaves the marker's own depth.
                                const Character* aimed = self->getActionTarget();
                                const float depth = aimed != nullptr ? aimed->getPositionY() : at.y;
                                // Depth falls as y grows: an aim at y 300 gives 1700 and one at y
                                // 500 gives 1500, so the burst lower on the field is drawn in
                                // front.
                                skill_steps::effectNode(*self.get(), n, at, static_cast<int>(2000.0f - depth), "skil1_fx");
                            });
}

void Boss_1012::skill2_Start(int n) {
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK, kBoss1012BlastMarkerSeconds);
}

void Boss_1012::skill2_Hit(int n) {
    const Team enemies = getSkillRangeInEnemy(n);
    for (Character* enemy : enemies) {
        if (!skill_steps::alive(enemy)) continue;
        skill_steps::damage(*this, n, enemy);
        skill_steps::effect(*this, n, enemy);
    }
    // The blast is shown even when the circle was empty; the node can be null, and then there is
    // nothing to turn.
    if (ActiveSkill* blast = skill_steps::effectNode(*this, n, getSkillEffectPosition(2), 2001, "skill2_fx"))
        blast->setRotation(getDirection() == DIRECTION_LEFT ? 270.0f : 90.0f);
}

void Boss_1012::skill3_Hit(int n) {
    // The whole enemy team is taken, with no marker or reach test.
    const Team enemies = teamOf(enemyTeam);
    const platform::RefPtr<Boss_1012> self(this);
    for (Character* enemy : enemies) {
        if (!skill_steps::alive(enemy)) continue;
        ThrowObject* shot =
            skill_steps::projectile(*this, kBoss1012VolleyShot, getSkillEffectPosition(3), enemy, "skill3_shot",
                                    "skill3_fx", [self, n](Character* arrived) {
                                        if (arrived == nullptr) return;
                                        skill_steps::damage(*self.get(), n, arrived);
                                        skill_steps::effect(*self.get(), n, arrived);
                                    });
        if (shot == nullptr) continue;
        // Taking the absolute value drops any mirroring the shot already has: a scale of -0.8 or
        // 0.8 gives width 0.8, then -0.8 for an enemy to the left and 0.8 otherwise.
        const float width = std::fabs(shot->getScaleX());
        shot->setScaleX(enemy->getPositionX() < getPositionX() ? -width : width);
    }
}
