// The aggro table: the threat each enemy builds up against an actor, whom the actor turns to,
// and who takes the threat on behalf of supporters, hero 160's copies and tamed creatures.
#include <algorithm>
#include <array>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/characters/info_character.h"
#include "data/characters/info_monster.h"
#include "data/game_manager.h"
#include "scene/game_scene.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr int kAggroCopyingHero = 160;
constexpr int kAggroTankerHero = 137;
constexpr int kAggroAbility = 16;
// Monsters that never take aggro.
constexpr std::array<int, 9> kAggroImmuneMonsters = {500, 510, 520, 530, 540, 550, 560, 11474, 11480};

bool aggroActing(const Character* actor) {
    return actor != nullptr && CharacterNode::isActingState(actor->getState());
}

// The index list applies only to records of type MONSTER, so another type sharing one of these
// indexes can still hold aggro.
bool aggroNeverHeld(const InfoCharacter* record) {
    if (Character::isObjectKind(record)) return true;
    return record->getType() == E_CHARACTER_TYPE::MONSTER &&
           std::find(kAggroImmuneMonsters.begin(), kAggroImmuneMonsters.end(), record->getIdx()) !=
               kAggroImmuneMonsters.end();
}

}  // namespace

// The forced flag answers first, whatever record is passed. A null record means this actor's own,
// and without either the answer is no.
bool Character::isTamedMonster(const InfoCharacter* record) const {
    if (isForcedTamedMonster) return true;
    if (record == nullptr) record = info;
    if (record == nullptr) return false;
    const E_CHARACTER_TYPE type = record->getType();
    if (type != E_CHARACTER_TYPE::MONSTER && type != E_CHARACTER_TYPE::BOSS) return false;
    const auto* monster = dynamic_cast<const InfoMonster*>(record);
    return monster != nullptr && monster->getIsZuvuvor();
}

// Looks up the entry and creates it on first use, so even a plain read can grow the table. Only
// current members of the enemy team get a new entry; for others the result is null, though an
// entry made earlier is still found.
InfoAggroData* Character::findAggroDataInfo(Character* enemy) {
    for (InfoAggroData* entry : aggroList) {
        if (entry->getEnemy() == enemy) return entry;
    }
    if (enemy == nullptr || enemyTeam == nullptr ||
        std::find(enemyTeam->begin(), enemyTeam->end(), enemy) == enemyTeam->end())
        return nullptr;
    // -1 means no threat yet. It lies below the zero that getHighAggro starts from, so an
    // untouched enemy is not picked.
    return createAggroDataInfo(enemy, -1.0);
}

// Does not look for an existing entry, so search first, as findAggroDataInfo does, or the enemy
// ends up in the table twice.
InfoAggroData* Character::createAggroDataInfo(Character* enemy, double value) {
    InfoAggroData* entry = InfoAggroData::create(enemy, value);
    aggroList.pushBack(entry);
    return entry;
}

// An enemy without an entry reads as 0, which ranks above the -1 of a known enemy that has done
// nothing.
double Character::getAggroDataInfo(Character* enemy) {
    const InfoAggroData* entry = findAggroDataInfo(enemy);
    return entry != nullptr ? entry->getAggro() : 0.0;
}

double Character::addAggroDataInfo(Character* enemy, double value) {
    InfoAggroData* entry = findAggroDataInfo(enemy);
    if (entry == nullptr) return 0.0;
    // The sum starts from the stored -1, so a first threat of 10 leaves 9.
    entry->setAggro(entry->getAggro() + value);
    return entry->getAggro();
}

