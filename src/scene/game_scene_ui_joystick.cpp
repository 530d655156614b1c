/*
 * Builds the HUD's joystick and turns its drags into movement. initJoystick places a scaled pad
 * sprite and a fixed joystick whose reports go to joystickCallback. While the stick is dragged,
 * the callback moves the leader first and the field after; in other states it returns a walking
 * leader to idle.
 */
#include "battle/character.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "toolkit/zub_joystick.h"

namespace {

constexpr float kPadBaseScale = 0.7f;
const platform::Vec2 kPadRest(110.0f, 550.0f);

}  // namespace

void GameSceneUI::initJoystick() {
    platform::Sprite* padBase = platform::Sprite::createWithSpriteFrameName("controlpad_bg.png");
    if (padBase == nullptr) padBase = platform::Sprite::create();
    padBase->setPosition(platform::Vec2::ZERO);
    padBase->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    padBase->setScale(kPadBaseScale);
    addChild(padBase, 0);

    joystick = ZubNode::ZubJoystick::create("controlpad_1.png", "controlpad_2.png");
    if (joystick == nullptr) return;
    joystick->setPosition(platform::Vec2::ZERO);
    joystick->setJoystickPosition(kPadRest);
    joystick->setTouchType(ZubNode::ZubJoystick::TYPE_FIXED);
    joystick->callback = [this](ZubNode::ZubJoystick::STATE state, float dt, float angle, float strength) {
        joystickCallback(state, dt, angle, strength);
    };
    joystick->setOpacity(0);
    addChild(joystick, 0);
    const platform::Rect box = joystick->getBoundingBox();
    // The pad can be centred only now, once the joystick is placed and its box is known: an origin
    // of (60, 500) and a size of 100 by 100 give (110, 550).
    padBase->setPosition(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2);
}

void GameSceneUI::joystickCallback(int state, float dt, float angle, float) {
    GameScene* scene = GameScene::getInstance();
    // Input is dropped while the scene reports a move in progress, and the option panel then stays
    // as it is.
    if (scene == nullptr || scene->getMoveProcessing()) return;
    Character* leader = scene->getLeaderCharacter();
    if (state == ZubNode::ZubJoystick::STATE_DRAGGED) {
        // The drag's strength is not read: the leader always walks at full speed.
        scene->setCameraAccelerate(false);
        if (leader != nullptr) leader->move(dt, angle, 1.0f, CharacterNode::STATE_FOLLOW);
        scene->moveField(dt);
    } else if (leader != nullptr && leader->getState() == CharacterNode::STATE_FOLLOW) {
        leader->changeAnimation(CharacterNode::STATE_IDLE, false);
    }
    closeTopOptionPanel();
}
