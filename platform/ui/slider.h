#pragma once
#include <functional>
#include <string>

#include "platform/scene/node.h"

namespace platform {

class EventListenerTouchOneByOne;
class Event;
class Sprite;
class Touch;

// A horizontal slider: a bar, a progress strip over its left part and a ball. Its value is a
// whole percent between 0 and the maximum percent; the allowed maximum can sit below that, and
// the value never passes it. A touch on the bar moves the ball under the finger.
class Slider : public Node {
public:
    enum class EventType { ON_PERCENTAGE_CHANGED };
    using Listener = std::function<void(Slider*, EventType)>;

    // Null when the bar image is missing.
    static Slider* create(const std::string& bar, const std::string& ball, const std::string& progress);

    int getPercent() const { return percent; }
    // Clamped to 0 and the allowed maximum; the listener hears only a touch's change.
    void setPercent(int value);
    int getMaxPercent() const { return maxPercent; }
    void setMaxPercent(int value);
    // The highest value a touch or setPercent may reach; at most the maximum percent.
    int getMaximumAllowedPercent() const { return allowedPercent; }
    void setMaximumAllowedPercent(int value);

    void addEventListener(Listener callback) { listener = std::move(callback); }
    Sprite* getBar() const { return bar; }
    Sprite* getBall() const { return ball; }
    Sprite* getProgress() const { return progress; }

    const char* getTypeName() const override { return "Slider"; }

protected:
    Slider() = default;
    ~Slider() override;

private:
    bool initSlider(const std::string& barFile, const std::string& ballFile, const std::string& progressFile);
    void place();
    void followTouch(Touch* touch);

    Sprite* bar = nullptr;
    Sprite* ball = nullptr;
    Sprite* progress = nullptr;
    EventListenerTouchOneByOne* touchListener = nullptr;
    Listener listener;
    int percent = 0;
    int maxPercent = 100;
    int allowedPercent = 100;
};

}  // namespace platform
