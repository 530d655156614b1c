/*
 * Runs each skill in steps: the start picks a random target, sets the skeleton's speed and places
 * the marker, the hit strikes or throws, and the end restores normal speed. The chosen enemy
 * passes between the steps through actionTarget. While skill 2 or 3 plays, update moves that
 * skill's marker along with the target. The end steps of those two skills, and the death, also
 * hide the mark the target was given.
 */
#include "battle/bosses/boss_10001.h"

#include <algorithm>

#include "battle/active_skill.h"
#include "battle/chance_roll.h"
#include "battle/effect_skill.h"
#include "battle/skill_steps.h"
#include "data/characters/info_character.h"
#include "data/skills/info_skill.h"
#include "platform/skeleton/skeleton_animation.h"

namespace {

constexpr int kPumpkinZOrder = 2001;
constexpr int kPumpkinFastLevel = 400;
constexpr float kPumpkinFastScale = 1.33f;
constexpr float kPumpkinMarkerTime = 10.0f;
constexpr int kPumpkinBombMark = 6;
constexpr int kPumpkinPumpkinMark = 5;
constexpr auto kPumpkinBombShot = static_cast<ThrowObject::TYPE>(38);
constexpr auto kPumpkinPumpkinShot = static_cast<ThrowObject::TYPE>(36);

}  // namespace

void Boss_10001::initCharacter(InfoCharacter* record) {
    Boss::initCharacter(record);
    setSkillEffectPosition(2, platform::Vec2(0.0f, 50.0f));
    setSkillEffectPosition(3, platform::Vec2(0.0f, 70.0f));
    // The test is for equality, so levels 399 and 401 do not get the faster scale.
    if (info != nullptr && info->getLevel() == kPumpkinFastLevel) skillTimeScale = kPumpkinFastScale;
}

bool Boss_10001::pickTarget(int n) {
    if (spine != nullptr) spine->setTimeScale(skillTimeScale);
    const InfoSkill* skill = info != nullptr ? info->getInfoSkill(n) : nullptr;
    const auto range = static_cast<float>(skill != nullptr ? skill->getTargetRange() : 0);
    const Team candidates = getRangeInEnemy(getPosition(), range);
    if (candidates.empty()) {
        // The skill is dropped; the skill's time scale stays until a later skill end or the death,
        // though standing idle plays at 1.
        idle(true);
        if (spine != nullptr) spine->setTimeScale(skillTimeScale);
        return false;
    }
    // Both bounds are indexes, so 4 candidates roll from 0 to 3. The return above keeps an empty
    // list from reaching this line, where the upper bound would be -1.
    const int pick = wholeRoll(0, static_cast<int>(candidates.size()) - 1);
    actionTarget = candidates.at(static_cast<std::size_t>(pick));
    return true;
}

void Boss_10001::skill1_Start(int n) {
    if (!pickTarget(n)) return;
    skill_steps::circleMarker(*this, 1, getPosition(), SKILLRANGE_ATTACK, kPumpkinMarkerTime);
}

void Boss_10001::skill2_Start(int n) {
    if (!pickTarget(n)) return;
    // A one-shot look the chosen one puts on itself.
    Character* target = getActionTarget();
    target->addEffectSkill(target, static_cast<E_CHARACTER_EFFECT>(kPumpkinBombMark), 0.0f, 0.0, false);
    skill_steps::circleMarker(*this, 2, target->getPosition(), SKILLRANGE_ATTACK, kPumpkinMarkerTime);
}

void Boss_10001::skill3_Start(int n) {
    if (!pickTarget(n)) return;
    Character* target = getActionTarget();
    target->addEffectSkill(target, static_cast<E_CHARACTER_EFFECT>(kPumpkinPumpkinMark), 0.0f, 0.0, false);
    skill_steps::circleMarker(*this, 3, target->getPosition(), SKILLRANGE_ATTACK, kPumpkinMarkerTime);
}

void Boss_10001::skill1_Hit(int) {
    skill_steps::areaHit(*this, 1, true);
    if (ActiveSkill* node = skill_steps::effectNode(*this, 1, getPosition(), kPumpkinZOrder, "skill1_effect")) {
        // Markers are stored from index 0, so this is skill 1's. The effect takes its rotation to
        // line up with the marked area, or 0 when there is no marker.
        const platform::Node* marker = skillRangeMarker[0];
        node->setRotation(marker != nullptr ? marker->getRotation() : 0.0f);
    }
}

