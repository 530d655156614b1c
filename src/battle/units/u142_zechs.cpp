/*
 * Runs a charge of several hits and two area strikes, and feeds two stack counters from attack
 * hits. The charge calls skill1_Hit on arrival, which then repeats itself through a delayed action
 * until its counter runs out and skill1_End puts the hero back to idle. Skills 2 and 3 share one
 * pattern: the start draws the marker, the hit damages the enemies in range and applies the first
 * skill effect to them, and the end applies the remaining effects to the hero.
 */
#include "battle/units/u142_zechs.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"
#include "battle/units/u141_passive_stacks.h"
#include "data/characters/info_character.h"
#include "data/skills/info_skill.h"
#include "platform/actions/actions.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr int kZechsZOrder = 2001;
constexpr int kZechsFollowOffset = 5;
constexpr float kZechsHitGap = 0.1f;
constexpr float kZechsAimedDistance = 60.0f;

}  // namespace

void U142_Zechs::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    passiveStack1 = 0;
    passiveStack2 = 0;
    setSkillEffectPosition(3, platform::Vec2(0.0f, 25.0f));
}

std::vector<std::string> U142_Zechs::soundFiles() const {
    return {"sound/character/u115_skill1.mp3", "sound/character/u120_skill2.mp3"};
}

void U142_Zechs::attack_Hit() {
    passive_stacks::feed(*this, passiveStack1, passiveStack2);
    skill_steps::meleeAttack(*this);
}

void U142_Zechs::skill1_Start(int n) {
    const InfoSkill* skill = info != nullptr ? info->getInfoSkill(n) : nullptr;
    if (skill == nullptr || !skill_steps::alive(getActionTarget())) {
        // Without a skill record or a living target no charge starts, so nothing would call
        // skill1_End later; it is called here to bring the hero back to idle.
        skill1_End(n);
        return;
    }
    // Set before the charge begins, because skill1_Hit recognises its first strike by this counter
    // still being full.
    skill1HitCount = skill->getAttackCount();
    skill_steps::charge(*this, n, aniSkill1, chargeAngle, [this, n] { skill1_Hit(n); });
}

void U142_Zechs::skill1_Hit(int n) {
    const InfoSkill* skill = info != nullptr ? info->getInfoSkill(n) : nullptr;
    // True only for the first strike, so the marker and the trail are set up once and not again
    // with the later hits.
    if (skill != nullptr && skill1HitCount == skill->getAttackCount()) {
        skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK);
        if (ActiveSkill* trail = skill_steps::effectNodeAsPlaced(*this, n, getPosition(), "skill_1_effect", true)) {
            trail->setFollowTarget(this, kZechsFollowOffset);
            skill_steps::scaleByRange(*this, trail);
        }
    }
    skill_steps::areaHitWithDash(*this, n);
    skill_steps::selfEffect(*this, n);
    --skill1HitCount;
    // With an attack count of 3 the counter goes 3, 2, 1, 0: the third strike sees 0 and is the
    // last. A count of 0 still gives one strike, as the test comes after the damage.
    const bool last = skill1HitCount < 1;
    // The end also waits out the 0.1 second gap, so the last strike is followed by the same pause
    // as the others.
    runAction(platform::Sequence::create(platform::DelayTime::create(kZechsHitGap), platform::CallFunc::create([this, last] {
                                             if (last) skill1_End(1);
                                             else skill1_Hit(1);
                                         })));
}

void U142_Zechs::skill1_End(int n) {
    idle(true);
    hideSkillEffAll();
    hideSkillRange(n, false);
    // A supporter has no further part after its skill and leaves the view.
    if (isSupporter()) goOutView();
}

void U142_Zechs::skill2_Start(int n) { skill_steps::rectangleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK); }

void U142_Zechs::skill2_Hit(int n) {
    if (ActiveSkill* node = skill_steps::effectNode(*this, n, getPosition(), kZechsZOrder, "skill_2_effect")) {
        // Skills count from 1 and the array from 0, hence n - 1. The effect takes the rectangle's
        // rotation so that both point the same way.
        const platform::Node* rectangle = skillRangeArea[static_cast<std::size_t>(n - 1)];
        node->setRotation(rectangle != nullptr ? rectangle->getRotation() : 0.0f);
        skill_steps::scaleByRange(*this, node);
    }
    const Team enemies = getSkillRangeRectangleInEnemy(n);
    for (Character* enemy : enemies) {
        skill_steps::damage(*this, n, enemy);
        enemy->applySkillEffect(this, n, APPLY_FIRST, -1, -1, -1);
    }
}

void U142_Zechs::skill2_End(int n) { applySkillEffect(this, n, APPLY_REST, -1, -1, -1); }

void U142_Zechs::skill3_Start(int n) { skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK); }

void U142_Zechs::skill3_Hit(int n) {
    const platform::Node* marker = skillRangeMarker[static_cast<std::size_t>(n - 1)];
    const float rotation = marker != nullptr ? marker->getRotation() : 0.0f;
    // Moves the effect 60 units from its start point in the marker's direction; without a marker
    // the rotation is 0.
    const platform::Vec2 at = ZubUtils::getPosition(getSkillEffectPosition(n), rotation, kZechsAimedDistance, false);
    if (ActiveSkill* node = skill_steps::effectNode(*this, n, at, kZechsZOrder, "skill_3_effect")) {
        node->setRotation(rotation);
        skill_steps::scaleByRange(*this, node);
    }
    const Team enemies = getSkillRangeInEnemy(n);
    for (Character* enemy : enemies) {
        skill_steps::damage(*this, n, enemy);
        enemy->applySkillEffect(this, n, APPLY_FIRST, -1, -1, -1);
    }
}

void U142_Zechs::skill3_End(int n) { applySkillEffect(this, n, APPLY_REST, -1, -1, -1); }
