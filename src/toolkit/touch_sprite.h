#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/scene/sprite.h"
#include "toolkit/node_forwards.h"

namespace ZubNode {

// A sprite that is its own button: a tap calls the click listener. Inside a scroll view it lets
// the view see the touch too, takes presses only inside the view's visible area, and gives a
// press up once the finger has moved more than the touch distance on either axis, so that
// scrolling never clicks. It can tint and scale itself while pressed.
class TouchSprite : public platform::Sprite {
public:
    using ClickListener = std::function<void(TouchSprite*)>;

    // Points a finger may move inside a scroll view before the press is given up.
    static constexpr float kDefaultTouchDistance = 5.0f;

    // Null when the image or frame is missing.
    static TouchSprite* create(const std::string& filename, const ClickListener& listener);
    static TouchSprite* createWithSpriteFrameName(const std::string& name, const ClickListener& listener);
    static TouchSprite* createWithSpriteFrame(platform::SpriteFrame* frame, const ClickListener& listener);
    const char* getTypeName() const override { return "TouchSprite"; }

    // Borrowed: the view holds the sprite. Replaces the touch listener, which swallows the
    // touches it claims only outside a scroll view.
    void setScrollView(platform::ScrollView* view);
    platform::ScrollView* getScrollView() const { return scrollView_; }

    // The look stays as it is.
    void setEnabled(bool enabled) { enabled_ = enabled; }

    // While pressed, tint and fade to `color` over `duration`; the look to return to is the
    // colour and opacity the sprite has now.
    void setActionColor(float duration, const platform::Color4B& color);
    // While pressed, scale to `scale` over `duration`; the scale to return to is the one now.
    void setActionScale(float duration, float scale);
    void selected();
    void unselected();

    virtual std::uint64_t getCellIdx() const { return cellIdx_; }
    virtual void setCellIdx(std::uint64_t index) { cellIdx_ = index; }
    virtual float getTouchDistance() const { return touchDistance_; }
    virtual void setTouchDistance(float points) { touchDistance_ = points; }

    // Shown, enabled, and the touch is inside the sprite's bounding box.
    bool isItemForTouch(const platform::Touch* touch) const;
    // The touch is inside the scroll view's visible rectangle; false without a scroll view.
    bool isScrollForTouch(const platform::Touch* touch) const;

protected:
    TouchSprite() = default;
    ~TouchSprite() override;

private:
    static TouchSprite* finish(TouchSprite* sprite, bool ok, const ClickListener& listener);
    void showLook(const platform::Color4B& color, float scale);

    bool onTouchBegan(platform::Touch* touch);
    void onTouchMoved(platform::Touch* touch);
    void onTouchEnded(platform::Touch* touch);
    void onTouchCancelled(platform::Touch* touch);
    void givePressUp();

    ClickListener clickListener_;
    bool enabled_ = true;
    bool colorEffect_ = false;
    bool scaleEffect_ = false;
    float colorDuration_ = 0.0f;
    platform::Color4B colorNormal_ = platform::Color4B::WHITE;
    platform::Color4B colorSelected_ = platform::Color4B::WHITE;
    float scaleDuration_ = 0.0f;
    float scaleNormal_ = 1.0f;
    float scaleSelected_ = 1.0f;
    bool pressed_ = false;
    platform::Vec2 touchBeganLocation_;
    std::uint64_t cellIdx_ = 0;
    float touchDistance_ = kDefaultTouchDistance;
    // Retained, so that a dispatcher reset cannot leave it dangling.
    platform::EventListenerTouchOneByOne* touchListener_ = nullptr;
    platform::ScrollView* scrollView_ = nullptr;
};

}  // namespace ZubNode
