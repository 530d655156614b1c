/*
 * Walks the enemy team and has a living boss 30004 hand back its heroes; other enemies are passed
 * over.
 */
#include "battle/battle.h"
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
        // The cast guards against an actor that carries the boss's number but is built as another
        // class.
        if (auto* holder = dynamic_cast<Boss_30004*>(enemy)) holder->backToMyTeamAll();
    }
}

}  // namespace

void Battle::backToMyTeam() { labReturnHeldHeroes(enemyTeam); }
