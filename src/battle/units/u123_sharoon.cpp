/*
 * Heals one ally with the first skill, leaves a healing field with the second and heals an area
 * with the third. The field is a visible ActiveSkill node: the second skill's hit step sets it up
 * and schedules a tick, and the tick looks for visible nodes and heals around them. Node
 * visibility is thus the link between the two, and a hidden field heals nobody.
 */
#include "battle/units/u123_sharoon.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"
#include "data/characters/info_character.h"
#include "data/skills/info_skill.h"

namespace {

constexpr const char* kSharoonTickKey = "U123_Sharoon::scheduleSkill2";
constexpr auto kSharoonAttackShot = static_cast<ThrowObject::TYPE>(24);
constexpr float kSharoonFirstHeal = 0.5f;

}  // namespace

void U123_Sharoon::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    setAttackEffectPosition(platform::Vec2(24.0f, 8.0f));
    setSkillEffectPosition(2, platform::Vec2(0.0f, 0.0f));
}

void U123_Sharoon::attack_Hit() { skill_steps::projectileAttack(*this, kSharoonAttackShot); }

void U123_Sharoon::skill1_Hit(int n) { skill_steps::lowestHpHeal(*this, n); }

void U123_Sharoon::skill2_Hit(int n) {
    skill_steps::selfEffect(*this, n);
    // Without a record the time is 0, which goes to both the field's life and the tick count.
    const float time = info != nullptr ? info->getSkillTime(n) : 0.0f;
    if (ActiveSkill* field = getActiveSkill(n)) {
        field->setVisible(true);
        field->setPosition(getSkillEffectPosition(n));
        field->setLocalZOrder(getLocalZOrder());
        field->lifeTime = time;
        field->setAnimation(2, "skill_2_set", false);
        // The roof replaces the set-up on its track and stays until the field's time is up.
        if (field->setAnimation(2, "skill_2_roof", true) == nullptr) field->setVisible(false);
        else field->setScaleX(getDirection() == DIRECTION_RIGHT ? getSpineScale() : -getSpineScale());
    }
    // Scheduled even if no node was available, as the tick checks the fields itself. With the
    // half-second first delay and one-second interval, heals fall at about 0.5, 1.5 and 2.5
    // seconds.
    scheduleSkillTick([this](float dt) { scheduleSkill2(dt); }, 1.0f, skill_steps::ticksOfTime(time),
                      kSharoonFirstHeal, kSharoonTickKey);
}

void U123_Sharoon::scheduleSkill2(float) {
    const InfoSkill* skill = info != nullptr ? info->getInfoSkill(2) : nullptr;
    // Without skill data the range falls to 0 instead of stopping the tick.
    const float range = skill != nullptr ? skill->getAttackRange() : 0.0f;
    // A copy: a heal may end the fight and hide the nodes.
    const platform::RefVector<ActiveSkill> fields = activeSkills[1];
    for (ActiveSkill* field : fields) {
        if (!field->isVisible()) continue;
        // The range is measured from the field, not from the unit, which may have walked away.
        // Fields are handled one by one, so an ally inside two visible ones is healed twice in a
        // tick.
        const Team allies = getRangeInAlly(field->getPosition(), range);
        for (Character* ally : allies) {
            ally->heal(this, 2, getSkillDamage(2, ally, nullptr), false);
            skill_steps::effect(*this, 2, ally);
        }
    }
}

void U123_Sharoon::skill3_Start(int n) {
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ALLY);
    skill_steps::scaleByRange(*this, skill_steps::effectNode(*this, n, getPosition(), getLocalZOrder(), "skill_3_effect"));
}

void U123_Sharoon::skill3_Hit(int n) { skill_steps::areaHeal(*this, n); }
