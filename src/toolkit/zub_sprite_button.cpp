/*
 * Turns single touches into press, click and long-click callbacks for a button that may sit inside
 * a scroll view. A touch is claimed only if it lands on a visible, enabled button; the press then
 * lasts until the finger leaves the button, drags too far in a scroll view, or lifts. The handlers
 * share the pressed flag, which decides whether a release can click, and the long-click flag,
 * which suppresses that click. Callbacks may remove the button, so the handlers keep it alive
 * while they still need its members.
 */
#include "toolkit/zub_sprite_button.h"

#include <cmath>

#include "platform/actions/actions.h"
#include "platform/input/event_dispatcher.h"
#include "platform/input/event_listener_touch.h"
#include "platform/input/touch.h"
#include "platform/ui/scroll_view.h"

namespace ZubNode {

using platform::Event;
using platform::Touch;

ZubSpriteButton::~ZubSpriteButton() {
    if (touchListener) {
        // The listener's lambdas capture this object, so it must be out of the dispatcher before
        // the button is gone.
        getEventDispatcher()->removeEventListener(touchListener);
        touchListener->release();
    }
}

bool ZubSpriteButton::initWithSprite(bool scale9, platform::ScrollView* view, const std::string& normal,
                                     const std::string& selected, const std::string& disabled,
                                     const Listener& callback) {
    if (!ZubButtonItem::initWithSprite(scale9, normal, selected, disabled, callback)) return false;
    scrollView = view;
    // Touches are swallowed only without a scroll view; otherwise the view has to receive them
    // too, or a drag that starts on the button could not scroll it.
    setTouchEnabled(true, view == nullptr);
    // A separate node carries the long-click countdown, so stopping its actions leaves animations
    // on the button itself alone.
    timerNode = platform::Node::create();
    addChild(timerNode);
    return true;
}

void ZubSpriteButton::setTouchEnabled(bool enabled, bool swallow) {
    // Any existing listener goes first, so repeated calls never leave two of them reporting the
    // same touch.
    if (touchListener) {
        getEventDispatcher()->removeEventListener(touchListener);
        touchListener->release();
        touchListener = nullptr;
    }
    if (!enabled) return;
    auto* listener = platform::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [this](Touch* t, Event* event) { return onTouchBegan(t, event); };
    listener->onTouchMoved = [this](Touch* t, Event* event) { onTouchMoved(t, event); };
    listener->onTouchEnded = [this](Touch* t, Event* event) { onTouchEnded(t, event); };
    listener->onTouchCancelled = [this](Touch* t, Event* event) { onTouchCancelled(t, event); };
    listener->setSwallowTouches(swallow);
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    // Held here too, so that a dispatcher reset cannot leave this pointing at a freed listener.
    listener->retain();
    touchListener = listener;
}

void ZubSpriteButton::setScrollView(platform::ScrollView* view) {
    scrollView = view;
    // The swallow setting is fixed when the listener is made, so a new view calls for a new
    // listener. Touch is on afterwards, whatever it was before.
    setTouchEnabled(true, view == nullptr);
}

bool ZubSpriteButton::isItemForTouch(Touch* t) const {
    if (!isVisible() || !isEnabled() || !getParent()) return false;
    // The bounding box is in the parent's coordinates, hence the conversion through the parent; a
    // button without one cannot be hit.
    return getBoundingBox().containsPoint(getParent()->convertTouchToNodeSpace(t));
}

bool ZubSpriteButton::isScrollForTouch(Touch* t) const {
    if (!scrollView) return false;
    const platform::Rect visible(platform::Vec2::ZERO, scrollView->getViewSize());
    return visible.containsPoint(scrollView->convertTouchToNodeSpace(t));
}

bool ZubSpriteButton::mayClaim(Touch* t) const {
    // isItemForTouch looks only at the button's own visibility, so hidden ancestors are ruled out
    // separately.
    if (!isVisibleInTree() || !isEnabled() || !isItemForTouch(t)) return false;
    // A button scrolled under the view's edge cannot be pressed there.
    return !scrollView || isScrollForTouch(t);
}

void ZubSpriteButton::beginPress(Touch* t) {
    longClicked = false;
    touch = t;
    // The starting point is kept apart because touchLocation is overwritten on each move, and the
    // drag distance is measured from the start.
    touchLocation = touchBeganLocation = t->getLocation();
    pressed = true;
    selected();
}

void ZubSpriteButton::notify(const Listener& listener) {
    if (!listener) return;
    // Held through the call, which may remove it, and let go before returning; no request holds it.
    retain();
    // Calling a copy keeps the function intact if the callback replaces or clears the very
    // listener being run.
    const Listener call = listener;
    call(this);
    release();
}

bool ZubSpriteButton::onTouchBegan(Touch* t, Event*) {
    // Returning false leaves the touch unclaimed, so none of its later moves or its end arrive
    // here.
    if (!mayClaim(t)) return false;
    beginPress(t);
    if (longClickListener && timerNode) {
        timerNode->stopAllActions();
        auto* fire = platform::CallFunc::create([this] {
            // Set before the callback runs, so that a release after it ends the press without a
            // click as well.
            longClicked = true;
            notify(longClickListener);
        });
        timerNode->runAction(platform::Sequence::create(platform::DelayTime::create(kLongClickDelay), fire));
    }
    notify(touchBeganListener);
    return true;
}

void ZubSpriteButton::onTouchMoved(Touch* t, Event*) {
    // Held through the call, which may remove it, and let go before returning; no request holds it.
    retain();
    touch = t;
    touchLocation = t->getLocation();
    notify(touchMovedListener);
    if (pressed) {
        // Each axis is compared on its own: with a touchDistance of 10, a move of 8 by 8 keeps the
        // press, while 11 along one axis gives it up to scrolling.
        if (scrollView && (std::fabs(touchBeganLocation.x - touchLocation.x) > touchDistance ||
                           std::fabs(touchBeganLocation.y - touchLocation.y) > touchDistance)) {
            pressed = false;
            unselected();
        }
        if (!isItemForTouch(t)) {
            // Only beginPress sets the flag again, so sliding back onto the button does not
            // restore the press. The moved and ended callbacks still arrive for the rest of the
            // touch.
            pressed = false;
            unselected();
        } else {
            notify(pressMovedListener);
        }
    }
    release();
}

void ZubSpriteButton::onTouchEnded(Touch* t, Event*) { endPress(t, true); }

void ZubSpriteButton::onTouchCancelled(Touch* t, Event*) { endPress(t, false); }

void ZubSpriteButton::endPress(Touch* t, bool click) {
    // Held through the call, which may remove it, and let go before returning; no request holds it.
    retain();
    touchLocation = t->getLocation();
    // Sent for cancelled touches too, and whether or not the press still holds.
    notify(touchEndedListener);
    if (pressed) {
        pressed = false;
        unselected();
        // Visibility and enabling are read again here because the callbacks above may have hidden
        // or disabled the button.
        if (click && isVisible() && isEnabled() && !longClicked) notify(clickListener);
    }
    release();
}

}  // namespace ZubNode
