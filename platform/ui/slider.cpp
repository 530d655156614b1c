/*
 * Turns a touch into a whole-number percent and shows it by the ball's position and the progress
 * sprite's width. A touch goes through percentAt to setPercent, which limits the value and calls
 * placeBall; followTouch then notifies if the stored value changed, whereas calling setPercent
 * directly notifies nobody. The bar gives the slider its content size, on which both the touch
 * conversion and the ball's place depend, so each successful texture load ends by placing the ball
 * again.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/input/event_dispatcher.h"
#include "platform/input/event_listener_touch.h"
#include "platform/input/touch.h"
#include "platform/scene/sprite.h"

namespace platform {

Slider* Slider::create() {
    auto* slider = new Slider;
    if (!slider->init()) {
        delete slider;
        return nullptr;
    }
    slider->autorelease();
    return slider;
}

// A texture that fails to load leaves the empty sprite from init in place, and the slider is still
// returned.
Slider* Slider::create(const std::string& barTexture, const std::string& ballTexture) {
    Slider* slider = create();
    if (slider == nullptr) return nullptr;
    slider->loadBarTexture(barTexture);
    slider->loadSlidBallTextures(ballTexture);
    return slider;
}

Slider* Slider::create(const std::string& barTexture, const std::string& ballTexture,
                       const std::string& progressTexture) {
    // Without its bar the slider has no width to slide over.
    Sprite* probe = Sprite::create(barTexture);
    if (probe == nullptr) return nullptr;
    Slider* slider = create(barTexture, ballTexture);
    if (slider != nullptr && !progressTexture.empty()) slider->loadProgressBarTexture(progressTexture);
    return slider;
}

bool Slider::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    bar_ = Sprite::create();
    bar_->setAnchorPoint(Vec2::ZERO);
    addChild(bar_, -1);
    ball_ = Sprite::create();
    addChild(ball_, 2);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    // Held so that the pointer is still valid in the destructor. The listener's functions capture
    // this slider, so the listener has to be removed before the slider is gone.
    listener->retain();
    listener_ = listener;
    return true;
}

Slider::~Slider() {
    if (listener_ != nullptr) {
        getEventDispatcher()->removeEventListener(listener_);
        listener_->release();
    }
}

void Slider::loadBarTexture(const std::string& name) {
    Sprite* loaded = Sprite::create(name);
    if (loaded == nullptr) return;
    removeChild(bar_, true);
    bar_ = loaded;
    bar_->setAnchorPoint(Vec2::ZERO);
    addChild(bar_, -1);
    setContentSize(bar_->getContentSize());
    placeBall();
}

void Slider::loadSlidBallTextures(const std::string& normal) {
    Sprite* loaded = Sprite::create(normal);
    if (loaded == nullptr) return;
    removeChild(ball_, true);
    ball_ = loaded;
    addChild(ball_, 2);
    placeBall();
}

void Slider::loadProgressBarTexture(const std::string& name) {
    Sprite* loaded = Sprite::create(name);
    if (loaded == nullptr) return;
    if (progress_ != nullptr) removeChild(progress_, true);
    progress_ = loaded;
    progress_->setAnchorPoint(Vec2::ZERO);
    addChild(progress_, 1);
    placeBall();
}

void Slider::setPercent(int percent) {
    percent_ = std::clamp(percent, 0, std::max(allowedPercent_, 0));
    placeBall();
}

void Slider::setMaxPercent(int value) {
    maxPercent_ = std::max(value, 0);
    // The allowed limit follows the maximum down but not up: with both at 100, a maximum of 50
    // pulls it to 50, and a later maximum of 200 leaves it there.
    allowedPercent_ = std::min(allowedPercent_, maxPercent_);
    setPercent(percent_);
}

void Slider::setMaximumAllowedPercent(int value) {
    allowedPercent_ = std::clamp(value, 0, maxPercent_);
    setPercent(percent_);
}

void Slider::placeBall() {
    const Size size = getContentSize();
    // Percent 30 of a maximum of 120 gives 0.25, so on a bar 200 wide the ball stands at 50 and
    // the progress sprite, anchored at its left, is scaled to a quarter. A maximum of 0 gives 0
    // instead of a division by zero.
    const float share = maxPercent_ > 0 ? static_cast<float>(percent_) / static_cast<float>(maxPercent_) : 0.0f;
    ball_->setPosition(size.width * share, size.height / 2.0f);
    if (progress_ != nullptr) progress_->setScaleX(share);
}

int Slider::percentAt(const Touch* touch) const {
    const float width = getContentSize().width;
    if (width <= 0.0f) return 0;
    const float x = std::clamp(convertTouchToNodeSpace(touch).x / width, 0.0f, 1.0f);
    // Measured against the full maximum, not the allowed one: with a maximum of 100, a touch three
    // quarters along gives 75, which setPercent cuts to 40 if only 40 is allowed.
    return static_cast<int>(std::lround(x * static_cast<float>(maxPercent_)));
}

void Slider::notify(EventType type) {
    if (!callback_) return;
    // The listener may remove the slider.
    retain();
    callback_(this, type);
    release();
}

void Slider::followTouch(const Touch* touch) {
    const int before = percent_;
    setPercent(percentAt(touch));
    // Compared after limiting, so dragging on beyond the allowed percent sends no further change
    // events.
    if (percent_ != before) notify(EventType::ON_PERCENTAGE_CHANGED);
}

bool Slider::onTouchBegan(Touch* touch, Event*) {
    // The walk up the tree makes a hidden ancestor refuse the touch as well.
    for (const Node* node = this; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    if (getParent() == nullptr) return false;
    const Vec2 local = convertTouchToNodeSpace(touch);
    const Size size = getContentSize();
    if (local.x < 0.0f || local.y < 0.0f || local.x > size.width || local.y > size.height) return false;
    notify(EventType::ON_SLIDEBALL_DOWN);
    followTouch(touch);
    return true;
}

// There is no bounds test here, so a finger may leave the slider and still steer it; percentAt
// holds the value at the nearer end.
void Slider::onTouchMoved(Touch* touch, Event*) { followTouch(touch); }

void Slider::onTouchEnded(Touch*, Event*) { notify(EventType::ON_SLIDEBALL_UP); }

void Slider::onTouchCancelled(Touch*, Event*) { notify(EventType::ON_SLIDEBALL_CANCEL); }

}  // namespace platform
