#pragma once
#include "platform/scene/layer_color.h"

namespace platform {
class Label;
class Layer;
class SkeletonAnimation;
}  // namespace platform

// The battery saver over the main scene: black, 20 frames a second, silent, auto battle on, and
// only a clock, the battery level, a hint with a countdown and a slide animation; ten seconds
// after the last touch even those go. An upward slide of 280 points closes it.
class ReduceBatteryLayer : public platform::LayerColor {
public:
    static constexpr float kSlideDistance = 280.0f;
    static constexpr float kFadeSeconds = 0.15f;
    static constexpr float kIdleInterval = 0.05f;
    static constexpr float kTouchInterval = 1.0f / 60.0f;
    static constexpr int kCountdownSeconds = 10;

    // Made and initialised by its opener; null when the layer cannot be initialised.
    static ReduceBatteryLayer* create();
    bool init() override;
    ~ReduceBatteryLayer() override;
    void initUI();
    void updateTime(float dt);
    void updateClockTick(float dt);
    // (Re)starts the countdown to black.
    void goBlackAfter30sec();
    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;
    void onTouchMoved(platform::Touch* touch, platform::Event* event) override;
    void onTouchEnded(platform::Touch* touch, platform::Event* event) override;
    void onTouchCancelled(platform::Touch* touch, platform::Event* event) override;
    // Closes the saver with a fade.
    void removeLayer();
    void onExit() override;

    platform::Layer* getContentLayer() const { return contentLayer; }
    platform::SkeletonAnimation* getSlideAnimation() const { return slideAnimation; }
    platform::Label* getCountdownLabel() const { return countdownLabel; }
    platform::Label* getClockLabel() const { return clockLabel; }
    platform::Label* getBatteryLabel() const { return batteryLabel; }
    float getAnimationLength() const { return animationLength; }
    int getCountdown() const { return countdown; }
    // The volumes are held silent from the end of the fade-in until the saver leaves.
    bool isSilenced() const { return silenced; }
    const char* getTypeName() const override { return "ReduceBatteryLayer"; }

protected:
    ReduceBatteryLayer() = default;

private:
    void onFadedIn();
    // The animation stands still on its first frame.
    void holdAnimation();
    void setTrack(float start, float end);
    // What both the close and the exit give back: the flag, the frame rate and the status bar.
    void restoreDevice();

    platform::Layer* contentLayer = nullptr;
    platform::SkeletonAnimation* slideAnimation = nullptr;
    platform::Label* countdownLabel = nullptr;
    platform::Label* clockLabel = nullptr;
    platform::Label* batteryLabel = nullptr;
    float savedAnimationStart = 0.0f;
    float animationLength = 0.0f;
    float touchStartY = 0.0f;
    float slideDistance = kSlideDistance;
    float progressStep = 0.01f;
    int countdown = kCountdownSeconds;
    bool separatorShown = false;
    bool silenced = false;
};
