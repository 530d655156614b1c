/*
 * Strikes the action target with skill 1 and throws arcing shots with skill 2. The shots' targets
 * are picked at the hit, not when the marker appears, and each takes its damage and effects only
 * when its own shot arrives.
 */
#include "battle/bosses/boss_202.h"

#include "battle/skill_steps.h"

namespace {

constexpr int kBoss202Shots = 3;

}  // namespace

void Boss_202::initCharacter(InfoCharacter* record) {
    Boss::initCharacter(record);
    setSkillEffectPosition(2, platform::Vec2(3.0f, 29.0f));
}

std::vector<std::string> Boss_202::soundFiles() const { return soundsOf(202, {"attack", "skill1", "skill2"}); }

void Boss_202::skill1_Hit(int n) { skill_steps::targetHit(*this, n); }

void Boss_202::skill2_Start(int n) { markerAtBoss(n); }

void Boss_202::skill2_Hit(int n) {
    const Team chosen = getSkillRangeInRandomEnemy(kBoss202Shots, n);
    // The shots land after this method has returned, so every callback keeps its own reference to
    // the boss.
    const platform::RefPtr<Boss_202> self(this);
    for (Character* x : chosen) {
        ThrowObject* shot = skill_steps::projectile(*this, ThrowObject::TYPE_SKILL_ARC, getSkillEffectPosition(n), x,
                                                    "skill_2_effect", "skill_2_hit", [self, n](Character* arrived) {
                                                        if (arrived == nullptr) return;
                                                        skill_steps::damage(*self.get(), n, arrived);
                                                        skill_steps::effect(*self.get(), n, arrived);
                                                    });
        if (shot != nullptr) shot->setScale(getSpineScale());
    }
}

void Boss_202::skill3_Hit(int) {}
