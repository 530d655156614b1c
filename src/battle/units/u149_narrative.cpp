/*
 * Runs a hero whose skills store a target point at their start and strike through timers, a
 * projectile and animation events. Skill 1 ticks over an area, skill 2 sends a light that hits
 * around its target on arrival, and skill 3 strikes along a rectangle. After skills 2 and 3 a
 * passive may fire; its own effect on the hero then takes the place of the skill's. The passive of
 * skill 2 deals its damage when its animation reports a "hit", so that strike depends on the
 * skill's node being there.
 */
#include "battle/units/u149_narrative.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"
#include "data/characters/info_character.h"
#include "platform/skeleton/skeleton_event.h"

namespace {

constexpr const char* kNarrativeSkill1Key = "U149_Narrative::scheduleSkill1";
constexpr const char* kNarrativePassive4Key = "U149_Narrative::scheduleSkill2";
constexpr auto kNarrativeAttackShot = static_cast<ThrowObject::TYPE>(26);
constexpr auto kNarrativeLightShot = static_cast<ThrowObject::TYPE>(39);
constexpr float kNarrativeTickSeconds = 1.0f;
constexpr float kNarrativeTickDelay = 0.1f;
constexpr float kNarrativeStrikeDelay = 0.2f;
constexpr float kNarrativeLightMarkerSeconds = 0.5f;
constexpr float kNarrativeRectangleSeconds = 1.0f;
constexpr float kNarrativeStrikeScale = 2.25f;

// The sign by which sideways offsets are multiplied: an offset of 110 stays 110 facing right and
// becomes -110 facing left.
float narrativeSide(const Character& hero) { return hero.getDirection() == CharacterNode::DIRECTION_LEFT ? -1.0f : 1.0f; }

}  // namespace

void U149_Narrative::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    skill1Pos = skill2Pos = skill3Pos = platform::Vec2(0.0f, 0.0f);
}

std::vector<std::string> U149_Narrative::soundFiles() const {
    return {"sound/character/u149_attack.mp3", "sound/character/u149_passive2.mp3",
            "sound/character/u149_skill3.mp3", "sound/character/u130_skill3.mp3",
            "sound/character/u115_skill2.mp3", "sound/character/u139_skill3.mp3",
            "sound/character/u117_skill2.mp3"};
}

void U149_Narrative::attack_Hit() {
    // The shot's callback holds this reference, so the hero lives at least until the shot is done
    // with it.
    const platform::RefPtr<U149_Narrative> self(this);
    skill_steps::projectile(*this, kNarrativeAttackShot,
                            getAttackEffectPosition() + platform::Vec2(110.0f * narrativeSide(*this), 50.0f),
                            getActionTarget(), "", "", [self](Character* arrived) {
                                if (skill_steps::alive(arrived)) self->defaultAttack(arrived, 0.0);
                            });
}

void U149_Narrative::skill1_Start(int n) {
    skill1Pos = skill_steps::targetPoint(*this);
    skill_steps::circleMarker(*this, n, skill1Pos, SKILLRANGE_ATTACK);
    const float time = info != nullptr ? info->getSkillTime(n) : 0.0f;
    // The ticks begin from the Start step, with a delay of 0.1 seconds and then a second between
    // them. They aim at the stored point, so the area does not follow a moving target.
    scheduleSkillTick([this](float dt) { scheduleSkill1(dt); }, kNarrativeTickSeconds,
                      skill_steps::ticksOfTime(time), kNarrativeTickDelay, kNarrativeSkill1Key);
}

void U149_Narrative::scheduleSkill1(float) {
    skill_steps::scaleByRange(*this, skill_steps::effectNode(*this, 1, skill1Pos, 2001, "skill_1_effect"));
    // Each tick looks for enemies again, so who is hurt can differ from one tick to the next.
    skill_steps::areaHit(*this, 1, false);
}

void U149_Narrative::skill2_Start(int n) {
    skill2Pos = skill_steps::targetPoint(*this);
    skill_steps::circleMarker(*this, n, skill2Pos, SKILLRANGE_ATTACK);
    const platform::RefPtr<U149_Narrative> self(this);
    // The damage of this skill hangs on the arrival of the light, not on a Hit step. If the target
    // is dead by then, the callback returns and nobody around it is hurt either.
    skill_steps::projectile(*this, kNarrativeLightShot,
                            getSkillEffectPosition(n) + platform::Vec2(60.0f * narrativeSide(*this), 60.0f),
                            getActionTarget(), "n_light_2", "", [self, n](Character* arrived) {
                                if (!skill_steps::alive(arrived)) return;
                                // The circle is drawn where the target is now, which may differ
                                // from the point stored at the start, and it comes before the area
                                // hit.
                                skill_steps::circleMarker(*self.get(), n, arrived->getPosition(), SKILLRANGE_ATTACK,
                                                          kNarrativeLightMarkerSeconds);
                                skill_steps::areaHit(*self.get(), n, false);
                            });
}

