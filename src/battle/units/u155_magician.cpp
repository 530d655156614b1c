/*
 * Runs a hero whose skills scatter animated blasts and apply their damage through timers and
 * animation events. skill2_Start ends the old timers, then skill2_Hit shows the storm, starts its
 * ticks and, if passive 4 procs, queues a second wave behind it. skill3_Start rolls passive 5 and
 * resets the hit counter, skill3_Hit plays the matching animation, and skill3EventListener turns
 * its events into damage. Range markers placed at the start of a skill fix where later steps land,
 * and basic attacks raise the values of the storm and burst effects on the hero.
 */
#include "battle/units/u155_magician.h"

#include <algorithm>

#include "battle/active_skill.h"
#include "battle/chance_roll.h"
#include "battle/effect_skill.h"
#include "battle/skill_steps.h"
#include "data/characters/info_character.h"
#include "data/skills/info_skill.h"
#include "platform/actions/actions.h"
#include "platform/skeleton/skeleton_event.h"

namespace {

constexpr const char* kMagicianStormKey = "U155_Magician::scheduleSkill2";
constexpr const char* kMagicianPassiveKey = "U155_Magician::schedulePassive1";
constexpr int kMagicianZOrder = 2001;
constexpr int kMagicianBlasts = 20;
constexpr int kMagicianExtraStormNodes = 36;
constexpr int kMagicianStormKind = 131;
constexpr int kMagicianBurstKind = 132;
constexpr int kMagicianCircleKind = 133;
constexpr float kMagicianBurstScale = 2.25f;
constexpr auto kMagicianAttackShot = static_cast<ThrowObject::TYPE>(23);

// The first effect of the kind on the hero grows by the amount.
void magicianGrow(Character& hero, int kind, float amount) {
    for (EffectSkill* one : hero.effects) {
        // Hidden entries are passed over, and without a visible effect of the kind the call
        // changes nothing. The return leaves further effects of the same kind as they are.
        if (one->isVisible() && one->effect == kind) {
            one->value += amount;
            return;
        }
    }
}

}  // namespace

void U155_Magician::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    setAttackEffectPosition(platform::Vec2(25.0f, 32.0f));
    // A cast with passive 4 asks this slot for 20 storm blasts, one circle and 20 passive blasts,
    // 41 nodes in all, so the pool is enlarged ahead of time.
    for (int node = 0; node < kMagicianExtraStormNodes; ++node) createActiveSkill(2);
}

std::vector<std::string> U155_Magician::soundFiles() const {
    return {"sound/character/u109_attack.mp3", "sound/character/u105_attack.mp3", "sound/character/u135_skill3.mp3",
            "sound/character/u147_passive2.mp3", "sound/character/u115_skill2.mp3"};
}

void U155_Magician::attack_Hit() {
    // Held by the callback so that the hero still exists when the shot arrives.
    const platform::RefPtr<U155_Magician> self(this);
    skill_steps::projectile(*this, kMagicianAttackShot, getAttackEffectPosition(), getActionTarget(), "", "",
                            [self](Character* arrived) {
                                // A target that fell on the way grows nothing.
                                if (!skill_steps::alive(arrived)) return;
                                // The damage comes before the record check, so a missing record
                                // stops the growth but not the hit.
                                self->defaultAttack(arrived, 0.0);
                                const InfoCharacter* record = self->getInfo();
                                if (record == nullptr) return;
                                magicianGrow(*self.get(), kMagicianStormKind, record->getSkillEffectValue(2, 2));
                                magicianGrow(*self.get(), kMagicianBurstKind, record->getSkillEffectValue(3, 2));
                            });
}

void U155_Magician::skill1_Start(int n) {
    Character* target = getActionTarget();
    // With no target the marker goes to the origin, and skill1_Hit then plays its effect there.
    skill_steps::circleMarker(*this, n, target != nullptr ? target->getPosition() : platform::Vec2(0.0f, 0.0f),
                              SKILLRANGE_ATTACK);
}

void U155_Magician::skill1_Hit(int n) {
    // Reads the place back from the marker set in skill1_Start, so the effect appears where the
    // target stood then, even if it has moved since.
    const platform::Node* marker = circleMarkerOf(n);
    const platform::Vec2 at = marker != nullptr ? marker->getPosition() : getPosition();
    skill_steps::scaleByRange(*this, skill_steps::effectNode(*this, n, at, kMagicianZOrder, "skill1_effect"));
    skill_steps::areaHit(*this, n, false);
}

void U155_Magician::skill2_Start(int n) {
    // A new storm ends the last one's ticks before anything else.
    unitUnschedule();
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK);
}

// The returned value is the longest random wait alone, without the from part, and never below 0. A
// blast whose animation is missing does not count towards it.
float U155_Magician::scatterBlasts(int n, const std::string& animation, float range, float from, float spread) {
    float latest = 0.0f;
    for (int blast = 0; blast < kMagicianBlasts; ++blast) {
        ActiveSkill* node = getActiveSkill(n);
        if (node == nullptr) break;
        node->setVisible(true);
        node->setOpacity(0);
        // Set now, while the node is still transparent, to learn whether the animation exists. At
        // its moment the callback sets it again without looping, so the blast starts from its
        // first frame and plays once.
        if (node->setAnimation(1, animation, true) == nullptr) {
            node->setVisible(false);
            continue;
        }
        node->setPosition(skill_steps::randomPointWithin(getPosition(), range - 80.0f));
        node->setLocalZOrder(kMagicianZOrder);
        // Must come before runAction, or it would stop the new sequence as well as an old one left
        // on a reused node.
        node->stopAllActions();
        // A time under a second shortens the wait, so passive blasts may come before the storm's
        // last one; only the sum is kept from going below zero.
        const float wait = spread * static_cast<float>(unitRoll());
        // With from 2.5, spread -0.5 and a roll of 0.4, the wait is -0.2 and the blast appears
        // after 2.3 seconds.
        node->runAction(platform::Sequence::create(
            platform::DelayTime::create(std::max(0.0f, from + wait)), platform::FadeIn::create(0.0f),
            platform::CallFunc::create([node, animation] { node->setAnimation(1, animation, false); })));
        latest = std::max(latest, wait);
    }
    return latest;
}

