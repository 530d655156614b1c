/*
 * Puts marks on a single target with its first two skills and runs a timed area attack with its
 * third. Skill 3 lays its marker at the start, and the hit then shows the tornado and schedules
 * the ticks that strike inside that marker.
 */
#include "battle/bosses/boss_105.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"
#include "data/characters/info_character.h"

namespace {

constexpr const char* kBoss105TickKey = "Boss_105::scheduleSkill3";
constexpr float kBoss105MarkLift = 20.0f;

}  // namespace

void Boss_105::initCharacter(InfoCharacter* record) {
    Boss::initCharacter(record);
    setSkillEffectPosition(3, platform::Vec2(0.0f, 0.0f));
}

std::vector<std::string> Boss_105::soundFiles() const {
    return soundsOf(105, {"attack", "skill_A", "skill_B", "skill_C"});
}

void Boss_105::skill1_Hit(int n) {
    Character* target = getActionTarget();
    if (!skill_steps::alive(target)) return;
    // Above the head: a target 100 tall carries the mark at 120.
    statusMark(n, target, target->getContentSize().height + kBoss105MarkLift, "debuff");
    skill_steps::targetHit(*this, n);
}

void Boss_105::skill2_Hit(int n) {
    Character* target = getActionTarget();
    if (!skill_steps::alive(target)) return;
    statusMark(n, target, target->getContentSize().height * 0.5f, "fog");
    skill_steps::targetHit(*this, n);
}

void Boss_105::skill3_Start(int n) { markerAtBoss(n); }

void Boss_105::skill3_Hit(int n) {
    // One duration feeds both the picture's life and the number of ticks, so changing it keeps
    // them together. Without a record it is 0.
    const float time = info != nullptr ? info->getSkillTime(n) : 0.0f;
    if (ActiveSkill* tornado = skill_steps::effectNode(*this, n, getPosition(), 2001, "tornado", true)) {
        tornado->setScale(getSpineScale());
        tornado->lifeTime = time;
    }
    scheduleSkillTick([this](float dt) { scheduleSkill3(dt); }, 1.0f, skill_steps::ticksOfTime(time), 0.0f,
                      kBoss105TickKey);
}

// The tick receives no skill number, so 3 is fixed here and must match the skill that schedules
// it.
void Boss_105::scheduleSkill3(float) { skill_steps::areaHit(*this, 3, true); }
