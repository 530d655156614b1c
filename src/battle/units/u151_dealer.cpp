/*
 * Drives a hero whose skills feed one another through shared state. Skill 3 chooses an add-on
 * skill and level, which attack_Hit later turns into timed buffs while a matching gate effect is
 * held. Skill 2 may raise a totem: skill2_Hit places the node, the end of its rising animation
 * starts the strikes, and schedulePassive1 counts them down and fades it. Skill 3's visuals are
 * led by skeleton events, which throw the anchors and trigger the falling totem's strike. At most
 * one totem is tracked, in totemNode, and both a new proc and unitUnschedule have to cut the old
 * one's timer and fade short.
 */
#include "battle/units/u151_dealer.h"

#include <algorithm>
#include <array>

#include "battle/active_skill.h"
#include "battle/chance_roll.h"
#include "battle/effect_skill.h"
#include "battle/skill_steps.h"
#include "data/characters/info_character.h"
#include "data/game_manager.h"
#include "data/skills/info_character_random_skill.h"
#include "data/skills/info_skill.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/core/ref_ptr.h"
#include "platform/skeleton/skeleton_event.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kDealerTotemKey = "U151_Dealer::schedulePassive1";
constexpr int kDealerZOrder = 2001;
constexpr int kDealerTotemZOrder = 2000;
constexpr float kDealerTotemScale = 3.375f;
// Gate effects that attack_Hit looks for. The second is tried only when the first is absent, and
// it alone adds passive 5's effect on the target.
constexpr int kDealerAddOnKind = 129;
constexpr int kDealerPassiveAddOnKind = 130;
constexpr float kDealerAnchorSpeed = 5000.0f;
// Anchors land from 1 to 150 away from the marker's centre.
constexpr float kDealerAnchorSpread = 150.0f;

using DealerAnchors = std::array<platform::Vec2, 3>;
// Starting points of the three anchors, relative to the hero. The second set is the first mirrored
// left to right, so (84, 114.908) becomes (-84, 114.908).
const DealerAnchors kDealerAnchorsFirst = {platform::Vec2(-46.532f, 169.64f), platform::Vec2(84.0f, 114.908f),
                                           platform::Vec2(-46.532f, 59.64f)};
const DealerAnchors kDealerAnchorsSecond = {platform::Vec2(-84.0f, 114.908f), platform::Vec2(46.532f, 169.64f),
                                            platform::Vec2(46.532f, 59.64f)};

}  // namespace

// Ends the totem at whatever stage it is in. Stopping its actions also drops a pending fade, whose
// callback holds a reference to the hero, and clearing totemNode makes a late
// passive1CompleteListner return at once.
void U151_Dealer::unitUnschedule() {
    if (isScheduled(kDealerTotemKey)) unschedule(kDealerTotemKey);
    // Hidden rather than taken off the field, so the pool can hand the node out again.
    if (totemNode != nullptr) {
        totemNode->stopAllActions();
        totemNode->setVisible(false);
        totemNode = nullptr;
    }
}

std::vector<std::string> U151_Dealer::soundFiles() const {
    return {"sound/character/u105_skill2.mp3", "sound/character/u134_skill3.mp3", "sound/character/u132_skill1.mp3",
            "sound/character/u125_skill2.mp3", "sound/character/u105_skill3_1.mp3"};
}

void U151_Dealer::attack_Hit() {
    // Held by reference because the target is used again at the end, after the melee hit may have
    // killed it.
    const platform::RefPtr<Character> target(getActionTarget());
    skill_steps::meleeAttack(*this);
    std::vector<Effect> gate = findEffectSkill(kDealerAddOnKind);
    const bool fromPassive = gate.empty();
    if (fromPassive) gate = findEffectSkill(kDealerPassiveAddOnKind);
    if (gate.empty()) return;
    // A roll below the gate's value ends the method: with a value of 0.3, a roll of 0.2 stops here
    // and 0.5 goes on.
    if (unitRoll() < static_cast<double>(gate.front().value)) return;
    const platform::RefVector<InfoCharacterRandomSkill> rows = getAddOnSkill(addOnSkill, {});
    for (InfoCharacterRandomSkill* row : rows) {
        const auto kind = static_cast<E_CHARACTER_EFFECT>(row->getEffect());
        const auto time = static_cast<float>(row->getEffectContinue());
        // The value grows with the level stored by skill3_Start: a base of 10 with 2 per level
        // gives 16 at level 3.
        const double value = row->getEffectValue() + row->getEffectValueAdd() * static_cast<float>(addOnLevel);
        // A buff of this kind that the hero already holds only has its time set again; the newly
        // worked out value is used just for a buff that is added.
        if (EffectSkill* own = findEffectBuffSkill(this, kind)) {
            own->setTime(time);
            drawBuffText(GameManager::GetCharacterEffectName(row->getEffect()));
        } else {
            addEffectSkill(this, kind, time, value, false);
        }
    }
    if (fromPassive && target) target->applySkillEffect(this, 5, APPLY_REST, -1, -1, -1);
}

