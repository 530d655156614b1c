#include "battle/battle.h"
#include "battle/boss.h"
#include "battle/bosses/boss_30004.h"
#include "battle/character.h"
#include "data/characters/info_character.h"

namespace {

constexpr int kLabReturnBoss = 30004;

bool labReturnAlive(const Character* actor) {
    return actor != nullptr && CharacterNode::isActingState(actor->getState());
}

// Every living lab boss that may hold heroes gives them back.
void labReturnHeldHeroes(const std::vector<Character*>& enemies) {
    const Character::Team bosses = Character::teamOf(&enemies);
    for (Character* enemy : bosses) {
        if (!labReturnAlive(enemy) || enemy->getInfo() == nullptr || enemy->getInfo()->getIdx() != kLabReturnBoss)
            continue;
        if (auto* holder = dynamic_cast<Boss_30004*>(enemy)) holder->backToMyTeamAll();
    }
}

}  // namespace

void Battle::backToMyTeam() { labReturnHeldHeroes(enemyTeam); }

void Battle::sendDungeonContaminatedLab(bool cleared) {
    if (getBattleState() == 2) return;
    setBattleState(2);
    const Character::Team mine = Character::teamOf(&myTeam);
    const Character::Team enemies = Character::teamOf(&enemyTeam);
    for (Character* actor : mine) actor->pauseCharacter();
    for (Character* enemy : enemies) {
        enemy->pauseCharacter();
        enemy->stopAllActions();
        enemy->unscheduleUpdate();
        if (auto* boss = dynamic_cast<Boss*>(enemy)) boss->bossUnschedule();
    }
    if (cleared) return;
    labReturnHeldHeroes(enemyTeam);
    // The returned heroes are among them.
    const Character::Team fallen = Character::teamOf(&myTeam);
    for (Character* actor : fallen) {
        if (labReturnAlive(actor)) actor->die(nullptr);
    }
}
