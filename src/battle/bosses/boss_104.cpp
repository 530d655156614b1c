/*
 * Hits limited groups of enemies with three area skills. Skill 1 takes the front of the reach
 * list, while skills 2 and 3 lay a marker at their start and read the enemies inside it at their
 * hit. For skill 3 the rockets carry the damage, so it falls on arrival and not at the throw.
 */
#include "battle/bosses/boss_104.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr auto kBoss104Rocket = static_cast<ThrowObject::TYPE>(36);
constexpr std::size_t kBoss104Stomped = 2;
constexpr int kBoss104Rockets = 3;

}  // namespace

void Boss_104::initCharacter(InfoCharacter* record) {
    Boss::initCharacter(record);
    setSkillEffectPosition(3, platform::Vec2(0.0f, 0.0f));
}

std::vector<std::string> Boss_104::soundFiles() const {
    return soundsOf(104, {"attack", "skill_A", "skill_B", "skill_C"});
}

void Boss_104::skill1_Hit(int n) {
    const Team enemies = skill_steps::enemiesInReach(*this, n);
    // Bounded by the list as well as by the limit: one enemy in reach gets one stomp, five still
    // give two. The picks follow the order in which enemiesInReach lists them.
    for (std::size_t i = 0; i < enemies.size() && i < kBoss104Stomped; ++i) {
        Character* x = enemies.at(i);
        skill_steps::damage(*this, n, x);
        skill_steps::effect(*this, n, x);
        if (ActiveSkill* foot = skill_steps::effectNode(*this, n, x->getPosition(), x->getLocalZOrder(), "foot"))
            foot->setScale(getSpineScale());
    }
}

void Boss_104::skill2_Start(int n) { markerAtBoss(n); }

// Applies the skill's effects and deals no direct damage of its own.
void Boss_104::skill2_Hit(int n) {
    const Team enemies = getSkillRangeInEnemy(n);
    for (Character* x : enemies) skill_steps::effect(*this, n, x);
}

void Boss_104::skill3_Start(int n) { markerAtBoss(n); }

void Boss_104::skill3_Hit(int n) {
    const Team inside = getSkillRangeInEnemy(n);
    Team chosen;
    // Up to three enemies are all taken, which also keeps an empty circle away from the random
    // pick, where the upper index would be -1. With five inside, three indices are drawn from 0 to
    // 4.
    if (inside.size() <= static_cast<std::size_t>(kBoss104Rockets)) {
        chosen = inside;
    } else {
        for (int index : ZubUtils::getRandom(kBoss104Rockets, 0, static_cast<int>(inside.size()) - 1))
            chosen.pushBack(inside.at(static_cast<std::size_t>(index)));
    }
    // The rockets land after this method has returned, so each callback shares ownership of the
    // boss through this reference.
    const platform::RefPtr<Boss_104> self(this);
    for (Character* x : chosen) {
        ThrowObject* shot = skill_steps::projectile(*this, kBoss104Rocket, getSkillEffectPosition(3), x, "misile",
                                                    "effect", [self, n](Character* arrived) {
                                                        if (arrived == nullptr) return;
                                                        skill_steps::damage(*self.get(), n, arrived);
                                                        skill_steps::effect(*self.get(), n, arrived);
                                                        // The mark sits at half the actor's height: 60 up on
                                                        // one 120 tall.
                                                        self->statusMark(n, arrived,
                                                                         arrived->getContentSize().height * 0.5f, "stun");
                                                    });
        // A throw can yield no shot, and the loop then goes on to the next enemy.
        if (shot != nullptr) shot->setScale(getSpineScale());
    }
}