void U151_Dealer::skill1_Start(int n) {
    Character* target = getActionTarget();
    // Remembered for skill1_Hit, so the visual stays on the spot where the target stood at the
    // start of the cast.
    skill1Point = target != nullptr ? target->getPosition() : platform::Vec2(0.0f, 0.0f);
    skill_steps::circleMarker(*this, n, skill1Point, SKILLRANGE_ATTACK);
}

void U151_Dealer::skill1_Hit(int n) {
    skill_steps::areaHit(*this, n, false);
    skill_steps::selfEffect(*this, n);
    skill_steps::scaleByRange(*this, skill_steps::effectNode(*this, n, skill1Point, kDealerZOrder, "skill1_effect"));
}

void U151_Dealer::skill2_Start(int n) { skill_steps::rectangleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK); }

void U151_Dealer::skill2_Hit(int n) {
    const float side = getDirection() == DIRECTION_RIGHT ? 65.0f : -65.0f;
    if (ActiveSkill* node = skill_steps::effectNode(*this, n, getPosition() + platform::Vec2(side, 44.0f),
                                                    kDealerZOrder, "skill2_effect")) {
        // Skill numbers start at 1 and the array at 0, so skill 2 reads slot 1. Taking the
        // marker's rotation lines the visual up with the rectangle shown.
        if (const platform::Node* area = skillRangeArea[static_cast<std::size_t>(n - 1)])
            node->setRotation(area->getRotation());
        node->setCompleteListener([this, node](platform::TrackEntry* entry) { skillCompleteListener(entry, node); });
    }
    const Team enemies = getSkillRangeRectangleInEnemy(n);
    for (Character* enemy : enemies) skill_steps::damage(*this, n, enemy);
    skill_steps::selfEffect(*this, n);

    // Checked after the damage above, which may have killed the target; without a living one
    // passive 4 is not even rolled.
    Character* target = getActionTarget();
    if (!skill_steps::alive(target) || !skill_steps::passiveProc(*this, 4)) return;
    // A running totem is replaced, without its fade-out.
    if (isScheduled(kDealerTotemKey)) unschedule(kDealerTotemKey);
    skill_steps::circleMarker(*this, 4, target->getPosition(), SKILLRANGE_ATTACK);
    // A totem still standing or fading is reused; the pool is asked only when none is tracked.
    if (totemNode == nullptr) totemNode = getActiveSkill(n);
    if (totemNode == nullptr) return;
    // Cancels a fade in progress, whose callback would otherwise hide the new totem and clear
    // totemNode. The fade may also have lowered the opacity, so that is restored below.
    totemNode->stopAllActions();
    totemNode->setVisible(true);
    totemNode->setOpacity(255);
    totemNode->setScale(kDealerTotemScale);
    totemNode->setPosition(target->getPosition() + platform::Vec2(0.0f, -10.0f));
    totemNode->setAnimation(1, "totem_start", false);
    totemNode->setLocalZOrder(kDealerTotemZOrder);
    // The strikes wait for the rising animation to complete; nothing is hit by the totem before
    // then.
    totemNode->setCompleteListener([this](platform::TrackEntry* entry) { passive1CompleteListner(entry); });
}

