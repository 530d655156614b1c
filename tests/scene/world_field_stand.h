#pragma once
#include "data/game_manager.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "scene/game_scene.h"
#include "state/user_info.h"

namespace scene_test {

// The player stands on a world tile of that field type at (3, 4), as the main scene has it after a move.
inline void standOnWorldField(int fieldType) {
    auto* field = new InfoWorldMap();
    field->setX(3);
    field->setY(4);
    field->setFieldType(fieldType);
    field->setState(1);
    field->setLevel(1);
    GameManager::getInstance().world().worldMap.adopt(WorldTables::positionKey(3, 4), field);
    UserInfo& info = UserInfo::getInstance();
    info.fieldDungeonIdx = 0;
    info.fieldX = 3;
    info.fieldY = 4;
    GameScene::getInstance()->setCurrentWorldMapData();
}

}  // namespace scene_test
