/*
 * Strikes an area around the boss with skill 1 and buffs the boss with skill 2. The buff's look is
 * a looping node that follows the boss and takes its type and lifetime from the same skill record.
 */
#include "battle/bosses/boss_203.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"
#include "data/characters/info_character.h"
#include "data/skills/info_skill.h"

void Boss_203::initCharacter(InfoCharacter* record) {
    Boss::initCharacter(record);
    setSkillEffectPosition(3, platform::Vec2(0.0f, 0.0f));
}

std::vector<std::string> Boss_203::soundFiles() const { return soundsOf(203, {"attack", "skill1", "skill2"}); }

void Boss_203::skill1_Start(int n) {
    skill_steps::followingNode(*this, n, "skill_1_effect");
    markerAtBoss(n);
}

void Boss_203::skill1_Hit(int n) { skill_steps::areaHit(*this, n, true); }

void Boss_203::skill2_Hit(int n) {
    // The roof lasts as long as the buff it comes with.
    if (ActiveSkill* roof = getActiveSkill(n)) {
        roof->setVisible(true);
        roof->setScale(getSpineScale());
        roof->setFollowTarget(this, 5);
        const InfoSkill* skill = info != nullptr ? info->getInfoSkill(n) : nullptr;
        roof->followEffect = static_cast<E_CHARACTER_EFFECT>(skill != nullptr ? skill->getEffectType(1) : 0);
        roof->lifeTime = info != nullptr ? info->getSkillEffectTime(n, 1) : 0.0f;
        // A roof without its animation is hidden again, but the buff below is still given, as it
        // does not depend on the look.
        if (roof->addAnimation(1, "skill_2_roof", true) == nullptr) roof->setVisible(false);
    }
    skill_steps::selfEffect(*this, n);
}

void Boss_203::skill3_Hit(int) {}