void U155_Magician::skill2_Hit(int n) {
    const float time = info != nullptr ? info->getSkillTime(n) : 0.0f;
    const InfoSkill* row = skill_steps::skillRow(*this, n);
    const float range = row != nullptr ? row->getAttackRange() : 0.0f;
    // A storm of 4 seconds spreads its blasts over the first 3, so the last one still has a second
    // to play.
    const float latest = scatterBlasts(n, "skill2_effect", range, 0.0f, time - 1.0f);
    // Cleared before selfEffect, so growth gathered on the old effect does not carry over; in the
    // other order the clearing could take away an effect just applied.
    clearEffectSkill(static_cast<E_CHARACTER_EFFECT>(kMagicianStormKind), nullptr, false);
    skill_steps::selfEffect(*this, n);
    skill_steps::areaHit(*this, n, false);
    scheduleSkillTick([this](float dt) { scheduleSkill2(dt); }, 1.0f, skill_steps::ticksOfTime(time), 0.0f,
                      kMagicianStormKey);
    if (!skill_steps::passiveProc(*this, 4)) return;
    const InfoSkill* passive = skill_steps::skillRow(*this, 4);
    const float passiveTime = passive != nullptr ? passive->getTime() : 0.0f;
    const float passiveRange = passive != nullptr ? passive->getAttackRange() : 0.0f;
    clearEffectSkill(static_cast<E_CHARACTER_EFFECT>(kMagicianCircleKind), nullptr, false);
    skill_steps::selfEffect(*this, 4);
    // These ticks wait until the storm is over: with a time of 4 they are delayed by 5 seconds.
    // The same unitUnschedule in skill2_Start ends them if a new storm begins first.
    scheduleSkillTick([this](float dt) { schedulePassive1(dt); }, 1.0f, skill_steps::ticksOfTime(passiveTime),
                      time + 1.0f, kMagicianPassiveKey);
    if (ActiveSkill* circle = getActiveSkill(n)) {
        circle->setVisible(true);
        circle->setOpacity(255);
        if (circle->play("magic_circle", false)) {
            circle->setPosition(getPosition());
            // Below the blasts, which are drawn at kMagicianZOrder.
            circle->setLocalZOrder(0);
            circle->stopAllActions();
        }
    }
    // Starting from the storm's longest wait puts the passive blasts after its last one: with 2.8
    // and a positive spread, none appears before 2.8 seconds.
    scatterBlasts(n, "skill2_effect_passive", passiveRange, latest, passiveTime - 1.0f);
}

void U155_Magician::scheduleSkill2(float) { skill_steps::areaHit(*this, 2, false); }

void U155_Magician::schedulePassive1(float) {
    // Over the storm's own marker, not the passive's.
    skill_steps::passiveStrike(*this, 4, 2, skill_steps::passiveFactor(*this, 4), 2);
}

void U155_Magician::skill3_Start(int n) {
    // Both are reset on each cast, since a counter left from the last burst would turn the first
    // hit into a passive strike. The passive is rolled once here so that skill3_Hit picks the
    // animation and the effect from the same result.
    passive5On = false;
    skill3HitCount = 0;
    if (skill_steps::passiveProc(*this, 5)) passive5On = true;
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK);
}

void U155_Magician::skill3_Hit(int n) {
    clearEffectSkill(static_cast<E_CHARACTER_EFFECT>(kMagicianBurstKind), nullptr, false);
    skill_steps::selfEffect(*this, n);
    ActiveSkill* burst = getActiveSkill(n);
    if (burst == nullptr) return;
    burst->setScaleX(getDirection() == DIRECTION_RIGHT ? kMagicianBurstScale : -kMagicianBurstScale);
    burst->setVisible(true);
    burst->setLocalZOrder(kMagicianZOrder);
    if (const platform::Node* marker = circleMarkerOf(n)) burst->setPosition(marker->getPosition());
    // The damage comes from the listener set below, so a burst that fails to play deals none,
    // though the passive's own effect is still applied.
    const bool played = burst->play(passive5On ? "skill3_effect_passive" : "skill3_effect", false);
    if (passive5On) skill_steps::selfEffect(*this, 5);
    if (!played) return;
    burst->setEventListener([this](platform::TrackEntry* entry, const platform::SkeletonEvent& event) {
        skill3EventListener(entry, event);
    });
}

void U155_Magician::skill3EventListener(platform::TrackEntry* entry, const platform::SkeletonEvent& event) {
    if (event.name == "sound") {
        effectEventListener(entry, event);
        return;
    }
    if (event.name != "hit") return;
    // The order of the hit events decides: the first is the skill's own area hit, each later one a
    // passive 5 strike. The number of such events in the animation therefore sets the number of
    // strikes; sound events return earlier and are not counted.
    const int handled = skill3HitCount++;
    if (handled == 0) {
        skill_steps::areaHit(*this, 3, false);
        return;
    }
    const platform::Node* marker = circleMarkerOf(3);
    // The passive gets its own marker on the spot of the skill 3 marker, placed before the strike.
    skill_steps::circleMarker(*this, 5, marker != nullptr ? marker->getPosition() : getPosition(), SKILLRANGE_ATTACK);
    skill_steps::passiveStrike(*this, 5, 3, skill_steps::passiveFactor(*this, 5));
}
