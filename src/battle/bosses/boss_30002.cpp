/*
 * Runs a boss with an area hit, a shot at a chosen dealer and a zone that strikes on a timer. For
 * the zone, skill3_Hit draws the circle marker, then skill3_End saves the boss's position and
 * starts the ticks. Each tick measures from that saved point with a radius taken from the marker's
 * scale. chooseDealer is asked anew at the start and at the hit of skill 2, so the boss may face
 * one enemy and shoot at another.
 */
#include "battle/bosses/boss_30002.h"

#include "battle/active_skill.h"
#include "battle/skill_steps.h"
#include "data/characters/info_character.h"
#include "data/skills/info_skill.h"
#include "platform/skeleton/skeleton_animation.h"

namespace {

constexpr const char* kBoss30002TickKey = "Boss_30002::scheduleSkill3";
constexpr auto kBoss30002Shot = static_cast<ThrowObject::TYPE>(36);
constexpr int kBoss30002Dealer = 2;
// A circle marker of scale 1 covers this radius.
constexpr float kBoss30002MarkerRadius = 300.0f;

}  // namespace

void Boss_30002::initCharacter(InfoCharacter* record) {
    Boss::initCharacter(record);
    skill3Pos = platform::Vec2(0.0f, 0.0f);
    // The zone's look stands and moves with the boss; its strikes stay where it was laid.
    zoneNode = getActiveSkill(3);
    if (zoneNode && spine != nullptr) {
        // The RefPtr keeps the node alive between leaving its old parent and joining the body.
        zoneNode->removeFromParent();
        zoneNode->setScale(1.0f);
        spine->addChild(zoneNode.get());
    }
    setSkillEffectPosition(2, platform::Vec2(12.0f, 25.0f));
    setSkillEffectPosition(3, platform::Vec2(0.0f, 0.0f));
    skill_steps::takeLabStageHp(*this, 2);
}

void Boss_30002::skill1_Start(int n) {
    markerAtBoss(n);
    const Team enemies = getSkillRangeInEnemy(n);
    // The effect is given at the start, to those in range at that moment; the hit comes separately
    // in skill1_Hit.
    for (Character* enemy : enemies) skill_steps::effect(*this, n, enemy);
}

void Boss_30002::skill1_Hit(int n) { skill_steps::areaHit(*this, n, false); }

Character* Boss_30002::chooseDealer() {
    Character* chosen = nullptr;
    const Team enemies = getAvailableEnemyTeam();
    for (Character* enemy : enemies) {
        const InfoCharacter* record = enemy->getInfo();
        // Later matches overwrite earlier ones: with dealers at places 0 and 2 of the list, the
        // one at 2 is chosen.
        if (record != nullptr && record->getClassType() == kBoss30002Dealer && getAggroDataInfo(enemy) > -2.0)
            chosen = enemy;
    }
    return chosen != nullptr ? chosen : getTarget();
}

void Boss_30002::skill2_Start(int) {
    // With neither a dealer nor a target the boss keeps its facing.
    if (const Character* chosen = chooseDealer()) changeDirection(getPosition(), chosen->getPosition());
}

void Boss_30002::skill2_Hit(int n) {
    skill_steps::skillShot(*this, kBoss30002Shot, n, getSkillEffectPosition(n), chooseDealer(), "skill_2_effect");
}

void Boss_30002::skill3_Hit(int n) { skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK); }

void Boss_30002::skill3_End(int n) {
    const float time = info != nullptr ? info->getSkillTime(n) : 0.0f;
    if (zoneNode) {
        const InfoSkill* skill = info != nullptr ? info->getInfoSkill(n) : nullptr;
        zoneNode->setVisible(true);
        zoneNode->followEffect = static_cast<E_CHARACTER_EFFECT>(skill != nullptr ? skill->getEffectType(1) : 0);
        zoneNode->lifeTime = time;
        zoneNode->play("skill_3_effect", true);
    }
    skill_steps::selfEffect(*this, n);
    // Saved once per cast; the ticks use this point even when the boss has walked away.
    skill3Pos = getPosition();
    // A new zone starts its count afresh from its own end rather than finishing the old one's.
    bossUnschedule();
    scheduleSkillTick([this](float dt) { scheduleSkill3(dt); }, 1.0f, skill_steps::ticksOfTime(time), 0.0f,
                      kBoss30002TickKey);
}

void Boss_30002::scheduleSkill3(float) {
    // Index 2 is the marker read for skill 3. A scale of 1.5 gives a radius of 450; without a
    // marker the radius is 0, and only an enemy exactly on the spot is struck.
    const platform::Node* marker = skillRangeMarker[2];
    const float radius = marker != nullptr ? marker->getScale() * kBoss30002MarkerRadius : 0.0f;
    const Team enemies = teamOf(enemyTeam);
    for (Character* enemy : enemies) {
        // An enemy exactly on the edge is still struck, since only a greater distance is skipped.
        if (!skill_steps::alive(enemy) || enemy->getPosition().distance(skill3Pos) > radius) continue;
        skill_steps::damage(*this, 3, enemy);
        skill_steps::effect(*this, 3, enemy);
    }
}