// Turns the risen totem into a striking one: it deals the first strike itself, then hands the rest
// to schedulePassive1.
void U151_Dealer::passive1CompleteListner(platform::TrackEntry*) {
    ActiveSkill* node = totemNode;
    if (node == nullptr) return;
    node->setAnimation(1, "totem_during", true);
    // The looping animation completes again on each pass, so this listener must be replaced;
    // otherwise every loop would restart the count and the strikes.
    node->setCompleteListener([this, node](platform::TrackEntry* entry) { skillCompleteListener(entry, node); });
    const double k = skill_steps::passiveFactor(*this, 4);
    // The cast drops any fraction, so a skill time of 4.8 counts as 4.
    totemCount = info != nullptr ? static_cast<int>(info->getSkillTime(4)) : 0;
    // Emptied for each totem, so enemies marked by the last one can receive the effect again.
    totemTargets.clear();
    const Team enemies = getSkillRangeInEnemy(4);
    for (Character* enemy : enemies) {
        totemTargets.pushBack(enemy);
        // The damage is skill 2's scaled by the passive's factor, though it is dealt under number
        // 4: 200 with a factor of 0.5 gives 100.
        enemy->hit(this, 4, getSkillDamage(2, enemy, nullptr) * k, false, false, true);
        enemy->applySkillEffect(this, 4, APPLY_ALL_ONCE, totemCount, totemCount, -1);
    }
    // The count is raised to at least zero before the unsigned cast, which would turn a negative
    // one into an enormous number of repeats.
    schedule([this](float dt) { schedulePassive1(dt); }, 1.0f, static_cast<unsigned>(std::max(0, totemCount)), 0.0f,
             kDealerTotemKey);
}

void U151_Dealer::schedulePassive1(float) {
    // Counted down before anything else, so the fade belongs to the call that reaches zero: from
    // 3, the calls leave 2, 1 and 0, and the third starts it.
    --totemCount;
    if (totemCount == 0 && totemNode != nullptr) {
        // Still the totem while it fades: a new one or the hero's end in that second takes it at once.
        const platform::RefPtr<U151_Dealer> self(this);
        // The callback compares against this node, so it clears totemNode only if that is still
        // the one that faded.
        ActiveSkill* fading = totemNode;
        totemNode->runAction(platform::Sequence::create(platform::FadeOut::create(1.0f), platform::Hide::create(),
                                                        platform::CallFunc::create([self, fading] {
                                                            if (self->totemNode == fading) self->totemNode = nullptr;
                                                        })));
    }
    const double k = skill_steps::passiveFactor(*this, 4);
    const Team enemies = getSkillRangeInEnemy(4);
    for (Character* enemy : enemies) {
        enemy->hit(this, 4, getSkillDamage(2, enemy, nullptr) * k, false, false, true);
        // Enemies in range are struck on each call but receive the effect once per totem. One that
        // walks in late is given the count left, for example 2 on the first call of a count of 3.
        if (totemTargets.contains(enemy)) continue;
        totemTargets.pushBack(enemy);
        enemy->applySkillEffect(this, 4, APPLY_ALL_ONCE, totemCount, totemCount, -1);
    }
}

void U151_Dealer::skill3_Start(int n) {
    Character* target = getActionTarget();
    // Returns before any state changes, so a cast without a living target leaves the earlier gates
    // and add-on choice in place.
    if (!skill_steps::alive(target)) return;
    skill_steps::circleMarker(*this, n, target->getPosition(), SKILLRANGE_ATTACK, 1.0f);
    // Makes the first "hit" event of this cast use the first anchor set, wherever the last cast
    // stopped.
    anchorSide = 0;
    if (ActiveSkill* node = skill_steps::effectNode(*this, n, getPosition(), kDealerZOrder, "skill3_effect")) {
        node->setRotation(0.0f);
        node->setEventListener([this](platform::TrackEntry* entry, const platform::SkeletonEvent& event) {
            skill3SpineEventListener(entry, event);
        });
    }
    // Both gates go before the add-on choice changes, so that attack_Hit cannot pair an old gate
    // with the new skill and level.
    clearEffectSkill(static_cast<E_CHARACTER_EFFECT>(kDealerAddOnKind), nullptr, false);
    clearEffectSkill(static_cast<E_CHARACTER_EFFECT>(kDealerPassiveAddOnKind), nullptr, false);
    passive5On = false;
    if (!skill_steps::passiveProc(*this, 5)) {
        const InfoSkill* row = skill_steps::skillRow(*this, n);
        addOnSkill = row != nullptr ? row->getSkillAddon() : 0;
        addOnLevel = info != nullptr ? info->getSkillLevel(n) : 0;
        return;
    }
    passive5On = true;
    // The passive's circle and falling totem are centred on skill 3's marker, with the target's
    // position as the fallback.
    const platform::Node* marker = circleMarkerOf(n);
    const platform::Vec2 at = marker != nullptr ? marker->getPosition() : target->getPosition();
    const InfoSkill* passive = skill_steps::skillRow(*this, 5);
    skill_steps::circleMarker(*this, 5, at, SKILLRANGE_ATTACK, passive != nullptr ? passive->getTime() : 0.0f);
    addOnSkill = passive != nullptr ? passive->getSkillAddon() : 0;
    addOnLevel = info != nullptr ? info->getSkillLevel(5) : 0;
    ActiveSkill* fall = getActiveSkill(n);
    if (fall == nullptr) return;
    fall->setVisible(true);
    fall->setPosition(at);
    fall->setLocalZOrder(kDealerZOrder);
    fall->setRotation(0.0f);
    // Stands still on its first frame until the delay lets it fall.
    if (fall->setAnimation(1, "totem_fall", true) == nullptr) {
        fall->setVisible(false);
        return;
    }
    // A zero step applies the first frame's pose without advancing time. Clearing the track then
    // leaves the skeleton in that pose, with nothing playing to move it on.
    fall->SkeletonAnimation::update(0.0f);
    fall->clearTrack(1);
    fall->setEventListener([this](platform::TrackEntry* entry, const platform::SkeletonEvent& event) {
        passive2SpineEventListener(entry, event);
    });
    fall->runAction(platform::Sequence::create(platform::DelayTime::create(1.0f), platform::CallFunc::create([fall] {
                                                   fall->setAnimation(1, "totem_fall", false);
                                               })));
}

