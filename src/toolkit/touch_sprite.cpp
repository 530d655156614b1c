/*
 * Turns touches on a sprite into a pressed look and a click. The create functions all end in
 * finish, which installs the first touch listener; setScrollView replaces that listener on each
 * call. A claimed touch sets pressed_ in onTouchBegan, after which onTouchEnded clicks, or a move
 * or a cancel gives the press up and the rest of that touch is ignored. The look follows through
 * selected and unselected, which become actions only once setActionColor or setActionScale has
 * switched them on.
 */
#include "toolkit/touch_sprite.h"

#include <cmath>

#include "platform/actions/fade_actions.h"
#include "platform/actions/scale_actions.h"
#include "platform/actions/tint_to.h"
#include "platform/input/event_dispatcher.h"
#include "platform/input/event_listener_touch.h"
#include "platform/input/touch.h"
#include "platform/render/sprite_frame_cache.h"
#include "platform/ui/scroll_view.h"

namespace ZubNode {

using platform::Touch;
using platform::Vec2;

// Takes over a sprite fresh from new: a failed init deletes it here, so callers just pass the
// result on. The setScrollView(nullptr) call is what makes the sprite touchable, as it registers
// the first listener.
TouchSprite* TouchSprite::finish(TouchSprite* sprite, bool ok, const ClickListener& listener) {
    if (!ok) {
        delete sprite;
        return nullptr;
    }
    sprite->autorelease();
    sprite->setScrollView(nullptr);
    sprite->clickListener_ = listener;
    return sprite;
}

TouchSprite* TouchSprite::create(const std::string& filename, const ClickListener& listener) {
    auto* sprite = new TouchSprite;
    return finish(sprite, sprite->initWithFile(filename), listener);
}

TouchSprite* TouchSprite::createWithSpriteFrameName(const std::string& name, const ClickListener& listener) {
    return createWithSpriteFrame(platform::SpriteFrameCache::getInstance().getSpriteFrameByName(name),
                                 listener);
}

TouchSprite* TouchSprite::createWithSpriteFrame(platform::SpriteFrame* frame, const ClickListener& listener) {
    // A name the cache does not know arrives here as a null frame and ends as a null sprite.
    if (!frame) return nullptr;
    auto* sprite = new TouchSprite;
    return finish(sprite, sprite->initWithSpriteFrame(frame), listener);
}

TouchSprite::~TouchSprite() {
    if (touchListener_) touchListener_->release();
}

void TouchSprite::setScrollView(platform::ScrollView* view) {
    scrollView_ = view;
    platform::EventDispatcher* dispatcher = getEventDispatcher();
    if (touchListener_) {
        dispatcher->removeEventListener(touchListener_);
        touchListener_->release();
    }
    touchListener_ = platform::EventListenerTouchOneByOne::create();
    // The sprite's own listener, released when replaced or with the sprite; not a request hold.
    touchListener_->retain();
    // In a view the touch must travel on, or a drag that starts on the sprite could not scroll.
    touchListener_->setSwallowTouches(view == nullptr);
    touchListener_->onTouchBegan = [this](Touch* touch, platform::Event*) { return onTouchBegan(touch); };
    touchListener_->onTouchMoved = [this](Touch* touch, platform::Event*) { onTouchMoved(touch); };
    touchListener_->onTouchEnded = [this](Touch* touch, platform::Event*) { onTouchEnded(touch); };
    touchListener_->onTouchCancelled = [this](Touch* touch, platform::Event*) { onTouchCancelled(touch); };
    dispatcher->addEventListenerWithSceneGraphPriority(touchListener_, this);
}

void TouchSprite::setActionColor(float duration, const platform::Color4B& color) {
    colorDuration_ = duration;
    // The resting look is recorded here, so call this while the sprite is at rest; in mid-press
    // the tinted colour would be kept as the normal one.
    colorNormal_ = platform::Color4B(getColor(), getOpacity());
    colorSelected_ = color;
    colorEffect_ = true;
}

void TouchSprite::setActionScale(float duration, float scale) {
    scaleDuration_ = duration;
    scaleNormal_ = getScale();
    scaleSelected_ = scale;
    scaleEffect_ = true;
}

void TouchSprite::selected() { showLook(colorSelected_, scaleSelected_); }

void TouchSprite::unselected() { showLook(colorNormal_, scaleNormal_); }

void TouchSprite::showLook(const platform::Color4B& color, float scale) {
    // Without feedback the owner's own actions keep running.
    if (colorEffect_ || scaleEffect_) stopAllActions();
    if (colorEffect_) {
        // The tint carries only red, green and blue, so the alpha needs a fade of its own, run
        // alongside it.
        runAction(platform::TintTo::create(colorDuration_, platform::Color3B(color)));
        runAction(platform::FadeTo::create(colorDuration_, color.a));
    }
    if (scaleEffect_) runAction(platform::ScaleTo::create(scaleDuration_, scale));
}

bool TouchSprite::isItemForTouch(const Touch* touch) const {
    if (!isVisible() || !enabled_) return false;
    const platform::Node* parent = getParent();
    // The bounding box is in the parent's space, so the touch is converted to that space; without
    // a parent the touch's own location is used.
    Vec2 point = parent ? parent->convertTouchToNodeSpace(touch) : touch->getLocation();
    return getBoundingBox().containsPoint(point);
}

bool TouchSprite::isScrollForTouch(const Touch* touch) const {
    if (!scrollView_) return false;
    return platform::Rect(Vec2::ZERO, scrollView_->getViewSize())
        .containsPoint(scrollView_->convertTouchToNodeSpace(touch));
}

bool TouchSprite::onTouchBegan(Touch* touch) {
    // isItemForTouch looks at the sprite's own visible flag only; isVisibleInTree adds the
    // parents.
    if (!enabled_ || !isVisibleInTree() || !isItemForTouch(touch)) return false;
    // Under the view's edge the sprite is scrolled out of sight.
    if (scrollView_ && !isScrollForTouch(touch)) return false;
    touchBeganLocation_ = touch->getLocation();
    pressed_ = true;
    selected();
    return true;
}

void TouchSprite::onTouchMoved(Touch* touch) {
    if (!pressed_) return;
    const Vec2& location = touch->getLocation();
    // Each axis is measured alone from where the press began: with a distance of 5, a press begun
    // at x 100 survives at 105 and is given up at 106. Sliding off the sprite also ends it, and
    // coming back does not restore it.
    bool scrolled = scrollView_ && (std::fabs(touchBeganLocation_.x - location.x) > touchDistance_ ||
                                    std::fabs(touchBeganLocation_.y - location.y) > touchDistance_);
    if (scrolled || !isItemForTouch(touch)) givePressUp();
}

void TouchSprite::onTouchEnded(Touch* touch) {
    if (!pressed_) return;
    // Cleared before the listener runs, so the press is already over whatever the listener does.
    pressed_ = false;
    unselected();
    if (!clickListener_) return;
    // The listener may remove the sprite, and with it the listener itself.
    retain();
    ClickListener listener = clickListener_;
    listener(this);
    release();
}

void TouchSprite::onTouchCancelled(Touch* touch) {
    if (pressed_) givePressUp();
}

void TouchSprite::givePressUp() {
    pressed_ = false;
    unselected();
}

}  // namespace ZubNode
