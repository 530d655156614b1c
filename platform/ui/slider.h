#pragma once
#include <functional>
#include <string>

#include "platform/scene/node.h"

namespace platform {

class Event;
class EventListenerTouchOneByOne;
class Sprite;
class Touch;

// A horizontal slider: a bar, an optional progress strip over its left part and a ball that
// follows the finger. Its value is a whole percent from 0 to the maximum percent (100 unless set)
// across the bar's width; the allowed maximum can sit below that, and the value never passes it.
// Headless: the parts are sprites, and a touch on the bar moves the ball as on the phone.
class Slider : public Node {
public:
    enum class EventType { ON_PERCENTAGE_CHANGED, ON_SLIDEBALL_DOWN, ON_SLIDEBALL_UP, ON_SLIDEBALL_CANCEL };
    using EventCallback = std::function<void(Slider* slider, EventType type)>;

    static Slider* create();
    static Slider* create(const std::string& barTexture, const std::string& ballTexture);
    // With a progress strip; null when the bar image is missing.
    static Slider* create(const std::string& barTexture, const std::string& ballTexture,
                          const std::string& progressTexture);
    bool init() override;
    ~Slider() override;
    const char* getTypeName() const override { return "Slider"; }

    // The bar's image sizes the slider.
    void loadBarTexture(const std::string& name);
    void loadSlidBallTextures(const std::string& normal);
    void loadProgressBarTexture(const std::string& name);
    Sprite* getBarRenderer() const { return bar_; }
    Sprite* getSlidBallRenderer() const { return ball_; }
    // Null without a progress strip.
    Sprite* getProgressBarRenderer() const { return progress_; }

    // Clamped to 0 and the allowed maximum; no event.
    void setPercent(int percent);
    int getPercent() const { return percent_; }
    int getMaxPercent() const { return maxPercent_; }
    void setMaxPercent(int value);
    // The highest value a touch or setPercent may reach; at most the maximum percent.
    int getMaximumAllowedPercent() const { return allowedPercent_; }
    void setMaximumAllowedPercent(int value);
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
    // Moves to the touch, telling the listener when the value changed.
    void followTouch(const Touch* touch);

    Sprite* bar_ = nullptr;
    Sprite* ball_ = nullptr;
    Sprite* progress_ = nullptr;
    int percent_ = 0;
    int maxPercent_ = 100;
    int allowedPercent_ = 100;
    EventCallback callback_;
    EventListenerTouchOneByOne* listener_ = nullptr;
};

}  // namespace platform
