/*
 * Handles a projectile attack, a blast around the hero and two thrown charges. Skill 1 marks its
 * circle at the start and strikes the area on the hit event. Skills 2 and 3 share throwCharge(),
 * told apart by n and the animation names, and their marker and area hit wait until the projectile
 * arrives.
 */
#include "battle/units/u107_jude.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"

namespace {

constexpr auto kJudeChargeShot = static_cast<ThrowObject::TYPE>(38);
constexpr auto kJudeAttackShot = static_cast<ThrowObject::TYPE>(13);
constexpr float kJudeBurstMarkerSeconds = 0.5f;

}  // namespace

void U107_Jude::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    setAttackEffectPosition(platform::Vec2(12.0f, 26.0f));
    // throwCharge() looks these up by skill number for the launch point, so skills 2 and 3 each
    // need an entry.
    setSkillEffectPosition(2, platform::Vec2(17.5f, 14.0f));
    setSkillEffectPosition(3, platform::Vec2(6.0f, 14.0f));
}

std::vector<std::string> U107_Jude::soundFiles() const {
    return soundsOf({"attack", "skill1_1", "skill1", "skill2_1", "skill2_2", "skill3_1", "skill3_2"});
}

void U107_Jude::attack_Hit() { skill_steps::projectileAttack(*this, kJudeAttackShot); }

void U107_Jude::skill1_Start(int n) {
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK);
    if (ActiveSkill* node = skill_steps::effectNode(*this, n, getPosition(), 2001, "skill_1_effect")) {
        node->setFollowTarget(this, -1);
        skill_steps::scaleByRange(*this, node);
    }
}

void U107_Jude::skill1_Hit(int n) {
    skill_steps::areaHit(*this, n, true);
    skill_steps::selfEffect(*this, n);
}

void U107_Jude::skill2_Hit(int n) { throwCharge(n, "skill_2_bomb", "skill_2_effect"); }

void U107_Jude::skill3_Hit(int n) { throwCharge(n, "skill_3_dynamite", "skill_3_explosion"); }

void U107_Jude::throwCharge(int n, const std::string& moveAnimation, const std::string& hitAnimation) {
    Character* target = getActionTarget();
    if (!skill_steps::alive(target)) return;
    // The callback can run after this method has returned, so it holds its own reference; a bare
    // this could dangle if the hero were released while the charge flies.
    const platform::RefPtr<U107_Jude> self(this);
    skill_steps::projectile(*this, kJudeChargeShot, getSkillEffectPosition(n), target, moveAnimation, hitAnimation,
                            [self, n](Character* arrived) {
                                // The burst needs the spot it landed on; a target gone leaves none.
                                if (arrived != nullptr) {
                                    // The marker has to go first: areaHit() is given no position,
                                    // so the circle must already lie at the arrival point.
                                    skill_steps::circleMarker(*self.get(), n, arrived->getPosition(), SKILLRANGE_ATTACK,
                                                              kJudeBurstMarkerSeconds);
                                    skill_steps::areaHit(*self.get(), n, true);
                                }
                                // Outside the check on purpose: the self effect follows even when
                                // no target is left on arrival.
                                skill_steps::selfEffect(*self.get(), n);
                            });
}
