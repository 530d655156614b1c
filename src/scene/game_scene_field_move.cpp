#include <cstdint>
#include <limits>

#include "data/game_manager.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "scene/game_scene.h"
#include "state/user_info.h"

namespace {

constexpr int kFieldMoveTownType = 2;

}  // namespace

InfoWorldMap* GameScene::getFindNearTown() const {
    const UserInfo& user = UserInfo::getInstance();
    InfoWorldMap* nearest = nullptr;
    std::int64_t best = std::numeric_limits<std::int64_t>::max();
    for (InfoWorldMap* tile : GameManager::getInstance().world().GetWorldMapInfo().records()) {
        if (tile->getFieldType() != kFieldMoveTownType) continue;
        const std::int64_t dx = tile->getX() - user.fieldX;
        const std::int64_t dy = tile->getY() - user.fieldY;
        const std::int64_t distance = dx * dx + dy * dy;
        if (distance < best) {
            best = distance;
            nearest = tile;
        }
    }
    return nearest;
}

void GameScene::fieldMove(int x, int y, int direction, const FieldMoveDone& done) {
    UserInfo& user = UserInfo::getInstance();
    user.prevFieldX = user.fieldX;
    user.prevFieldY = user.fieldY;
    user.fieldX = x;
    user.fieldY = y;
    user.setLocalMoveDirection(direction);
    const InfoWorldMap* tile = GameManager::getInstance().world().GetWorldMapInfo(x, y);
    if (tile != nullptr) setCurrentFieldType(tile->getFieldType());
    if (done) done();
}
