/*
 * Runs a boss's scripted skills and makes the monsters it summons. Each update first runs the base
 * character and then the skill flow, which fires its next order when a clock or the boss's health
 * reaches that order's value. The flow record is looked up in initCharacter, and without one no
 * scripted cast happens. The position in the flow, the clock and the thresholds already used are
 * kept between frames. The remaining methods are steps for skills: area hits, markers, picking a
 * target and showing a status effect.
 */
#include "battle/boss.h"

#include <algorithm>
#include <cstdio>

#include "battle/active_skill.h"
#include "battle/chance_roll.h"
#include "battle/skill_steps.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/game_manager.h"
#include "data/skills/info_boss_skill_flow.h"
#include "data/skills/info_skill.h"
#include "data/skills/skill_tables.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr int kBossFlowSkillMax = 3;
// A zuvuvor's summon with this resource number has only its first skill unlocked.
constexpr int kBossZuvuvorSummon = 109;
constexpr float kBossZuvuvorSummonSeconds = 3.0f;

// Death counts as casting here, so one check keeps the flow from starting a skill during another
// or after the boss has fallen.
bool bossCasting(int state) {
    return (state >= CharacterNode::STATE_SKILL1 && state <= CharacterNode::STATE_SKILL3) ||
           state == CharacterNode::STATE_DIE;
}

}  // namespace

void Boss::update(float dt) {
    if (paused) return;
    Character::update(dt);
    runSkillFlow(dt);
}

void Boss::runSkillFlow(float dt) {
    // A boss whose record is a zuvuvor takes no part in the flow, nor does one on the test field.
    if (info == nullptr || info->isZuvuvor() || testField || skillFlow == nullptr) return;
    if (!isTarget() || bossCasting(state)) return;
    if (skillFlowMode == SKILL_FLOW_TIME) {
        flowClock += dt;
        // The clock is not reset between orders, so times count from the start of the flow. With
        // times 5 and 12, the second cast comes 7 s after the first.
        if (flowClock < skillFlow->getOrderTime(flowOrder)) return;
        fireFlowOrder();
        advanceFlowOrder(true);
        return;
    }
    if (skillFlowMode != SKILL_FLOW_HEALTH) return;
    const float threshold = skillFlow->getOrderTime(flowOrder);
    // Each threshold fires once. When the flow wraps round to a threshold already used, it stops
    // here without advancing, so a health flow does not repeat.
    if (std::find(firedThresholds.begin(), firedThresholds.end(), threshold) != firedThresholds.end()) return;
    // Thresholds are fractions while health is in percent: at 45 percent, 0.45 is not above a
    // threshold of 0.5, so the order fires.
    if (getPercentHP() / 100.0f > threshold) return;
    firedThresholds.push_back(threshold);
    fireFlowOrder();
    advanceFlowOrder(false);
}

void Boss::fireFlowOrder() {
    const int skill = skillFlow->getOrderIdx(flowOrder);
    // An order naming no valid skill, or one still locked, casts nothing. The caller advances all
    // the same, so such an order is used up and does not block the flow.
    if (skill < 1 || skill > kBossFlowSkillMax || !skillUnlock[static_cast<std::size_t>(skill - 1)]) return;
    if (skill == 1) skill1();
    else if (skill == 2) skill2();
    else skill3();
}

void Boss::advanceFlowOrder(bool resetClock) {
    // The cast may have removed the boss's row (a refresh): read the bound again.
    if (skillFlow == nullptr) return;
    const int spent = flowOrder;
    flowOrder = spent + 1;
    // The maximum is the last valid order, not a count: with a maximum of 3, orders 0 to 3 run
    // before the flow starts over.
    if (spent >= skillFlow->getOrderMax()) {
        flowOrder = 0;
        if (resetClock) flowClock = 0.0f;
    }
}

void Boss::initCharacter(InfoCharacter* record) {
    Monster::initCharacter(record);
    // Reads info and not the record passed in, so it has to follow the base class's setup.
    initSkillFlow();
    preloadSounds();
}

void Boss::removeCharacter() {
    Monster::removeCharacter();
    unloadSounds();
}

void Boss::initSkillFlow() {
    skillFlowMode = SKILL_FLOW_TIME;
    flowClock = 0.0f;
    flowOrder = 0;
    skillFlow = info != nullptr ? GameManager::getInstance().skills().GetBossSkillFlow(info->getIdx()) : nullptr;
}

void Boss::die(Character* killer) {
    bossUnschedule();
    // Whatever the respawn-now flag says, a boss stays down.
    Character::die(killer);
}

void Boss::attack_Hit() { skill_steps::meleeAttack(*this); }

void Boss::wait(float dt) {
    if (info != nullptr && info->isZuvuvor()) {
        Monster::wait(dt);
        return;
    }
    idle(false);
}