void Boss_10001::throwAt(int n, ThrowObject::TYPE type, const std::string& move, const std::string& hit, bool bomb) {
    const platform::RefPtr<Boss_10001> self(this);
    // The callback ignores who arrived: the damage goes by skill n's range at that moment, so it
    // is dealt even when the arrival is null.
    ThrowObject* shot = skill_steps::projectile(*this, type, getSkillEffectPosition(n), getActionTarget(), move, hit,
                                                [self, n, bomb](Character*) { self->throwDamage(n, bomb); });
    if (shot != nullptr) shot->setScale(getSpineScale());
}

void Boss_10001::skill2_Hit(int n) {
    // The target may have died since the start step picked it; track 0 is then cleared and no bomb
    // is thrown.
    if (!skill_steps::alive(getActionTarget())) {
        if (spine != nullptr) spine->clearTrack(0);
        return;
    }
    throwAt(n, kPumpkinBombShot, "bomb", "skill2_effect", true);
}

void Boss_10001::skill3_Hit(int n) { throwAt(n, kPumpkinPumpkinShot, "pumpkin", "skill3_effect", false); }

void Boss_10001::throwDamage(int n, bool bomb) {
    // For such a record the plain area hit replaces the share of maximum HP worked out below.
    if (info != nullptr && info->isZuvuvor()) {
        skill_steps::areaHit(*this, n, true);
        return;
    }
    const Team victims = getSkillRangeInEnemy(n);
    const InfoSkill* skill = info != nullptr ? info->getInfoSkill(n) : nullptr;
    const float value = skill != nullptr ? skill->getValue() : 0.0f;
    const float increase = skill != nullptr ? skill->getValueAdd() : 0.0f;
    // Each victim beyond the first shifts the share by one increase. With value 0.2, increase 0.05
    // and 3 victims, more is 0.1, so each bomb victim loses 0.3 of its maximum HP and each pumpkin
    // victim 0.1. From 5 victims on the pumpkin's share is 0, and the clamp keeps it from turning
    // negative. The count becomes an int before the subtraction, so an empty team cannot wrap
    // around.
    const float more = increase * static_cast<float>(static_cast<int>(victims.size()) - 1);
    const float share = std::max(0.0f, bomb ? value + more : value - more);
    for (Character* victim : victims) {
        victim->hit(this, n, static_cast<double>(share) * static_cast<double>(victim->getMaxHP()), false, false, true);
        skill_steps::effect(*this, n, victim);
    }
}

void Boss_10001::endSkillTime() {
    if (spine != nullptr) spine->setTimeScale(1.0f);
}

void Boss_10001::hideMarks(Character* target, int kind) {
    if (target == nullptr) return;
    for (EffectSkill* mark : target->effects) {
        // Marks are hidden, not taken out of the list, so an already hidden one can still be met
        // here and is skipped.
        if (mark->isVisible() && mark->effect == kind) mark->setVisible(false);
    }
}

void Boss_10001::skill1_End(int) { endSkillTime(); }

void Boss_10001::skill2_End(int) {
    endSkillTime();
    if (Character* target = getActionTarget(); skill_steps::alive(target)) hideMarks(target, kPumpkinBombMark);
}

void Boss_10001::skill3_End(int) {
    endSkillTime();
    hideMarks(getActionTarget(), kPumpkinPumpkinMark);
}

void Boss_10001::die(Character* killer) {
    endSkillTime();
    // Death can cut either throwing skill short before its end step, so both kinds of mark are
    // hidden, whichever skill was playing.
    if (Character* target = getActionTarget()) {
        hideMarks(target, kPumpkinPumpkinMark);
        hideMarks(target, kPumpkinBombMark);
    }
    Boss::die(killer);
}

void Boss_10001::update(float dt) {
    if (!skill_steps::alive(this)) return;
    Boss::update(dt);
    Character* target = getActionTarget();
    if (!skill_steps::alive(target)) return;
    if (state != STATE_SKILL2 && state != STATE_SKILL3) return;
    // Skill 2's marker is at index 1 and skill 3's at index 2. It is read after the base update,
    // which may have changed the state or the target in this same tick.
    platform::Node* marker = skillRangeMarker[state == STATE_SKILL2 ? 1 : 2];
    if (marker != nullptr && marker->isVisible()) marker->setPosition(target->getPosition());
}