void U151_Dealer::skill3_Hit(int n) { skill_steps::areaHit(*this, n, false); }

// Each "hit" event throws up to three anchors at random goals around skill 3's marker, using the
// two sets of starting points in turn.
void U151_Dealer::skill3SpineEventListener(platform::TrackEntry*, const platform::SkeletonEvent& event) {
    if (event.name == "sound") {
        SoundManager::SoundEffectStart("sound/character/" + event.stringValue);
        return;
    }
    if (event.name != "hit") return;
    const platform::Node* marker = circleMarkerOf(3);
    const platform::Vec2 centre = marker != nullptr ? marker->getPosition() : platform::Vec2(0.0f, 0.0f);
    const bool first = anchorSide == 0;
    anchorSide = first ? 1 : 0;
    // The hero's own effect goes with the first set only, so one pair of events applies it once.
    // passive5On decides which of the two effects it is.
    if (first) {
        if (passive5On) applySkillEffect(this, 5, APPLY_FIRST, -1, -1, -1);
        else skill_steps::selfEffect(*this, 3);
    }
    for (const platform::Vec2& offset : first ? kDealerAnchorsFirst : kDealerAnchorsSecond) {
        const platform::Vec2 goal = skill_steps::randomPointWithin(centre, kDealerAnchorSpread);
        ActiveSkill* anchor = getActiveSkill(3);
        if (anchor == nullptr) return;
        anchor->setRotation(0.0f);
        anchor->setVisible(true);
        if (!anchor->play("Anchor", true)) continue;
        const platform::Vec2 from = getPosition() + offset;
        anchor->setPosition(from);
        anchor->setRotation(ZubUtils::getRotate(from, goal, true));
        anchor->setLocalZOrder(kDealerZOrder);
        // A pooled node may still carry the skill-3 or totem listener of an earlier use.
        anchor->setEventListener([this](platform::TrackEntry* entry, const platform::SkeletonEvent& event) {
            skillEventListener(entry, event);
        });
        // Speed is constant, so the time follows the distance: 1000 units take 0.2 seconds. The
        // ease below has a rate of 1, which leaves the motion linear.
        const float flight = from.distance(goal) / kDealerAnchorSpeed;
        anchor->runAction(platform::Sequence::create(
            platform::EaseOut::create(platform::MoveTo::create(flight, goal), 1.0f),
            platform::CallFunc::create([anchor] {
                anchor->clearTrack(1);
                anchor->play("skill3_effect_hit", false);
            })));
    }
}

void U151_Dealer::passive2SpineEventListener(platform::TrackEntry*, const platform::SkeletonEvent& event) {
    if (event.name == "sound") {
        SoundManager::SoundEffectStart("sound/character/" + event.stringValue);
        return;
    }
    // The strike follows the fall animation's own event, not a timer, so it keeps step with the
    // visual.
    if (event.name == "hit") skill_steps::passiveStrike(*this, 5, 3, skill_steps::passiveFactor(*this, 5));
}
