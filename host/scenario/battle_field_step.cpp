#include "battle_field_step.h"

#include <vector>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/characters/info_character.h"
#include "data/game_manager.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "platform/core/log.h"
#include "platform/runtime/director.h"
#include "scene/game_scene.h"
#include "state/user_info.h"
#include "toolkit/zub_utils.h"

namespace {

// The world battle field west of the first town, where the first main quest is fought.
constexpr int kBattleFieldX = 3;
constexpr int kBattleFieldY = 7;
constexpr int kFacingLeft = 1;

void printSide(const char* side, const std::vector<Character*>& members) {
    for (const Character* member : members) {
        const InfoCharacter* record = member->getInfo();
        const Character* target = member->getTarget();
        const std::string aim = target != nullptr ? ZubUtils::format(", aiming at slot %d", target->getEquip()) : "";
        platform::Log::info(ZubUtils::format("battle: %s %d slot %d state %d at (%.1f, %.1f) HP %lld/%lld%s", side,
                                             record != nullptr ? record->getIdx() : 0, member->getEquip(),
                                             member->getState(),
                                             member->getPositionX(), member->getPositionY(),
                                             static_cast<long long>(member->currentHP),
                                             static_cast<long long>(member->maxHP), aim.c_str()));
    }
}

}  // namespace

bool BattleFieldStep::show() {
    GameScene* scene = GameScene::getInstance();
    Battle* battle = Battle::getInstance();
    const InfoWorldMap* field = GameManager::getInstance().world().GetWorldMapInfo(kBattleFieldX, kBattleFieldY);
    if (scene == nullptr || battle == nullptr || field == nullptr) return false;
    // The world map's own fields lie outside every dungeon, the start map's included.
    UserInfo& user = UserInfo::getInstance();
    GameScene::writeDungeonIndex(0);
    GameScene::writePosition(kBattleFieldX, kBattleFieldY);
    user.setLocalMoveDirection(kFacingLeft);
    // A content run before set the battle's slot type to its own deck's: the world field's team
    // comes from the field's.
    battle->clearSlotType();
    // The first drawing builds the team, as the first data sequence's drawing does.
    scene->setChangeCharacter(true);
    scene->drawMap();
    printSides();
    return true;
}

void BattleFieldStep::printSides() {
    Battle* battle = Battle::getInstance();
    if (battle == nullptr) return;
    printSide("hero", battle->getMyTeam());
    printSide("enemy", battle->enemyTeamList());
    platform::Log::info(ZubUtils::format("battle: main quest %d; state %d, %d enemies up, time scale %.1f",
                                         UserInfo::getInstance().mainQuestIdx, battle->getBattleState(),
                                         battle->getEnemyTeamAvailableCount(),
                                         platform::Director::getInstance()->getScheduler()->getTimeScale()));
}

bool BattleFieldStep::wipeTeam() {
    Battle* battle = Battle::getInstance();
    if (battle == nullptr) return false;
    Character* killer = nullptr;
    for (Character* enemy : battle->enemyTeamList()) {
        if (enemy->getState() != CharacterNode::STATE_DIE) {
            killer = enemy;
            break;
        }
    }
    // A copy: a death may change the team.
    const std::vector<Character*> team = battle->getMyTeam();
    bool felled = false;
    for (Character* hero : team) {
        if (hero->getState() == CharacterNode::STATE_DIE || hero->getState() == CharacterNode::STATE_RESPAWN) continue;
        hero->setCurrentHP(0);
        hero->die(killer);
        felled = true;
    }
    return felled;
}
