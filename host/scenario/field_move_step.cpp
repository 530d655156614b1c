/*
 * Starts a field move on the main scene, either one step in a direction or a jump to given
 * coordinates. Both ask getFieldMove first and call fieldMove only when its answer allows it.
 */
#include "field_move_step.h"

#include "platform/core/log.h"
#include "scene/game_scene.h"
#include "state/user_info.h"
#include "toolkit/zub_utils.h"

namespace {

// A quest shortcut's jump to a distant world field.
constexpr int kJumpDirection = 4;

}  // namespace

int FieldMoveStep::move(int direction) {
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return -1;
    // Any answer but 0 goes back to the caller unchanged, and the scene is left where it is.
    const int refused = scene->getFieldMove(direction);
    if (refused != 0) return refused;
    const UserInfo& user = UserInfo::getInstance();
    // Logged before the move starts, so the coordinates are those of the field being left.
    platform::Log::info(ZubUtils::format("field move: from (%d, %d) in direction %d", user.fieldX, user.fieldY,
                                         direction));
    scene->fieldMove(direction);
    return 0;
}

// Only answer 2 refuses a jump. Answer 1, a field not cleared, stops move() but lets the jump go
// ahead.
int FieldMoveStep::jump(int x, int y) {
    GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return -1;
    // No field there, or the closed event field.
    if (scene->getFieldMove(x, y) == 2) return 2;
    platform::Log::info(ZubUtils::format("field move: jump to (%d, %d)", x, y));
    scene->fieldMove(x, y, kJumpDirection, {});
    return 0;
}
