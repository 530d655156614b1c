/*
 * Strikes in two ways: the attack and skill 1 throw a projectile whose arrival callback deals the
 * damage, while skills 2 and 3 place their marker at the start and strike in a later hit step.
 * Those two start steps must therefore run before their hit steps. Skill 3 also saves whom it
 * caught, and its hit calls work through the saved slots one by one.
 */
#include "battle/bosses/boss_100.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"

namespace {

constexpr auto kBoss100Missile = static_cast<ThrowObject::TYPE>(36);
constexpr auto kBoss100BlackHole = static_cast<ThrowObject::TYPE>(37);
constexpr float kBoss100HoleMarkerSeconds = 0.25f;

}  // namespace

void Boss_100::initCharacter(InfoCharacter* record) {
    Boss::initCharacter(record);
    setAttackEffectPosition(platform::Vec2(62.0f, 42.0f));
    setSkillEffectPosition(1, platform::Vec2(0.0f, 180.0f));
}

std::vector<std::string> Boss_100::soundFiles() const {
    return soundsOf(100, {"attack", "skill_1_1", "skill_1_2", "skill_2_1", "skill_3"});
}

void Boss_100::attack_Hit() {
    // The callback runs after this method has returned, so it holds a reference that keeps the
    // boss alive until the shot lets go of it.
    const platform::RefPtr<Boss_100> self(this);
    ThrowObject* shot = skill_steps::projectile(*this, kBoss100Missile, getAttackEffectPosition(), getActionTarget(),
                                                "attack_misile", "", [self](Character* arrived) {
                                                    if (arrived != nullptr) self->defaultAttack(arrived, 0.0);
                                                });
    if (shot != nullptr) shot->setScale(getSpineScale());
}

void Boss_100::skill1_Hit(int n) {
    Character* target = getActionTarget();
    if (!skill_steps::alive(target)) return;
    const platform::RefPtr<Boss_100> self(this);
    ThrowObject* shot = skill_steps::projectile(
        *this, kBoss100BlackHole, getSkillEffectPosition(1), target, "skill_1_blackhole_move", "skill_1_blackhole_hit",
        [self, n](Character* arrived) {
            if (arrived == nullptr) return;
            // The marker goes down where the shot arrived before the hit, because the hit reads
            // skill n's marker as last placed.
            skill_steps::circleMarker(*self.get(), n, arrived->getPosition(), SKILLRANGE_ATTACK, kBoss100HoleMarkerSeconds);
            self->bossAreaHit(n, true);
        });
    if (shot != nullptr) shot->setScale(getSpineScale());
}

void Boss_100::skill2_Start(int n) { markerAtBoss(n); }

void Boss_100::skill2_Hit(int n) {
    skill_steps::effectNode(*this, n, getPosition(), getLocalZOrder(), "knock back");
    bossAreaHit(n, true);
}

void Boss_100::skill3_Start(int n) {
    markerAtBoss(n);
    thunderCount = 0;
    for (platform::RefPtr<Character>& marked : thunderTargets) marked = nullptr;
    Team struck = getSkillRangeInEnemy(n);
    const Team others = getSkillRangeInAnother(n);
    for (Character* other : others) struck.pushBack(other);
    // Enemies come first and the others take the slots left over: 3 enemies and 4 others fill the
    // five slots with the 3 enemies and the first 2 others.
    for (std::size_t i = 0; i < thunderTargets.size() && i < struck.size(); ++i) thunderTargets[i] = struck.at(i);
}

void Boss_100::skill3_Hit(int n) {
    if (thunderCount < 0 || static_cast<std::size_t>(thunderCount) >= thunderTargets.size()) return;
    const platform::RefPtr<Character> x = thunderTargets[static_cast<std::size_t>(thunderCount)];
    // Slots fill from the front, so an empty one ends the volley: with two marked, the third call
    // finds slot 2 null and the count stays at 2.
    if (!x) return;
    skill_steps::damage(*this, n, x.get());
    skill_steps::effect(*this, n, x.get());
    skill_steps::effectNode(*this, n, x->getPosition(), x->getLocalZOrder() + 1, "skill_3_thunder");
    ++thunderCount;
}
