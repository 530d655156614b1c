/*
 * Runs a hero whose skills read a plain skill record and an enforce record together, the second
 * feeding damage and extra effects. Each hit method stops if the skill record is missing and
 * otherwise ends by applying the skill's effect to the hero and calling passiveSpread. Skill 2
 * deals its damage at once and shows a shot alongside it. Skill 3 makes its first hit directly and
 * leaves the rest to a timer that calls skill3_schedule.
 */
#include "battle/units/u156_bugdealer.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"
#include "battle/throw_object.h"
#include "battle/units/enforce_steps.h"
#include "data/skills/info_skill.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kBugDealerTickKey = "U156_BugDealer::skill3_schedule";
constexpr auto kBugDealerShot = static_cast<ThrowObject::TYPE>(36);
constexpr float kBugDealerMarkerSeconds = 1.0f;

}  // namespace

void U156_BugDealer::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    setSkillEffectPosition(2, platform::Vec2(20.0f, 40.0f));
    initEnforceSkill();
}

std::vector<std::string> U156_BugDealer::soundFiles() const {
    return {"sound/character/m101_attack.mp3", "sound/character/u104_skill2_2.mp3", "sound/character/u134_skill3.mp3",
            "sound/character/u156_skill3.mp3"};
}

void U156_BugDealer::skill1_Hit(int n) {
    if (enforce_steps::skillOf(*this, n) == nullptr) return;
    InfoEnforceSkill* enforce = enforce_steps::enforceRecord(*this, n);
    // Without a living target the strike is left out, but the effect on the hero and the passive
    // spread still follow.
    if (Character* target = getActionTarget(); skill_steps::alive(target)) {
        skill_steps::circleMarker(*this, n, target->getPosition(), SKILLRANGE_ATTACK, kBugDealerMarkerSeconds);
        if (ActiveSkill* node = skill_steps::effectNode(*this, n, getPosition(), 2001,
                                                        enforce_steps::variant(*this, "skill_1_effect"))) {
            // Slots count from 1 and the marker array from 0, so slot 1 reads index 0. The marker
            // has to be placed before this, because the effect copies its rotation.
            if (platform::Node* marker = skillRangeMarker[static_cast<std::size_t>(n - 1)])
                node->setRotation(marker->getRotation());
            skill_steps::scaleByRange(*this, node);
        }
        enforce_steps::enforcedAreaHit(*this, n, enforce);
    }
    skill_steps::selfEffect(*this, n);
    enforce_steps::passiveSpread(*this);
}

void U156_BugDealer::skill2_Start(int n) { skill_steps::rectangleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK); }

void U156_BugDealer::skill2_Hit(int n) {
    // Collected once, before any damage, and used both to find a target and for the hits below.
    const Team enemies = getSkillRangeRectangleInEnemy(n);
    // A hero without a target takes the first living enemy in the rectangle and keeps it as its
    // action target. A target that is set but has fallen is not replaced, and the skill then ends
    // without hits.
    if (getActionTarget() == nullptr) {
        for (Character* enemy : enemies) {
            if (skill_steps::alive(enemy)) {
                actionTarget = enemy;
                break;
            }
        }
    }
    const platform::RefPtr<Character> target(getActionTarget());
    if (!skill_steps::alive(target.get())) return;
    if (enforce_steps::skillOf(*this, n) == nullptr) return;
    InfoEnforceSkill* enforce = enforce_steps::enforceRecord(*this, n);

    // The shot only shows: it flies from the muzzle along the hero's bearing to the target's distance.
    const platform::Vec2 from = getSkillEffectPosition(n);
    const float angle = ZubUtils::getRotate(getPosition(), target->getPosition(), true);
    // The bearing is taken from the hero but applied at the muzzle, so the shot flies parallel to
    // the line between hero and target. With the hero at (0, 0), the muzzle at (20, 40) and the
    // target at (300, 0), it travels about 283 points and ends near (303, 40).
    const platform::Vec2 to = ZubUtils::getPosition(from, angle, from.distance(target->getPosition()), true);
    if (platform::Node* field = getField(); field != nullptr) {
        if (ThrowObject* shot = ThrowObject::create()) {
            shot->setPosition(from);
            shot->setData(kBugDealerShot, this, to, enforce_steps::variant(*this, "skill_2_effect"), "");
            shot->setScale(reSkillRangeScale(shot->getScaleX()));
            shot->setTag(getTagObject());
            field->addChild(shot, 2001);
            shot->startAction([](Character*) {});
        }
    }
    // The hits do not wait for the shot to arrive, and they happen even if no shot could be
    // created.
    for (Character* enemy : enemies) enforce_steps::enforcedHit(*this, n, enforce, enemy);
    skill_steps::selfEffect(*this, n);
    enforce_steps::passiveSpread(*this);
}

void U156_BugDealer::skill3_Start(int) { skill_steps::skillDash(*this); }

void U156_BugDealer::skill3_Hit(int n) {
    const InfoSkill* skill = enforce_steps::skillOf(*this, n);
    if (skill == nullptr) return;
    InfoEnforceSkill* enforce = enforce_steps::enforceRecord(*this, n);
    if (Character* target = getActionTarget()) {
        // Ends a chain still running from an earlier cast, so the two do not overlap.
        unitUnschedule();
        const int count = skill->getAttackCount();
        skill_steps::effect(*this, n, target);
        // The first hit of the chain. If the target is already down, no timer exists yet to be
        // stopped here, and the one started below ends itself on its first tick.
        skill3_schedule(0.0f);
        // A count below 2 has no tick: the interval would divide by it and the repeat would wrap.
        if (count >= 2) {
            // Spreads the chain over the body animation: 1.5 seconds, a count of 5 and a speed of
            // 1 give 0.3. One hit is already done, and a repeat of 5 - 2 = 3 means four ticks,
            // five hits in all.
            const float interval = enforce_steps::bodyPlayTime(*this) / static_cast<float>(count) * getAttkSpeed();
            scheduleSkillTick([this](float dt) { skill3_schedule(dt); }, interval,
                              static_cast<unsigned>(count - 2), 0.0f, kBugDealerTickKey);
        }
    }
    skill_steps::selfEffect(*this, n);
    if (enforceSkill) enforce_steps::enforceEffect(*this, n, enforce, this);
    enforce_steps::passiveSpread(*this);
}

void U156_BugDealer::skill3_schedule(float) {
    // Read again on each tick, so a change of target redirects the rest of the chain, and the
    // damage is worked out anew for each hit.
    Character* target = getActionTarget();
    if (target == nullptr || target->currentHP <= 0) {
        unitUnschedule();
        return;
    }
    if (enforce_steps::skillOf(*this, 3) == nullptr) return;
    target->hit(this, 3, getSkillDamage(3, target, enforce_steps::enforceRecord(*this, 3)), false, false, true);
}
