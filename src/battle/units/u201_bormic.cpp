/*
 * Each skill does its work as it starts: it shows a circle marker for one second, plays an effect
 * scaled to the skill's range and deals area damage. Skill 1 centres all this on the action
 * target, while skills 2 and 3 share one path centred on the hero. Skill 3 also sets a one-second
 * timer for a passive blast, which reads the hero's position and the enemies in range afresh when
 * it fires.
 */
#include "battle/units/u201_bormic.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"
#include "data/characters/info_character.h"
#include "platform/runtime/director.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr float kBormicMarkerSeconds = 1.0f;
constexpr float kBormicBlastDelay = 1.0f;
constexpr int kBormicBlastSlot = 4;

}  // namespace

void U201_Bormic::skill1_Start(int n) {
    // With no living target the marker, visual and damage are skipped, but the hero's own effect
    // below still plays.
    if (Character* target = getActionTarget(); skill_steps::alive(target)) {
        skill_steps::circleMarker(*this, n, target->getPosition(), SKILLRANGE_ATTACK, kBormicMarkerSeconds);
        skill_steps::scaleByRange(*this, skill_steps::effectNode(*this, n, target->getPosition(), 2001, "skill1"));
        skill_steps::areaHit(*this, n, true);
    }
    skill_steps::selfEffect(*this, n);
}

void U201_Bormic::strikeAround(int n, const std::string& animation) {
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK, kBormicMarkerSeconds);
    skill_steps::scaleByRange(*this, skill_steps::effectNode(*this, n, getPosition(), 2001, animation));
    skill_steps::areaHit(*this, n, false);
    skill_steps::selfEffect(*this, n);
}

void U201_Bormic::skill2_Start(int n) { strikeAround(n, "skill2"); }

void U201_Bormic::skill3_Start(int n) {
    strikeAround(n, "skill3");
    // Not tied to unitUnschedule: a blast on its way still comes after a death. Removal from the
    // field cancels it with the hero's own timers. Keyed by frame, so two casts never share one.
    const std::string key = ZubUtils::format("U201_Bormic::schedulePassiveSkill1:%llu",
                                             static_cast<unsigned long long>(platform::Director::getInstance()->getTotalFrames()));
    scheduleOnce([this](float) { schedulePassiveSkill1(); }, kBormicBlastDelay, key);
}

void U201_Bormic::schedulePassiveSkill1() {
    skill_steps::scaleByRange(*this, skill_steps::effectNode(*this, 3, getPosition(), 2001, "skill3_passive"));
    const double value = info != nullptr ? info->getSkillValue(kBormicBlastSlot) : 0.0;
    // The area is skill 3's although the multiplier comes from slot 4; without a record the
    // multiplier is 0, yet each enemy is still hit.
    const Team enemies = getSkillRangeInEnemy(3);
    for (Character* enemy : enemies) enemy->hit(this, 3, getAttackDamage(enemy) * value, false, false, true);
}
