/*
 * Fights through its current action target, which skill 2 picks at its start and strikes at its
 * hit. Skill 3 runs in three steps: the start lays a marker, each animation step slashes the
 * enemies inside and puts marks on the action target, and the final hit goes through the marks
 * still visible. The skill's node pool is the shared state between those last two steps.
 */
#include "battle/bosses/boss_103.h"

#include "battle/active_skill.h"
#include "battle/chance_roll.h"
#include "battle/skill_steps.h"

void Boss_103::initCharacter(InfoCharacter* record) {
    Boss::initCharacter(record);
    setSkillEffectPosition(3, platform::Vec2(0.0f, 0.0f));
}

std::vector<std::string> Boss_103::soundFiles() const {
    return soundsOf(103, {"attack", "skill_A", "skill_B", "skill_C1", "skill_C2", "skill_C3"});
}

void Boss_103::skill1_Start(int) { skill_steps::skillDash(*this); }

void Boss_103::skill1_Hit(int n) { skill_steps::targetHit(*this, n); }

void Boss_103::skill2_Start(int n) {
    const Team enemies = skill_steps::enemiesInReach(*this, n);
    // The empty case must leave before the roll, whose upper bound would be -1. With three enemies
    // the bounds are 0 and 2.
    if (enemies.empty()) {
        idle(true);
        return;
    }
    actionTarget = enemies.at(static_cast<std::size_t>(wholeRoll(0, static_cast<int>(enemies.size()) - 1)));
}

// Purely visual for skill 2, but skill 3 later counts these nodes as strikes. With no node or no
// target it does nothing.
void Boss_103::markActionTarget(int n, const std::string& animation) {
    Character* target = getActionTarget();
    ActiveSkill* node = getActiveSkill(n);
    if (node == nullptr || target == nullptr) return;
    node->setVisible(true);
    node->setFollowTarget(target, 5);
    if (place != PLACE_MONPARK) node->setFollowAddPosition(platform::Vec2(0.0f, target->getContentSize().height * 0.5f));
    node->play(animation, false);
}

void Boss_103::skill2_Hit(int n) {
    Character* target = getActionTarget();
    // The target chosen at the start may have fallen since.
    if (!skill_steps::alive(target)) return;
    skill_steps::skillDash(*this);
    markActionTarget(n, "b103_skill_2_effect");
    skill_steps::damage(*this, n, target);
    skill_steps::effect(*this, n, target);
}

void Boss_103::skill3_Start(int n) { markerAtBoss(n); }

void Boss_103::skill3_Ani(int n, int) {
    if (!skill_steps::alive(getActionTarget())) return;
    const Team enemies = getSkillRangeInEnemy(n);
    // Three enemies in the circle ask for three marks on the one action target, while the damage
    // goes to each enemy.
    for (Character* x : enemies) {
        markActionTarget(n, "b103_skill_3_effect");
        skill_steps::damage(*this, n, x);
    }
}

void Boss_103::skill3_Hit(int n) {
    // A copy of the pool is walked, so changes to the pool during the damage calls do not disturb
    // the loop.
    const platform::RefVector<ActiveSkill> marks = activeSkills[static_cast<std::size_t>(n - 1)];
    for (ActiveSkill* mark : marks) {
        // A hidden node is a spent or unused mark and is passed over. Three visible marks on one
        // actor strike it three times.
        Character* marked = mark->isVisible() ? mark->getFollowTarget() : nullptr;
        if (marked == nullptr) continue;
        skill_steps::damage(*this, n, marked);
        skill_steps::effect(*this, n, marked);
    }
}
