#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/input/event_dispatcher.h"
#include "platform/input/event_listener_touch.h"
#include "platform/input/touch.h"
#include "platform/scene/sprite.h"

namespace platform {

Slider* Slider::create(const std::string& bar, const std::string& ball, const std::string& progress) {
    auto* slider = new Slider;
    if (!slider->initSlider(bar, ball, progress)) {
        delete slider;
        return nullptr;
    }
    slider->autorelease();
    return slider;
}

Slider::~Slider() {
    if (touchListener) {
        getEventDispatcher()->removeEventListener(touchListener);
        touchListener->release();
    }
}

bool Slider::initSlider(const std::string& barFile, const std::string& ballFile, const std::string& progressFile) {
    if (!Node::init()) return false;
    bar = Sprite::create(barFile);
    if (bar == nullptr) return false;
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(bar->getContentSize());
    bar->setAnchorPoint({0.0f, 0.0f});
    addChild(bar);
    progress = progressFile.empty() ? nullptr : Sprite::create(progressFile);
    if (progress != nullptr) {
        progress->setAnchorPoint({0.0f, 0.0f});
        addChild(progress, 1);
    }
    ball = ballFile.empty() ? nullptr : Sprite::create(ballFile);
    if (ball != nullptr) addChild(ball, 2);

    auto* touches = EventListenerTouchOneByOne::create();
    touches->onTouchBegan = [this](Touch* touch, Event*) {
        if (getParent() == nullptr || !isVisibleInTree()) return false;
        const Vec2 local = convertToNodeSpace(touch->getLocation());
        const Size size = getContentSize();
        if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) return false;
        followTouch(touch);
        return true;
    };
    touches->onTouchMoved = [this](Touch* touch, Event*) { followTouch(touch); };
    touches->setSwallowTouches(true);
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(touches, this);
    touches->retain();
    touchListener = touches;
    place();
    return true;
}

void Slider::setPercent(int value) {
    percent = std::clamp(value, 0, std::max(allowedPercent, 0));
    place();
}

void Slider::setMaxPercent(int value) {
    maxPercent = std::max(value, 0);
    allowedPercent = std::min(allowedPercent, maxPercent);
    setPercent(percent);
}

void Slider::setMaximumAllowedPercent(int value) {
    allowedPercent = std::clamp(value, 0, maxPercent);
    setPercent(percent);
}

void Slider::place() {
    const Size size = getContentSize();
    const float share = maxPercent > 0 ? static_cast<float>(percent) / static_cast<float>(maxPercent) : 0.0f;
    if (ball != nullptr) ball->setPosition({size.width * share, size.height / 2});
    if (progress != nullptr) progress->setScaleX(share);
}

void Slider::followTouch(Touch* touch) {
    const float width = getContentSize().width;
    if (width <= 0) return;
    const float x = convertToNodeSpace(touch->getLocation()).x;
    const int before = percent;
    setPercent(static_cast<int>(std::lround(std::clamp(x / width, 0.0f, 1.0f) * static_cast<float>(maxPercent))));
    if (percent != before && listener) listener(this, EventType::ON_PERCENTAGE_CHANGED);
}

}  // namespace platform
