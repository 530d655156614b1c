#pragma once
#include <cstdint>
#include <string>

#include "toolkit/zub_sprite_button.h"

namespace ZubNode {

// A sprite button that runs its click at once when pressed and repeats it while held, faster
// and faster: after holdDelay, then holdDelay / 2, holdDelay / 3 ... but never more often than
// every kMinimumWait. Release does not click; leaving the button stops the repeats.
class ZubHoldButton : public ZubSpriteButton {
public:
    static constexpr float kDefaultHoldDelay = 0.6f;
    static constexpr float kMinimumWait = 0.02f;

    // A nine-slice button from one image file for every state, outside any scroll view.
    static ZubHoldButton* create(const std::string& name, const Listener& callback);

    bool onTouchBegan(platform::Touch* touch, platform::Event* event) override;
    void onTouchEnded(platform::Touch* touch, platform::Event* event) override;
    // Always swallows: the argument is not used.
    void setTouchEnabled(bool enabled, bool swallow) override;

    // Arms the next repeat.
    void setDelayTouchSetting();

    const char* getTypeName() const override { return "ZubHoldButton"; }

protected:
    ZubHoldButton() = default;

private:
    void repeatAction();

    float holdDelay = kDefaultHoldDelay;
    // Runs of the action in the current press.
    std::uint32_t holdCount = 0;
};

}  // namespace ZubNode
