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
constexpr int kTribeTowerSlots = 30;
constexpr int kCreatureDungeonCode = 1120;
constexpr int kCreatureDungeonFieldType = 22;
constexpr int kCreatureDungeonSlots = 28;
constexpr int kCreatureDungeonStage = 24;

}  // namespace

bool ContentRunStep::isKnown(const std::string& name) { return name == "tribe-tower" || name == "creature-dungeon"; }

bool ContentRunStep::show(const std::string& name) {
    GameScene* scene = GameScene::getInstance();
    Battle* battle = Battle::getInstance();
    if (scene == nullptr || battle == nullptr || !isKnown(name)) return false;
    UserInfo& user = UserInfo::getInstance();
    const DungeonTables& dungeons = GameManager::getInstance().dungeons();
    const bool tower = name == "tribe-tower";
    if (tower) {
        user.setSelectedTribeTower(1);
        user.setTribeTowerDay(1);
        user.setTribeTowerFloor(3);
        if (user.GetCurrentTribeTower() == nullptr) return false;
    } else {
        user.setZuvuvorStage(kCreatureDungeonStage);
        if (dungeons.GetInfoDungeonZuvuvor(UserInfo::getZuvuvorChapter(kCreatureDungeonStage),
                                           UserInfo::getZuvuvorFloor(kCreatureDungeonStage)) == nullptr)
            return false;
    }
    const int code = tower ? kTribeTowerCode : kCreatureDungeonCode;
    GameScene::writeDungeonIndex(0);
    GameScene::writePosition(code, code);
    scene->setCurrentFieldType(tower ? kTribeTowerFieldType : kCreatureDungeonFieldType);
    battle->setSlotType(tower ? kTribeTowerSlots : kCreatureDungeonSlots);
    battle->createMyTeam();
    battle->createEnemyTeam();
    BattleFieldStep::printSides();
    return true;
}
