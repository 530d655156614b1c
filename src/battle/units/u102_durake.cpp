/*
 * Turns the gunner's skills into area hits around circle markers, with the effects placed from the
 * same markers. The start steps put the markers down and the hit steps read them back, so start
 * has to run before hit. Skill 3 differs in lasting: its hit step launches the rain and registers
 * a repeating tick, and the damage comes from scheduleSkill3().
 */
#include "battle/units/u102_durake.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"
#include "data/characters/info_character.h"
#include "data/skills/info_skill.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kDurakeTickKey = "U102_Durake::scheduleSkill3";
// Used both for the nodes made at set-up and for the rain itself; the two counts have to stay
// equal for each shell to have a node ready.
constexpr int kDurakeRainNodes = 20;

}  // namespace

void U102_Durake::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    for (int made = 0; made < kDurakeRainNodes; ++made) createActiveSkill(3);
    setAttackEffectPosition(platform::Vec2(26.0f, 13.0f));
}

std::vector<std::string> U102_Durake::soundFiles() const {
    // Skill 3 has two files here, so the base list with its single "skill3" does not fit. The
    // fourth entry becomes "sound/character/u102_skill3_1.mp3".
    return soundsOf({"attack", "skill1", "skill2", "skill3_1", "skill3_2"});
}

void U102_Durake::attack_Hit() { skill_steps::projectileAttack(*this, ThrowObject::TYPE_BULLET); }

void U102_Durake::skill1_Start(int n) {
    if (Character* target = getActionTarget(); skill_steps::alive(target))
        skill_steps::circleMarker(*this, n, target->getPosition(), SKILLRANGE_ATTACK);
}

void U102_Durake::skill1_Hit(int n) {
    skill_steps::areaHit(*this, n, true);
    skill_steps::selfEffect(*this, n);
    platform::Node* marker = skillRangeMarker[static_cast<std::size_t>(n - 1)];
    if (marker == nullptr) return;
    // The marker's height also decides the drawing order: y 100 gives 1901 and y 300 gives 1701.
    const platform::Vec2 at = marker->getPosition();
    // Lower on the field draws in front.
    skill_steps::scaleByRange(
        *this, skill_steps::effectNode(*this, n, at, static_cast<int>(2001.0f - at.y), "skill_1_explosion"));
}

void U102_Durake::skill2_Start(int n) { skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK); }

void U102_Durake::skill2_Hit(int n) {
    skill_steps::areaHit(*this, n, true);
    skill_steps::selfEffect(*this, n);
    platform::Node* marker = skillRangeMarker[static_cast<std::size_t>(n - 1)];
    const float rotation = marker != nullptr ? marker->getRotation() : 0.0f;
    // The effect starts from a point 30 above the hero's position, carried a further 60 along the
    // marker's rotation, or along rotation 0 when there is no marker.
    const platform::Vec2 muzzle = getPosition() + platform::Vec2(0.0f, 30.0f);
    ActiveSkill* node = skill_steps::effectNodeAsPlaced(*this, n, ZubUtils::getPosition(muzzle, rotation, 60.0f, false),
                                                        "skill_2_effect");
    if (node == nullptr) return;
    node->setRotation(rotation);
    skill_steps::scaleByRange(*this, node);
}

void U102_Durake::skill3_Start(int n) { skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK); }

void U102_Durake::skill3_Hit(int n) {
    skill_steps::selfEffect(*this, n);
    // A hero without a record gets time 0 and, below, range 0, instead of a null access.
    const float time = info != nullptr ? info->getSkillTime(n) : 0.0f;
    const InfoSkill* skill = info != nullptr ? info->getInfoSkill(n) : nullptr;
    skill_steps::rainOfNodes(*this, n, kDurakeRainNodes, skill != nullptr ? skill->getAttackRange() : 0.0f, time,
                             "skill_3_move", "skill_3_effect");
    // Registered as a skill tick, so the hero's death ends it through unitUnschedule().
    scheduleSkillTick([this](float dt) { scheduleSkill3(dt); }, 1.0f, skill_steps::ticksOfTime(time), 0.0f,
                      kDurakeTickKey);
}
void U102_Durake::scheduleSkill3(float) { skill_steps::areaHit(*this, 3, true); }
