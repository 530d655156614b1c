#pragma once
#include "platform/runtime/director.h"
#include "scene/game_scene.h"

namespace support {

// The main scene in place of the running one, entered by one frame of no time.
inline GameScene* enterMainScene() {
    auto* director = platform::Director::getInstance();
    director->replaceScene(GameScene::createScene());
    director->step(0.0f);
    return GameScene::getInstance();
}

}  // namespace support
