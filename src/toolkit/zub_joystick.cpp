/*
 * Turns a finger's position into an angle and a strength and reports them through `callback`. A
 * touch takes the state from idle to touched, and to dragged once it is far enough from the base.
 * onTouchMoved() only stores the values; update(), scheduled by create(), sends them each frame
 * while the state is dragged. Release sends one last report, and settle() then hides the parts or
 * puts them back at rest.
 */
#include "toolkit/zub_joystick.h"

#include <algorithm>

#include "platform/input/event_dispatcher.h"
#include "platform/input/event_listener_touch.h"
#include "platform/input/touch.h"
#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "toolkit/zub_utils.h"

namespace ZubNode {

using platform::Vec2;

namespace {

constexpr float kPartScale = 0.6f;
constexpr std::uint8_t kPartOpacity = 100;

platform::Sprite* joystickPart(const std::string& frame) {
    platform::Sprite* sprite = platform::Sprite::createWithSpriteFrameName(frame);
    if (sprite == nullptr) sprite = platform::Sprite::create();
    sprite->setPosition(Vec2::ZERO);
    sprite->setVisible(false);
    sprite->setScale(kPartScale);
    sprite->setOpacity(kPartOpacity);
    return sprite;
}

}  // namespace

ZubJoystick* ZubJoystick::create(const std::string& baseFrame, const std::string& thumbFrame) {
    auto* joystick = new ZubJoystick;
    if (!joystick->init(baseFrame, thumbFrame)) {
        delete joystick;
        return nullptr;
    }
    joystick->autorelease();
    joystick->scheduleUpdate();
    return joystick;
}

ZubJoystick::~ZubJoystick() {
    // Still null when init() failed before making the listener.
    if (touchListener) touchListener->release();
}

bool ZubJoystick::init(const std::string& baseFrame, const std::string& thumbFrame) {
    if (!Node::init()) return false;
    touchRect = platform::Rect(Vec2::ZERO, platform::Director::getInstance()->getVisibleSize());

    touchListener = platform::EventListenerTouchOneByOne::create();
    // The joystick's own listener, released with it; not a request hold.
    touchListener->retain();
    touchListener->setSwallowTouches(false);
    touchListener->onTouchBegan = [this](platform::Touch* touch, platform::Event* event) {
        return onTouchBegan(touch, event);
    };
    touchListener->onTouchMoved = [this](platform::Touch* touch, platform::Event* event) { onTouchMoved(touch, event); };
    touchListener->onTouchEnded = [this](platform::Touch* touch, platform::Event* event) { onTouchEnded(touch, event); };
    touchListener->onTouchCancelled = [this](platform::Touch* touch, platform::Event* event) {
        onTouchCancelled(touch, event);
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener, this);

    // A hidden sprite that mirrors `touchRect`; setTouchRect() changes both together. Its
    // bottom-left anchor lets the rectangle's origin serve as its position.
    touchArea = platform::Scale9Sprite::create("zub/white_pixel.png");
    if (touchArea == nullptr) touchArea = platform::Scale9Sprite::create();
    touchArea->setContentSize(touchRect.size);
    touchArea->setPosition(touchRect.origin);
    touchArea->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    touchArea->setColor(platform::Color3B::RED);
    touchArea->setOpacity(kPartOpacity);
    touchArea->setVisible(false);
    addChild(touchArea);

    base = joystickPart(baseFrame);
    addChild(base);
    thumb = joystickPart(thumbFrame);
    addChild(thumb);
    return true;
}

bool ZubJoystick::onTouchBegan(platform::Touch* touch, platform::Event*) {
    // Once a drag runs, another touch cannot move the base.
    if (state == STATE_DRAGGED || !isVisibleInTree()) return false;
    const Vec2 point = convertTouchToNodeSpace(touch);
    if (!touchRect.containsPoint(point)) return false;
    state = STATE_TOUCHED;
    touchStart = point;
    // The base jumps to the finger for a fixed stick too; settle() takes it back to `restPosition`
    // afterwards.
    base->setPosition(point);
    base->setVisible(true);
    thumb->setPosition(point);
    thumb->setVisible(true);
    return true;
}

void ZubJoystick::onTouchMoved(platform::Touch* touch, platform::Event*) {
    // After hideJoystick() the finger may still be down; its further moves are ignored here.
    if (state == STATE_IDLE) return;
    touchPosition = convertTouchToNodeSpace(touch);
    const Vec2 centre = base->getPosition();
    const float distance = centre.distance(touchPosition);
    // Nothing in this method goes back to touched, so a finger that returns close to the base
    // keeps the drag and just reports a low strength.
    if (distance > kDragStart) state = STATE_DRAGGED;
    angle = ZubUtils::getRotate(centre, touchPosition, true);
    const float radius = base->getBoundingBox().size.width / 2.0f;
    // A base without an image has no radius: the thumb stays on it and the stick reports no pull.
    const float reach = std::min(distance, radius);
    // With a base 100 wide the radius is 50: a finger 20 away gives strength 0.4, and one 80 away
    // is held to a reach of 50 and gives 1.
    strength = radius > 0.0f ? reach / radius : 0.0f;
    thumb->setPosition(ZubUtils::getPosition(centre, angle, reach, true));
}

void ZubJoystick::onTouchCancelled(platform::Touch* touch, platform::Event* event) {
    // A cancelled touch must also send the release report, or the receiver would keep acting on
    // the last drag.
    onTouchEnded(touch, event);
}

void ZubJoystick::onTouchEnded(platform::Touch*, platform::Event*) {
    state = STATE_RELEASED;
    // The state is still released while the callback runs, so getState() agrees with the report.
    // The zeros go only to the callback; getAngle() and getStrength() keep their last values.
    if (callback) callback(STATE_RELEASED, 0.0f, 0.0f, 0.0f);
    state = STATE_IDLE;
    settle();
}

void ZubJoystick::update(float dt) {
    // Reports every frame rather than on each move, so a finger held still keeps steering.
    if (state == STATE_DRAGGED && callback) callback(STATE_DRAGGED, dt, angle, strength);
}

void ZubJoystick::setJoystickPosition(const Vec2& point) {
    // Kept apart from the base's own position, which each touch overwrites.
    restPosition = point;
    base->setPosition(point);
    thumb->setPosition(point);
}

void ZubJoystick::setTouchType(TYPE kind) {
    type = kind;
    // A switch to floating hides nothing here; the parts disappear at the next settle().
    if (type == TYPE_FIXED) {
        base->setVisible(true);
        thumb->setVisible(true);
    }
}

void ZubJoystick::setTouchRect(const platform::Rect& rect) {
    touchRect = rect;
    touchArea->setContentSize(rect.size);
    touchArea->setPosition(rect.origin);
}

void ZubJoystick::hideJoystick() {
    state = STATE_IDLE;
    settle();
}

void ZubJoystick::settle() {
    const bool fixed = type == TYPE_FIXED;
    base->setVisible(fixed);
    thumb->setVisible(fixed);
    // A floating stick needs no position, since onTouchBegan() places both parts before showing
    // them.
    if (fixed) {
        base->setPosition(restPosition);
        thumb->setPosition(restPosition);
    }
}

}  // namespace ZubNode
