/*
 * Charges into a target, sends a spark from enemy to enemy and strikes along a marker with a
 * chance of the dragon. The spark is one projectile used again for each flight: skill2_Action
 * records the target and starts it, skill2_ActionEnd strikes, finds the next enemy and calls
 * skill2_Action again. The projectile's hitCharacters list drives the chain, as it counts the
 * strikes, weakens them and keeps an enemy from being chosen twice.
 */
#include "battle/units/u140_eco.h"

#include <algorithm>

#include "battle/active_skill.h"
#include "battle/skill_steps.h"
#include "battle/throw_object.h"
#include "battle/units/u136_dragon_call.h"
#include "data/characters/info_character.h"
#include "data/skills/info_skill.h"

namespace {

constexpr int kEcoZOrder = 2001;
constexpr auto kEcoSpark = static_cast<ThrowObject::TYPE>(36);
// Each strike of the chain loses this share of the skill damage more; never below nothing.
constexpr float kEcoChainLoss = 0.05f;

}  // namespace

void U140_Eco::initCharacter(InfoCharacter* record) {
    Unit::initCharacter(record);
    setAttackEffectPosition(platform::Vec2(0.0f, 8.0f));
    setSkillEffectPosition(2, platform::Vec2(55.0f, 13.0f));
}

std::vector<std::string> U140_Eco::soundFiles() const {
    return {"sound/character/u140_attack.mp3", "sound/character/u140_dragon.mp3", "sound/character/u140_skill2.mp3",
            "sound/character/u140_skill3.mp3"};
}

void U140_Eco::skill1_Start(int n) {
    // If the charge does not start, its callback will not run, so the skill is closed here.
    if (!skill_steps::charge(*this, n, aniSkill1, chargeAngle, [this, n] { skill1_Hit(n); })) skill1_End(1);
}

void U140_Eco::skill1_Hit(int n) {
    // No alive test: a target still present is struck where it stands, dead or respawning.
    if (Character* target = getActionTarget()) {
        skill_steps::circleMarker(*this, n, target->getPosition(), SKILLRANGE_ATTACK);
        // The look is placed where the marker stands, with the target's position as the fallback.
        const platform::Node* marker = skillRangeMarker[static_cast<std::size_t>(n - 1)];
        const platform::Vec2 at = marker != nullptr ? marker->getPosition() : target->getPosition();
        skill_steps::scaleByRange(*this, skill_steps::effectNode(*this, n, at, kEcoZOrder, "skill_1_effect"));
        skill_steps::areaHit(*this, n, true);
    }
    // Runs without a target too, so the hero steps back and the skill comes to its end.
    skill_steps::stepBack(*this, chargeAngle, [this] { skill1_End(1); });
}

void U140_Eco::skill1_End(int n) { skill_steps::endWithIdle(*this, n); }

void U140_Eco::skill2_Hit(int n) {
    Character* target = getActionTarget();
    platform::Node* field = getField();
    if (!skill_steps::alive(target) || field == nullptr) return;
    chainTarget = target;
    ThrowObject* spark = ThrowObject::create();
    if (spark == nullptr) return;
    spark->setPosition(getSkillEffectPosition(n));
    spark->setData(kEcoSpark, this, target, "spark_line", "", false);
    field->addChild(spark, kEcoZOrder);
    spark->setTag(getTagObject());
    skill2_Action(target, spark);
}

void U140_Eco::skill2_Action(Character* target, ThrowObject* projectile) {
    if (projectile == nullptr) return;
    // Recorded before the flight and not on arrival, so the strike count in skill2_ActionEnd
    // already includes the enemy being struck.
    if (target != nullptr) projectile->hitCharacters.pushBack(target);
    // The callback holds a reference, so the hero stays alive as long as the spark may still
    // arrive.
    const platform::RefPtr<U140_Eco> self(this);
    projectile->startAction2([self](Character* arrived, ThrowObject* shot) { self->skill2_ActionEnd(arrived, shot); });
}

