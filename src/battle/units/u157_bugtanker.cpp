/*
 * Runs a hero that leaps onto its target, dashes in for a single hit and supports its team. Skill
 * 1 moves the hero first and calls skill1_Hit from the end of that movement; the other hit methods
 * do their work directly. Extra enforce effects depend on the enforceSkill flag, while the enforce
 * record is passed into the damage of skills 1 and 2 either way. Each hit method stops if the
 * skill record is missing and otherwise ends with passiveSpread.
 */
#include "battle/units/u157_bugtanker.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"
#include "battle/units/enforce_steps.h"
#include "data/characters/info_character.h"
#include "platform/actions/action_instant.h"
#include "platform/actions/sequence.h"
#include "toolkit/zub_follow_actions.h"
#include "toolkit/zub_utils.h"

namespace {

// The leap lands on the target at this many points a second.
constexpr float kBugTankerLeapSpeed = 1000.0f;

}  // namespace

void U157_BugTanker::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    initEnforceSkill();
}

std::vector<std::string> U157_BugTanker::soundFiles() const {
    return {"sound/character/b104_skill_A.mp3", "sound/character/u136_skill_1_effect.mp3",
            "sound/character/b101_skill_C.mp3", "sound/character/b201_skill1.mp3"};
}

void U157_BugTanker::skill1_Start(int n) {
    Character* target = getActionTarget();
    // With no movement to start, nothing would lead on to the hit, so the skill is ended here
    // directly.
    if (enforce_steps::skillOf(*this, n) == nullptr || !skill_steps::alive(target)) {
        skill1_End(n);
        return;
    }
    // The time is fixed from the distance at the start: 500 points take half a second, even if the
    // target moves while the hero follows it.
    const float duration = getPosition().distance(target->getPosition()) / kBugTankerLeapSpeed;
    runAction(platform::Sequence::create(
        ZubNode::ZubFollowMove::create(duration, target, false, platform::Vec2(0.0f, 0.0f), 0.0f),
        platform::CallFunc::create([this, n] { skill1_Hit(n); })));
}

void U157_BugTanker::skill1_Hit(int n) {
    if (enforce_steps::skillOf(*this, n) == nullptr) return;
    // Placed at the landing point, since the hero has moved by now, and before the effect node,
    // which copies the marker's rotation.
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK);
    InfoEnforceSkill* enforce = enforce_steps::enforceRecord(*this, n);
    if (ActiveSkill* node = skill_steps::effectNode(*this, n, getPosition(), 2001,
                                                    enforce_steps::variant(*this, "skill_1_effect"))) {
        // Slot n has its marker at index n - 1.
        if (platform::Node* marker = skillRangeMarker[static_cast<std::size_t>(n - 1)])
            node->setRotation(marker->getRotation());
        skill_steps::scaleByRange(*this, node);
    }
    const Team enemies = getSkillRangeInEnemy(n);
    for (Character* enemy : enemies) {
        enemy->hit(this, n, getSkillDamage(n, enemy, enforce), false, false, true);
        skill_steps::effect(*this, n, enemy);
        enemy->dashHit();
        if (enforceSkill) enforce_steps::enforceEffect(*this, n, enforce, enemy);
    }
    skill_steps::selfEffect(*this, n);
    enforce_steps::passiveSpread(*this);
}

void U157_BugTanker::skill1_End(int) {
    idle(true);
    resetEnforceSkillCount();
    // A hero that came in as a supporter leaves the field once the skill ends.
    if (supporter) goOutView();
}

void U157_BugTanker::skill2_Start(int) { skill_steps::skillDash(*this); }

void U157_BugTanker::skill2_Hit(int n) {
    if (enforce_steps::skillOf(*this, n) == nullptr) return;
    InfoEnforceSkill* enforce = enforce_steps::enforceRecord(*this, n);
    if (enforceSkill) {
        Team others = teamOf(myTeam);
        const int own = info != nullptr ? info->getIdx() : 0;
        for (std::size_t i = 0; i < others.size(); ++i) {
            // Takes the hero itself out of the list by comparing record indexes, so the random
            // pick below falls on someone else. Members without a record stay in the list.
            if (others.at(i)->getInfo() != nullptr && others.at(i)->getInfo()->getIdx() == own) {
                others.erase(i);
                break;
            }
        }
        enforce_steps::enforceEffect(*this, n, enforce, this);
        // Without this check a hero alone in its team would ask for a number between 0 and -1.
        // With three others the pick is 0, 1 or 2.
        if (!others.empty()) {
            const int pick = ZubUtils::getRandom(1, 0, static_cast<int>(others.size()) - 1).front();
            enforce_steps::enforceEffect(*this, n, enforce, others.at(static_cast<std::size_t>(pick)));
        }
    }
    // Held: the hit may kill the target and drop the hero's own reference to it.
    const platform::RefPtr<Character> target(getActionTarget());
    if (target) {
        target->hit(this, n, getSkillDamage(n, target.get(), enforce), false, false, true);
        // Compared again after the hit: if the hero has lost or changed its target, the effect is
        // not applied to the old one.
        if (getActionTarget() == target.get()) skill_steps::effect(*this, n, target.get());
    }
    skill_steps::selfEffect(*this, n);
    enforce_steps::passiveSpread(*this);
}

void U157_BugTanker::skill3_Hit(int n) {
    if (enforce_steps::skillOf(*this, n) == nullptr) return;
    if (enforceSkill) enforce_steps::enforceEffectOnTeam(*this, n, enforce_steps::enforceRecord(*this, n));
    skill_steps::selfEffect(*this, n);
    const int own = info != nullptr ? info->getIdx() : 0;
    // The first ally in this list that is neither at full health nor the hero gets the effect,
    // then the loop ends. With an ally at 100, the hero at 40 and another ally at 70, in that
    // order, the last is chosen. If nobody fits, the passive spread still follows.
    const Team allies = getLowHpAlly();
    for (Character* ally : allies) {
        if (ally->getPercentHP() >= 100.0f) continue;
        if (ally->getInfo() != nullptr && ally->getInfo()->getIdx() == own) continue;
        skill_steps::effect(*this, n, ally);
        break;
    }
    enforce_steps::passiveSpread(*this);
}
