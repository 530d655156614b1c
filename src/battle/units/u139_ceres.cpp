/*
 * Casts an aimed blast, a beam turned to match its rectangle and a shower of lines over a random
 * area. In skill 3 the lines are a display on timers of their own, while the area damage is dealt
 * once in the same call. That skill also draws many nodes from its pool at a time, which
 * initCharacter prepares for.
 */
#include "battle/units/u139_ceres.h"

#include "battle/active_skill.h"
#include "battle/chance_roll.h"
#include "battle/skill_steps.h"
#include "battle/units/u136_dragon_call.h"
#include "data/characters/info_character.h"
#include "data/skills/info_skill.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr int kCeresZOrder = 2001;
constexpr int kCeresExtraLines = 20;
constexpr int kCeresLines = 20;
constexpr float kCeresLineScale = 2.25f;
constexpr auto kCeresShot = static_cast<ThrowObject::TYPE>(9);

}  // namespace

void U139_Ceres::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    // skill3_Hit asks for twenty slot 3 nodes in one go and the dragon roll then asks for one
    // more, so the pool is enlarged beforehand.
    for (int extra = 0; extra < kCeresExtraLines; ++extra) createActiveSkill(3);
    setAttackEffectPosition(platform::Vec2(22.0f, 12.0f));
}

std::vector<std::string> U139_Ceres::soundFiles() const {
    return {"sound/character/u139_attack.mp3", "sound/character/u139_dragon.mp3", "sound/character/u139_skill1.mp3",
            "sound/character/u139_skill2.mp3", "sound/character/u139_skill3.mp3",
            "sound/character/u139_skill_3_hit.mp3"};
}

void U139_Ceres::attack_Hit() { skill_steps::projectileAttack(*this, kCeresShot); }

void U139_Ceres::skill1_Start(int n) { skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK); }

void U139_Ceres::skill1_Hit(int n) {
    skill_steps::markerAimedNode(*this, n, "skill_1_effect");
    skill_steps::areaHit(*this, n, true);
    skill_steps::selfEffect(*this, n);
}

void U139_Ceres::skill2_Hit(int n) {
    skill_steps::rectangleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK);
    if (ActiveSkill* beam = skill_steps::effectNode(*this, n, getPosition(), kCeresZOrder, "skill_2_effect")) {
        // The rectangle is found at index n - 1 and must have been shown by the call above, as the
        // beam takes its rotation from it; without one the beam stays at 0.
        const platform::Node* rectangle = skillRangeArea[static_cast<std::size_t>(n - 1)];
        beam->setRotation(rectangle != nullptr ? rectangle->getRotation() : 0.0f);
        skill_steps::scaleByRange(*this, beam);
    }
    skill_steps::areaHitRectangle(*this, n);
}

void U139_Ceres::skill3_Hit(int n) {
    SoundManager::SoundEffectStart("sound/character/u139_skill_3_hit.mp3");
    skill_steps::selfEffect(*this, n);
    // Holds the target for the rest of the method. The self effect has already run, so it is given
    // even when the test below ends the skill.
    const platform::RefPtr<Character> target(getActionTarget());
    if (!skill_steps::alive(target.get())) return;
    const float time = info != nullptr ? info->getSkillTime(n) : 0.0f;
    const InfoSkill* skill = info != nullptr ? info->getInfoSkill(n) : nullptr;
    const float range = skill != nullptr ? skill->getAttackRange() : 0.0f;
    skill_steps::circleMarker(*this, 3, target->getPosition(), SKILLRANGE_ATTACK);
    // Mirrored against the dragon: the lines fall toward the hero.
    const float scaleX = getDirection() == DIRECTION_RIGHT ? -kCeresLineScale : kCeresLineScale;
    for (int line = 0; line < kCeresLines; ++line) {
        ActiveSkill* node = getActiveSkill(n);
        // An empty pool means fewer lines; the damage after the loop does not change.
        if (node == nullptr) break;
        node->setVisible(true);
        // The node is visible but fully transparent until its delay has passed.
        node->setOpacity(0);
        const platform::Vec2 at = skill_steps::randomPointWithin(target->getPosition(), range);
        node->setPosition(at);
        // Lower points get a higher order and are drawn in front: y = 150 gives 1851, y = 50 gives
        // 1951.
        node->setLocalZOrder(static_cast<int>(static_cast<float>(kCeresZOrder) - at.y));
        node->setScaleX(scaleX);
        // A reused node may still have a delayed start waiting, which would otherwise fire during
        // this use.
        node->stopAllActions();
        // Spreads the starts over the skill time: with 2 seconds and a roll of 0.25, this line
        // begins after 0.5 seconds.
        const auto delay = static_cast<float>(time * unitRoll());
        node->runAction(platform::Sequence::create(platform::DelayTime::create(delay), platform::CallFunc::create([node] {
            node->setOpacity(255);
            // The line's number is drawn when the delay ends. The hit animation is queued on the
            // same track 1, so it plays after the line and does not replace it.
            node->setAnimation(1, ZubUtils::format("skill_3_line_%d", wholeRoll(1, 5)), false);
            node->addAnimation(1, "skill_3_hit", false, 0.0f);
        })));
    }
    skill_steps::areaHit(*this, n, true);
    dragon_call::roll(*this, dragon_call::Strike::Blast);
}