// Returns a summon that is hidden and down, either reused or new, and bringInSummon then puts it
// on the field. Null means the tables have no record for the resource or the creation failed.
Character* Boss::createSummonMonster(int resource, bool bossTable) {
    Character* reused = nullptr;
    const Team team = teamOf(myTeam);
    for (Character* actor : team) {
        if (actor == this || isActingState(actor->getState())) continue;
        // One its maker's death took off the field has lost its body with it: a new one comes instead.
        if (actor->getParent() == nullptr) continue;
        // There is no break, so with several fitting candidates the last one in the team is
        // reused.
        if (actor->getInfo() != nullptr && actor->getInfo()->getRid() == resource) reused = actor;
    }
    if (reused != nullptr) return reused;
    const CharacterTables& tables = GameManager::getInstance().characters();
    const InfoMonster* source =
        bossTable ? tables.GetBossInfoResourceIdx(resource) : tables.GetMonsterInfoResourceIdx(resource);
    if (source == nullptr) {
        std::fprintf(stderr, "boss %d: no %s record to summon resource %d from\n", info != nullptr ? info->getIdx() : 0,
                     bossTable ? "boss" : "monster", resource);
        return nullptr;
    }
    // The summon fights on a copy: what is written on it must not reach the table's shared record.
    auto* record = new InfoMonster(*source);
    Character* summon = Character::create(record, myCharacter, place, false);
    // Gives back the maker's reference to the copy, before the null check so that a failed
    // creation releases it too.
    static_cast<platform::Ref*>(record)->release();
    if (summon == nullptr) return nullptr;
    summon->setVisible(false);
    summon->setState(STATE_DIE);
    summon->setGroup(getGroup());
    // The summon shares the boss's own team lists, so it fights on the same side and sees later
    // changes to them.
    summon->myTeam = myTeam;
    summon->enemyTeam = enemyTeam;
    summon->myPetTeam = myPetTeam;
    summon->myZuvuvorTeam = myZuvuvorTeam;
    summon->setDieReward(false);
    if (field != nullptr && summon->getParent() == nullptr) field->addChild(summon);
    if (info != nullptr && info->isZuvuvor()) {
        if (resource == kBossZuvuvorSummon) summon->skillUnlock = {true, false, false};
        summon->setIsForcedTamedMonster(true);
        summon->setDieAfterFewSec(kBossZuvuvorSummonSeconds);
        // A zuvuvor's summons are kept in their own list and not in the team, which is the list
        // the reuse search reads.
        summons.pushBack(summon);
    } else {
        // `myTeam` holds this reference until it is cleared; a list member, not a request hold.
        summon->retain();
        myTeam->push_back(summon);
    }
    return summon;
}

Character* Boss::summonEntry(int resource, const platform::Vec2& at) {
    return bringInSummon(createSummonMonster(resource, false), at);
}

// Number 12 with the suffix hit gives sound/character/b12_hit.mp3.
std::vector<std::string> Boss::soundsOf(int number, const std::vector<std::string>& suffixes) const {
    std::vector<std::string> paths;
    paths.reserve(suffixes.size());
    for (const std::string& suffix : suffixes)
        paths.push_back(ZubUtils::format("sound/character/b%d_%s.mp3", number, suffix.c_str()));
    return paths;
}

void Boss::preloadSounds() const { skill_steps::preloadSounds(soundFiles()); }

void Boss::unloadSounds() const { skill_steps::unloadSounds(soundFiles()); }

void Boss::bossAreaHit(int n, bool effects) {
    Team struck = getSkillRangeInEnemy(n);
    const Team others = getSkillRangeInAnother(n);
    // Both groups are merged before any damage is dealt, so a death during the loop does not
    // change who is struck.
    for (Character* other : others) struck.pushBack(other);
    for (Character* x : struck) {
        skill_steps::damage(*this, n, x);
        if (effects) skill_steps::effect(*this, n, x);
    }
}

void Boss::markerAtBoss(int n) { skill_steps::circleMarker(*this, n, getPosition(), SKILLRANGE_ATTACK); }

// Returns null when nobody is in reach, after putting the boss in its idle state, so callers must
// stop the skill then.
Character* Boss::faceRandomEnemyInReach(int n) {
    const Team near = skill_steps::enemiesInReach(*this, n);
    if (near.empty()) {
        idle(true);
        return nullptr;
    }
    // The empty case has to be dealt with first: the roll's upper bound would be -1. With four
    // enemies the roll runs from 0 to 3.
    Character* target = near.at(static_cast<std::size_t>(wholeRoll(0, static_cast<int>(near.size()) - 1)));
    actionTarget = target;
    changeDirection(getPosition(), target->getPosition());
    return target;
}

ActiveSkill* Boss::statusMark(int n, Character* x, float height, const std::string& animation) {
    if (x == nullptr) return nullptr;
    ActiveSkill* node = getActiveSkill(n);
    if (node == nullptr) return nullptr;
    node->setVisible(true);
    node->setFollowTarget(x, 5);
    node->setFollowAddPosition(platform::Vec2(0.0f, height));
    const InfoSkill* skill = info != nullptr ? info->getInfoSkill(n) : nullptr;
    // The effect and its duration both come from entry 1 of the same skill, so the mark is tied to
    // the effect it shows. Without a skill record the effect is 0.
    node->followEffect = static_cast<E_CHARACTER_EFFECT>(skill != nullptr ? skill->getEffectType(1) : 0);
    node->lifeTime = info != nullptr ? info->getSkillEffectTime(n, 1) : 0.0f;
    if (!node->play(animation, true)) return nullptr;
    return node;
}