// Settles who is blamed first, then scales the amount, records it and finally decides whether to
// switch target. The order matters because the scaling and the comparison must use the final
// attacker, not the supporter, copy or tamed creature that struck.
void Character::addAggro(Character* attacker, double amount, bool taunt) {
    if (attacker != nullptr && attacker->supporter) {
        const GameScene* scene = GameScene::getInstance();
        attacker = scene != nullptr ? scene->getLeaderCharacter() : nullptr;
    }
    if (attacker != nullptr && attacker->isEffectSkill(EFFECT_SUMMON_COPY) &&
        attacker->getName() == ZubUtils::format("%d_summon", kAggroCopyingHero)) {
        const Battle* battle = Battle::getInstance();
        attacker = battle != nullptr ? battle->getMyTeam(kAggroCopyingHero) : nullptr;
    }
    // Catches a missing leader or hero after the redirects above as well as a null argument; the
    // threat is then dropped.
    if (attacker == nullptr || aggroNeverHeld(info)) return;
    if (place == PLACE_MONPARK || !aggroActing(this) || !aggroActing(attacker)) return;
    // Asked of this actor with the attacker's record: a forced flag is this actor's own.
    if (isTamedMonster(attacker->getInfo())) {
        // The attacker's side member that this actor already fears most takes the threat.
        const Team side = teamOf(attacker->myTeam);
        if (side.empty()) return;
        const auto feared = [this](Character* member) {
            const InfoAggroData* entry = findAggroDataInfo(member);
            return entry != nullptr ? entry->getAggro() : 0.0;
        };
        attacker = side.front();
        // Only a strictly higher value replaces the choice, so the earlier member wins a tie: with
        // -1, 30 and 30 the second one is blamed.
        for (Character* member : side) {
            if (feared(member) > feared(attacker)) attacker = member;
        }
    }
    // Keeps the attacker alive through the effect and target calls below.
    const platform::RefPtr<Character> held(attacker);
    if (taunt) addEffectSkill(this, EFFECT_TAUNT, 0.0f, 0.0, false);
    const InfoCharacter* record = attacker->getInfo();
    const bool tanker = record != nullptr && (record->getClassType() == 1 || (record->getType() == E_CHARACTER_TYPE::HERO &&
                                                                              record->getIdx() == kAggroTankerHero));
    const float tankerRate = GameManager::GetSettingValue(E_SETTING::TANKER_AGGRO_INCREMENT);
    // A rate of zero or less is ignored rather than wiping out the threat. The ability then
    // multiplies the result: 100 at a rate of 1.5 and an ability of 1.2 becomes 180.
    if (tanker && tankerRate > 0.0f) amount *= tankerRate;
    amount *= attacker->abilityOf(kAggroAbility, attacker, this);
    if (InfoAggroData* entry = findAggroDataInfo(attacker)) entry->setAggro(entry->getAggro() + amount);
    if (isTarget()) {
        if (target.get() == attacker) return;
        // The current target stays on a tie, so 50 against 50 causes no switch. An actor without a
        // target skips this comparison and turns to the attacker however small the threat is.
        if (getAggroDataInfo(target.get()) >= getAggroDataInfo(attacker)) return;
    }
    // The player's heroes keep the target they chose.
    if (myCharacter && place != PLACE_ARENA) return;
    setTarget(attacker);
    targetPos = attacker->getPosition();
}

// Picks the acting enemy with the highest threat above zero and returns null if there is none. On
// equal threat the nearer one wins: two enemies at 40, at distances 300 and 200, give the second.
Character* Character::getHighAggro() {
    Character* best = nullptr;
    double top = 0.0;
    for (InfoAggroData* entry : aggroList) {
        Character* enemy = entry->getEnemy();
        if (enemy == nullptr) continue;
        if (!aggroActing(enemy)) {
            // An enemy that is out of action loses its threat for good here, so it starts again
            // from -1 if it returns.
            entry->setAggro(-1.0);
            continue;
        }
        if (entry->getAggro() > top) {
            best = enemy;
            top = entry->getAggro();
        } else if (entry->getAggro() == top && best != nullptr &&
                   getDistanceToCharacter(enemy) < getDistanceToCharacter(best)) {
            best = enemy;
        }
    }
    return best;
}

void Character::changeAggro(Character* other) {
    if (myCharacter && place != PLACE_ARENA) return;
    setTarget(other);
    // With a null target the last known position is kept.
    if (other != nullptr) targetPos = other->getPosition();
}

// Keeps the entries and only takes their threat back to the starting value, whereas clearAggro
// drops them and lets findAggroDataInfo build them anew.
void Character::resetAggro() {
    for (InfoAggroData* entry : aggroList) entry->setAggro(-1.0);
}

void Character::clearAggro() {
    if (place == PLACE_DEFENSE) return;
    aggroList.clear();
}

int Character::getAggroCount() {
    int count = 0;
    for (Character* enemy : teamOf(enemyTeam)) {
        if (enemy->isVisible() && enemy->getTarget() == this) ++count;
    }
    return count;
}
