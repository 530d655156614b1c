/*
 * Puts the player into one of two content runs and has the battle build and print both sides.
 * chooseStage stores the stage and checks it against the tables; show calls it first, then writes
 * the dungeon index, position and field type, and only after that creates the teams.
 */
#include "content_run_step.h"

#include "battle/battle.h"
#include "battle_field_step.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/game_manager.h"
#include "scene/game_scene.h"
#include "state/user_info.h"

namespace {

constexpr int kTribeTowerCode = 1122;
constexpr int kTribeTowerFieldType = 117;
constexpr int kCreatureDungeonCode = 1120;
constexpr int kCreatureDungeonFieldType = 22;
constexpr int kCreatureDungeonStage = 24;

}  // namespace

bool ContentRunStep::isKnown(const std::string& name) { return name == "tribe-tower" || name == "creature-dungeon"; }

// The selection is written before the tables are asked, so a known name changes it even when the
// result is false. An unknown name changes nothing.
bool ContentRunStep::chooseStage(const std::string& name) {
    UserInfo& user = UserInfo::getInstance();
    if (name == "tribe-tower") {
        user.setSelectedTribeTower(1);
        user.setTribeTowerDay(7);
        user.setTribeTowerFloor(3);
        return user.GetCurrentTribeTower() != nullptr;
    }
    if (name != "creature-dungeon") return false;
    user.setZuvuvorStage(kCreatureDungeonStage);
    return GameManager::getInstance().dungeons().GetInfoDungeonZuvuvor(
               UserInfo::getZuvuvorChapter(kCreatureDungeonStage), UserInfo::getZuvuvorFloor(kCreatureDungeonStage)) !=
           nullptr;
}

bool ContentRunStep::show(const std::string& name) {
    GameScene* scene = GameScene::getInstance();
    Battle* battle = Battle::getInstance();
    // The order matters: chooseStage comes last, so the player's selection is untouched when the
    // scene or battle is missing or the name is unknown.
    if (scene == nullptr || battle == nullptr || !isKnown(name) || !chooseStage(name)) return false;
    const bool tower = name == "tribe-tower";
    const int code = tower ? kTribeTowerCode : kCreatureDungeonCode;
    GameScene::writeDungeonIndex(0);
    GameScene::writePosition(code, code);
    // The battle takes the content's slot type from the position; an override set here would
    // outlive the run and leave every later field's team empty.
    scene->setCurrentFieldType(tower ? kTribeTowerFieldType : kCreatureDungeonFieldType);
    battle->createMyTeam();
    battle->createEnemyTeam();
    BattleFieldStep::printSides();
    return true;
}