void U149_Narrative::skill2_End(int n) {
    skill_steps::scaleByRange(*this, skill_steps::effectNode(*this, n, skill2Pos, 2001, "skill_2_effect"));
    // The passive's strike brings its own buff instead of the skill's.
    if (skill_steps::passiveProc(*this, 4))
        scheduleSkillTickOnce([this](float dt) { scheduleSkill2(dt); }, kNarrativeStrikeDelay,
                              kNarrativePassive4Key);
    else
        skill_steps::selfEffect(*this, n);
}

void U149_Narrative::scheduleSkill2(float) {
    if (ActiveSkill* node = getActiveSkill(2)) {
        const float side = narrativeSide(*this);
        // The node stands 150 behind the point as the hero faces: for a point at x 500 that is 350
        // facing right and 650 facing left.
        const platform::Vec2 at = skill2Pos + platform::Vec2(-150.0f * side, 0.0f);
        node->setScaleX(kNarrativeStrikeScale * side);
        node->setVisible(true);
        node->setPosition(at);
        node->setLocalZOrder(2001);
        // The point is captured by value, so a later cast that changes skill2Pos does not move it.
        // Events other than "hit" are passed on to the usual listener.
        node->play("skill_2_passive", false);
        // Kept for the node's life: a later "hit" of this node strikes again at this strike's point.
        node->setEventListener([this, at](platform::TrackEntry* entry, const platform::SkeletonEvent& event) {
            if (event.name == "hit") passiveStrike(at);
            else effectEventListener(entry, event);
        });
    }
    // Given even when the node is missing, in which case no strike follows.
    skill_steps::effect(*this, 4, this);
}

void U149_Narrative::passiveStrike(const platform::Vec2& at) {
    skill_steps::passiveMarker(*this, 2, 4, skill2Pos);
    // The search starts from the given point, where the node stands, and not from the hero.
    const Team enemies = getSkillRangeInEnemy(at, 2);
    // The passive's count is handed over as the divisor, so one "hit" carries a share of the
    // damage: a third for a count of 3.
    const int divisor = skill_steps::passiveCount(*this, 4);
    for (Character* enemy : enemies) skill_steps::passiveHit(*this, 2, 4, enemy, divisor);
}

void U149_Narrative::skill3_Start(int n) {
    // Kept for the passive at the end; the rectangle and the effect start from the hero himself.
    skill3Pos = skill_steps::targetPoint(*this);
    showSkillRangeRectangle(n, SKILLRANGE_ATTACK, getPosition(), kNarrativeRectangleSeconds);
    if (ActiveSkill* node = skill_steps::effectNode(
            *this, n, getPosition() + platform::Vec2(10.0f * narrativeSide(*this), 50.0f), 2001, "skill_3_effect")) {
        node->setRotation(skill_steps::rectangleRotation(*this, n));
        skill_steps::scaleByRange(*this, node);
    }
}

void U149_Narrative::skill3_Hit(int n) {
    const Team enemies = getSkillRangeRectangleInEnemy(n);
    // Damage only: the skill's effects on enemies wait for the End step.
    for (Character* enemy : enemies) skill_steps::damage(*this, n, enemy);
}

void U149_Narrative::skill3_End(int n) {
    if (skill_steps::passiveProc(*this, 5)) {
        // Skill 3's effect was turned along the rectangle in the Start step, so the rotation is
        // set back to 0 for the passive's upright look.
        if (ActiveSkill* node = skill_steps::effectNode(*this, n, skill3Pos, 2001, "skill_3_passive"))
            node->setRotation(0.0f);
        skill_steps::passiveMarker(*this, n, 5, skill3Pos);
        // The passive strikes the area around the stored point, not the rectangle, so it can reach
        // enemies the skill itself missed.
        const Team struck = getSkillRangeInEnemy(n);
        for (Character* enemy : struck) skill_steps::passiveHit(*this, n, 5, enemy);
        skill_steps::effect(*this, 5, this);
    } else {
        skill_steps::selfEffect(*this, n);
    }
    // Runs whether the passive fired or not. The rectangle is searched again, so the effects go to
    // those inside it now, who need not be the ones hurt before.
    const Team enemies = getSkillRangeRectangleInEnemy(n);
    for (Character* enemy : enemies) skill_steps::effect(*this, n, enemy);
}
