#pragma once
#include <functional>
#include <string>

#include "platform/scene/node.h"

namespace platform {

class Event;
class EventListenerTouchOneByOne;
class Sprite;
class Touch;

// A horizontal slider: a bar and a ball that follows the finger, its value a whole percent
// 0..100 across the bar's width. Headless: the bar and ball are sprites, and a touch on the bar
// moves the ball as on the phone.
class Slider : public Node {
public:
    enum class EventType { ON_PERCENTAGE_CHANGED, ON_SLIDEBALL_DOWN, ON_SLIDEBALL_UP, ON_SLIDEBALL_CANCEL };
    using EventCallback = std::function<void(Slider* slider, EventType type)>;

    static Slider* create();
    static Slider* create(const std::string& barTexture, const std::string& ballTexture);
    bool init() override;
    ~Slider() override;
    const char* getTypeName() const override { return "Slider"; }

    // The bar's image sizes the slider.
    void loadBarTexture(const std::string& name);
    void loadSlidBallTextures(const std::string& normal);
    Sprite* getBarRenderer() const { return bar_; }
    Sprite* getSlidBallRenderer() const { return ball_; }

    // Clamped to 0..100; no event.
    void setPercent(int percent);
    int getPercent() const { return percent_; }
    void addEventListener(const EventCallback& callback) { callback_ = callback; }

    bool onTouchBegan(Touch* touch, Event* event);
    void onTouchMoved(Touch* touch, Event* event);
    void onTouchEnded(Touch* touch, Event* event);
    void onTouchCancelled(Touch* touch, Event* event);

protected:
    Slider() = default;

private:
    int percentAt(const Touch* touch) const;
    void placeBall();
    void notify(EventType type);

    Sprite* bar_ = nullptr;
    Sprite* ball_ = nullptr;
    int percent_ = 0;
    EventCallback callback_;
    EventListenerTouchOneByOne* listener_ = nullptr;
};

}  // namespace platform