void U140_Eco::skill2_ActionEnd(Character* target, ThrowObject* projectile) {
    // A target that dies during the flight ends the chain here; no replacement is looked for.
    if (!skill_steps::alive(target) || projectile == nullptr) return;
    // The struck enemy's position is needed after the damage, which may defeat it, so it is held
    // until then.
    const platform::RefPtr<Character> struck(target);
    const int strikes = static_cast<int>(projectile->hitCharacters.size());
    if (ActiveSkill* flash = getActiveSkill(2)) {
        flash->setVisible(true);
        flash->setPosition(projectile->getPosition());
        flash->setLocalZOrder(projectile->getLocalZOrder());
        flash->play("skill_2_hit", false);
    }
    // The first strike already loses a share: 200 damage lands as 190, then 180, then 170. From
    // the twentieth strike on the factor is 0, and the lower bound stops it from turning negative.
    const float factor = std::max(0.0f, 1.0f - kEcoChainLoss * static_cast<float>(strikes));
    target->hit(this, 2, getSkillDamage(2, target, nullptr) * factor, false, false, true);
    skill_steps::effect(*this, 2, target);

    const InfoSkill* skill = info != nullptr ? info->getInfoSkill(2) : nullptr;
    // For this skill the angle column serves as the largest number of strikes: 5 ends the chain
    // after the fifth enemy, and 0 or a missing record ends it after the first.
    const int most = skill != nullptr ? static_cast<int>(skill->getAttackAngle()) : 0;
    if (strikes >= most) return;
    const int range = skill != nullptr ? static_cast<int>(skill->getAttackRange()) : 0;
    // The search starts from the enemy just struck and not from the hero, so the chain can travel
    // beyond the hero's own reach.
    Character* next = getNearEnemy(struck->getPosition(), range, projectile->hitCharacters);
    // Stored before the null test, so the chain target is cleared when no enemy is left to jump
    // to.
    chainTarget = next;
    if (next == nullptr) return;
    // Stopping the fade-out keeps the projectile for the next flight.
    projectile->stopAllActions();
    projectile->changeTarget(next);
    skill2_Action(next, projectile);
}

// Looks through the enemy team for the closest visible, living enemy not yet in the list, and
// returns null when none is in reach.
Character* U140_Eco::getNearEnemy(const platform::Vec2& point, int range, const platform::RefVector<Character>& excluded) {
    Character* nearest = nullptr;
    float best = 0.0f;
    const Team enemies = teamOf(enemyTeam);
    for (Character* enemy : enemies) {
        if (!enemy->isVisible() || !skill_steps::alive(enemy) || excluded.contains(enemy)) continue;
        const float distance = point.distance(enemy->getPosition());
        // Allows just under one unit more than the range: with 100, a distance of 100.9 counts and
        // 101 does not.
        if (distance >= static_cast<float>(range) + 1.0f) continue;
        // The strict comparison leaves a tie with the enemy that comes first in the team.
        if (nearest == nullptr || distance < best) {
            nearest = enemy;
            best = distance;
        }
    }
    return nearest;
}

Character* U140_Eco::getChainTarget() const {
    if (chainTarget == nullptr || enemyTeam == nullptr) return nullptr;
    // The stored pointer is not an owning one, so it is only compared with the team's members and
    // returned if it is still among them.
    return std::find(enemyTeam->begin(), enemyTeam->end(), chainTarget) != enemyTeam->end() ? chainTarget : nullptr;
}

void U140_Eco::skill3_Start(int n) { skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK); }

void U140_Eco::skill3_Hit(int n) {
    // Aims by the marker that skill3_Start placed, so the start has to run before this hit.
    skill_steps::markerAimedNode(*this, n, "skill_3_effect");
    skill_steps::areaHit(*this, n, true);
    skill_steps::selfEffect(*this, n);
    // Sweep copies the skill 3 marker's place at this moment, so the roll belongs after the marker
    // has been set.
    dragon_call::roll(*this, dragon_call::Strike::Sweep);
}
