#include "toolkit/zub_hold_button.h"

#include <new>

#include "platform/actions/actions.h"
#include "platform/input/touch.h"

namespace ZubNode {

using platform::Event;
using platform::Touch;

ZubHoldButton* ZubHoldButton::create(const std::string& name, const Listener& callback) {
    return adopt(new (std::nothrow) ZubHoldButton, true, false, nullptr, name, name, name, callback);
}

void ZubHoldButton::setTouchEnabled(bool enabled, bool) { ZubSpriteButton::setTouchEnabled(enabled, true); }

bool ZubHoldButton::onTouchBegan(Touch* t, Event*) {
    if (!mayClaim(t)) return false;
    // Held through the call, which may remove it, and let go before returning; no request holds it.
    retain();
    beginPress(t);
    holdCount = 1;
    notify(clickListener);
    setDelayTouchSetting();
    release();
    return true;
}

void ZubHoldButton::setDelayTouchSetting() {
    if (!timerNode) return;
    timerNode->stopAllActions();
    float wait = holdDelay / static_cast<float>(holdCount);
    if (wait < kMinimumWait) wait = kMinimumWait;
    auto* next = platform::CallFunc::create([this] { repeatAction(); });
    timerNode->runAction(platform::Sequence::create(platform::DelayTime::create(wait), next));
}

void ZubHoldButton::repeatAction() {
    // Disabling the button shows the disabled look but does not end the press: the repeats go on
    // until the finger lifts or leaves.
    retain();
    notify(clickListener);
    ++holdCount;
    setDelayTouchSetting();
    release();
}

void ZubHoldButton::onTouchEnded(Touch* t, Event*) { endPress(t, false); }

}  // namespace ZubNode
