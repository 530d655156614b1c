/*
 * Handles a boss that grows with its second skill and fields a clone with its third. The clone is
 * created when skill 3 starts and placed at the hit, then update counts its time down and kills
 * it. Boss and clone keep the same scale: growth is applied to both, and a placed clone takes the
 * boss's current size.
 */
#include "battle/bosses/boss_109.h"

#include <algorithm>

#include "battle/active_skill.h"
#include "battle/chance_roll.h"
#include "battle/skill_steps.h"
#include "data/characters/info_character.h"
#include "data/skills/info_skill.h"
#include "platform/skeleton/skeleton_animation.h"

namespace {

constexpr float kBoss109StatRateMax = 10.0f;
constexpr float kBoss109ScaleMax = 13.5f;
// Points of distance per unit of skeleton scale between the boss and its clone, on each side.
constexpr float kBoss109CloneSpread = 25.0f;

// The stored scale changes even without a skeleton, because skill 2 adds to it and the clone's
// spread is worked out from it.
void boss109Grow(Character& actor, float scale) {
    actor.setSpineScale(scale);
    if (actor.spine != nullptr) actor.spine->setScale(scale);
}

}  // namespace

void Boss_109::initCharacter(InfoCharacter* record) {
    Boss::initCharacter(record);
    setSkillEffectPosition(1, platform::Vec2(8.0f, 42.0f));
    // Skill 2 only ever adds to the rate kept in the record, so set-up puts it back to 1.
    if (info != nullptr) info->setStatRate(1.0f);
}

void Boss_109::update(float dt) {
    Boss::update(dt);
    if (!clone || !skill_steps::alive(clone.get()) || (info != nullptr && info->isZuvuvor())) return;
    cloneTimer -= dt;
    if (cloneTimer <= 0.0f) clone->die(nullptr);
}

std::vector<std::string> Boss_109::soundFiles() const {
    return soundsOf(109, {"attack", "skill_1", "skill_2", "skill_3"});
}

void Boss_109::skill1_Hit(int n) {
    skill_steps::rectangleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK);
    if (ActiveSkill* node = skill_steps::effectNode(*this, n, getPosition(), 2001, "animation")) {
        // Skills count from 1 and the strips from 0, so skill 1 reads slot 0.
        if (const platform::Node* strip = skillRangeArea[static_cast<std::size_t>(n - 1)])
            node->setRotation(strip->getRotation());
    }
    skill_steps::areaHitRectangle(*this, n);
}

void Boss_109::skill2_Hit(int n) {
    const InfoSkill* skill = info != nullptr ? info->getInfoSkill(n) : nullptr;
    const float add = skill != nullptr ? skill->getValueAdd() : 0.0f;
    // One value feeds both growths, each with its own cap: an add of 0.5 takes a rate of 9.8 to 10
    // and a scale of 13.2 to 13.5.
    if (info != nullptr) info->setStatRate(std::min(info->getStatRate() + add, kBoss109StatRateMax));
    const float scale = std::min(getSpineScale() + add, kBoss109ScaleMax);
    boss109Grow(*this, scale);
    if (clone) boss109Grow(*clone.get(), scale);
    skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK);
    skill_steps::areaHit(*this, n, true);
}

void Boss_109::skill3_Start(int) { clone = createSummonMonster(info != nullptr ? info->getRid() : 0, true); }

void Boss_109::skill3_Hit(int n) {
    if (!clone) return;
    const float spread = getSpineScale() * kBoss109CloneSpread;
    const float x = getPositionX();
    const float y = getPositionY();
    // At scale 2 the spread is 50, so with a roll of 1 a boss at x 300 moves to 250 and the clone
    // appears at 350. Both are measured from the x read before the boss moves.
    const float side = wholeRoll(0, 1) == 1 ? -1.0f : 1.0f;
    setPosition(x + side * spread, y);
    cloneTimer = info != nullptr ? info->getSkillTime(n) : 0.0f;
    bringInSummon(clone.get(), platform::Vec2(x - side * spread, y));
    if (auto* copy = dynamic_cast<Boss*>(clone.get())) copy->flowClock = 0.0f;
    clone->changeDirection(getDirection());
    boss109Grow(*clone.get(), getSpineScale());
}
