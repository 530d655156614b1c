/*
 * Puts a bobbing finger on a speech box: add creates it hidden as a child of the box, and show and
 * hide then work on the pointer that add returned.
 */
#include "scene/town/npc_pointer.h"

#include "platform/actions/move_actions.h"
#include "platform/actions/repeat.h"
#include "platform/actions/sequence.h"
#include "platform/scene/sprite.h"

namespace {

constexpr float kNpcPointerTop = 80.0f;
constexpr float kNpcPointerBottom = 60.0f;
constexpr int kNpcPointerZ = 255;

}  // namespace

namespace npc_pointer {

platform::Sprite* add(platform::Node* talkBox) {
    if (talkBox == nullptr) return nullptr;
    platform::Sprite* pointer = platform::Sprite::create("res/ui/town/finger.png");
    // A blank sprite stands in for a missing picture, so callers still get a node to show and
    // hide.
    if (pointer == nullptr) pointer = platform::Sprite::create();
    pointer->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    pointer->setPosition(talkBox->getContentSize().width * 0.5f, kNpcPointerTop);
    pointer->setScale(1.8f);
    pointer->setVisible(false);
    talkBox->addChild(pointer, kNpcPointerZ);
    return pointer;
}

void show(platform::Sprite* pointer) {
    if (pointer == nullptr || pointer->isVisible()) return;
    // hide leaves the bobbing action in place, so it is cleared here; otherwise a second loop
    // would pull at the same sprite.
    pointer->stopAllActions();
    const float x = pointer->getPositionX();
    pointer->setPositionY(kNpcPointerTop);
    pointer->setVisible(true);
    // One bob takes 0.75 seconds: a quick drop, then a slower rise.
    pointer->runAction(platform::RepeatForever::create(
        platform::Sequence::create(platform::MoveTo::create(0.25f, platform::Vec2(x, kNpcPointerBottom)),
                                   platform::MoveTo::create(0.5f, platform::Vec2(x, kNpcPointerTop)))));
}

void hide(platform::Sprite* pointer) {
    if (pointer != nullptr) pointer->setVisible(false);
}

}  // namespace npc_pointer
