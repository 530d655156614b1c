/*
 * Builds a scene as a node of the window's size, returned autoreleased, or deleted and given as
 * null when its base node fails to initialise.
 */
#include "platform/scene/scene.h"

#include "platform/runtime/director.h"

namespace platform {

Scene* Scene::create() {
    auto* scene = new Scene;
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool Scene::init() {
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

}  // namespace platform
