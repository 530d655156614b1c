/*
 * Lets skill 3 charge the boss for its next skill 1 or 2. The charge is kept in powered, which
 * selects the B looks over the A ones, and in powerEffect, the effect to take off again. Whichever
 * of the two skills hits next spends the charge through resetSkillAnim.
 */
#include "battle/bosses/boss_2211.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"
#include "data/characters/info_character.h"
#include "data/skills/info_skill.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr E_CHARACTER_EFFECT kBoss2211Silence = EFFECT_CONFUSION;
constexpr float kBoss2211SilenceSeconds = 2.0f;
constexpr float kBoss2211NoTargetTurn = -90.0f;

}  // namespace

void Boss_2211::initCharacter(InfoCharacter* record) {
    Boss::initCharacter(record);
    // Set before resetSkillAnim, which passes this value to clearEffectSkill.
    powerEffect = EFFECT_NONE;
    setSkillEffectPosition(2, platform::Vec2(42.0f, 48.0f));
    resetSkillAnim();
}

// Borrowed from bosses 201, 105 and 109.
std::vector<std::string> Boss_2211::soundFiles() const {
    return {"sound/character/b201_skill1.mp3", "sound/character/b105_skill_A.mp3", "sound/character/b109_skill_1.mp3",
            "sound/character/b109_skill_2.mp3"};
}

void Boss_2211::resetSkillAnim() {
    powered = false;
    aniSkill2 = "skill_2_A";
    clearEffectSkill(powerEffect, nullptr, false);
}

// Picks the animation from the charge without spending it, unlike resetSkillAnim.
void Boss_2211::setSkillAnim() { aniSkill2 = powered ? "skill_2_B" : "skill_2_A"; }

void Boss_2211::skill1_Start(int) { moveSkillPosition(nullptr); }

void Boss_2211::skill1_Hit(int n) {
    const char* look = powered ? "skill_1_effect_B" : "skill_1_effect_A";
    platform::Vec2 at = getPosition();
    // Without a target the strike falls on the boss's own position at this order. With a target at
    // order 40 the look gets 39, just behind it.
    int zOrder = 2001;
    if (Character* target = getActionTarget()) {
        at = target->getPosition();
        zOrder = target->getLocalZOrder() - 1;
    }
    skill_steps::effectNode(*this, n, at, zOrder, look);
    skill_steps::circleMarker(*this, n, at, SKILLRANGE_ATTACK);
    // Searched around the same point as the marker, so the circle shown is centred where the
    // strike lands.
    const Team enemies = getSkillRangeInEnemy(at, n);
    for (Character* enemy : enemies) {
        skill_steps::damage(*this, n, enemy);
        skill_steps::effect(*this, n, enemy);
    }
    // Spent after the loop, so the boss's power effect is not cleared until the damage has been
    // dealt.
    if (powered) resetSkillAnim();
}

void Boss_2211::skill2_Hit(int n) {
    const char* look = powered ? "skill_2_effect_B" : "skill_2_effect_A";
    const Character* target = getActionTarget();
    const float turn =
        target != nullptr ? ZubUtils::getRotate(getPosition(), target->getPosition(), true) : kBoss2211NoTargetTurn;
    skill_steps::rectangleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK);
    if (ActiveSkill* node = skill_steps::effectNode(*this, n, getSkillEffectPosition(n), getLocalZOrder(), look))
        node->setRotation(turn);
    skill_steps::areaHitRectangle(*this, n);
    if (powered) resetSkillAnim();
}

void Boss_2211::skill3_Hit(int n) {
    const InfoSkill* skill = info != nullptr ? info->getInfoSkill(n) : nullptr;
    // Without the skill's record the boss stays uncharged, as there is no effect type to remember
    // and clear later.
    if (skill == nullptr) return;
    powered = true;
    aniSkill2 = "skill_2_B";
    powerEffect = static_cast<E_CHARACTER_EFFECT>(skill->getEffectType(1));
    skill_steps::selfEffect(*this, n);
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK);
    const Team enemies = getSkillRangeInEnemy(getPosition(), n);
    for (Character* enemy : enemies) {
        skill_steps::effect(*this, n, enemy);
        // Comes on top of the skill's own effects, with a duration fixed here and not taken from
        // the record.
        enemy->applySkillEffect(this, n, kBoss2211Silence, 0.0f, kBoss2211SilenceSeconds, false,
                                platform::Vec2(0.0f, 0.0f));
    }
}
