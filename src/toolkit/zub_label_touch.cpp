/*
 * Turns taps on the link letters of a label into callbacks. setTouchEnabled registers a listener
 * whose events come to the handlers here: the touch-down finds the link group under the finger and
 * keeps it in touchedLink, a move beyond touchSlop drops it, and the release runs the group's
 * callback if the finger is still on one of its letters. The indices in linkLetters must match the
 * text on display, since getLetter looks the sprites up by them.
 */
#include <cmath>

#include "platform/input/event_dispatcher.h"
#include "platform/input/event_listener_touch.h"
#include "platform/input/touch.h"
#include "platform/scene/sprite.h"
#include "toolkit/zub_label.h"

namespace ZubNode {

using platform::Event;
using platform::Touch;

void ZubLabel::setTouchEnabled(bool enable, bool swallow) {
    if (!enable) {
        if (touchListener) {
            getEventDispatcher()->removeEventListener(touchListener);
            touchListener->release();
            touchListener = nullptr;
        }
        return;
    }
    // A listener already in place is kept; only its swallow setting is changed.
    if (touchListener) {
        if (touchListener->isSwallowTouches() != swallow) touchListener->setSwallowTouches(swallow);
        return;
    }
    auto* listener = platform::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    listener->setSwallowTouches(swallow);
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    // Held here too, so that a dispatcher reset cannot leave this pointing at a freed listener.
    listener->retain();
    touchListener = listener;
}

bool ZubLabel::onTouchBegan(Touch* touch, Event*) {
    if (!isVisibleInTree()) return false;
    touchBegin = convertTouchToNodeSpace(touch);
    if (touchAreaNode) {
        // The area node is tested in its own space, so its content rectangle starts at zero
        // wherever the node stands.
        const platform::Rect area(platform::Vec2::ZERO, touchAreaNode->getContentSize());
        if (!area.containsPoint(touchAreaNode->convertTouchToNodeSpace(touch))) return false;
    }
    touchedLink = -1;
    for (int group = 0; group < kLinkGroups; ++group) {
        for (int index : linkLetters[group]) {
            platform::Sprite* letter = getLetter(index);
            if (letter && letter->getBoundingBox().containsPoint(touchBegin)) {
                touchedLink = group;
                return true;
            }
        }
    }
    return false;
}

void ZubLabel::onTouchMoved(Touch* touch, Event*) {
    touchMove = convertTouchToNodeSpace(touch);
    if (touchedLink < 0) return;
    // Moving too far on either axis gives up the link for the rest of the touch, even when the
    // finger comes back.
    if (std::fabs(touchMove.x - touchBegin.x) > touchSlop ||
        std::fabs(touchMove.y - touchBegin.y) > touchSlop) {
        touchedLink = -1;
    }
}

void ZubLabel::onTouchEnded(Touch* touch, Event*) {
    if (touchedLink < 0 || touchedLink >= kLinkGroups) return;
    const platform::Vec2 end = convertTouchToNodeSpace(touch);
    // A callback may set a new text (and new groups) or remove the label.
    retain();
    const std::vector<int> letters = linkLetters[touchedLink];
    const LinkCallback callback = linkCallbacks[touchedLink];
    for (int index : letters) {
        // Looked up anew on each turn, since a callback may have changed the letters.
        platform::Sprite* letter = getLetter(index);
        if (letter && callback && letter->getBoundingBox().containsPoint(end)) callback(this);
    }
    release();
}

void ZubLabel::onTouchCancelled(Touch*, Event*) {}

}  // namespace ZubNode
