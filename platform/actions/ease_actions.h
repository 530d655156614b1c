/*
 * Lets one interval action run inside another under a time curve. The inherited step produces
 * linear t, update turns it into eased t through the virtual ease, and the inner action sees only
 * the result. The two templates take the curve as a template argument, so each alias is a type of
 * its own with no stored function pointer.
 */
#pragma once
#include "platform/actions/action_interval.h"
#include "platform/actions/easing.h"

namespace platform {

// Wraps an interval action and reshapes its time curve. The wrapped action always receives
// t == 0 at the start and t == 1 exactly at the end, whatever the curve does in between.
class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    ActionInterval* getInnerAction() const { return inner_; }

protected:
    ActionEase() = default;
    ~ActionEase() override;
    bool initWithAction(ActionInterval* action);
    // Called only for t strictly between 0 and 1. The result goes to the inner action unclamped,
    // so a back curve can send it below 0.
    virtual float ease(float t) const = 0;

    // Retained by initWithAction and released by the destructor; start and update use it without a
    // null check.
    ActionInterval* inner_ = nullptr;
};

// An ease with a fixed curve.
template <float (*Curve)(float)>
class CurveEase : public ActionEase {
public:
    static CurveEase* create(ActionInterval* action) {
        auto* result = new CurveEase;
        // Fails only for a null action. The wrapper is not yet autoreleased, so it is deleted
        // directly.
        if (!result->initWithAction(action)) {
            delete result;
            return nullptr;
        }
        result->autorelease();
        return result;
    }
    // The inner action is cloned too, because it holds the state of a single target.
    CurveEase* clone() const override { return create(inner_->clone()); }

protected:
    CurveEase() = default;
    float ease(float t) const override { return Curve(t); }
};

// An ease whose curve takes a rate (the power of t).
template <float (*Curve)(float, float)>
class RateEase : public ActionEase {
public:
    // The rate is fixed at creation: EaseIn with rate 2 turns t = 0.5 into 0.25.
    static RateEase* create(ActionInterval* action, float rate) {
        auto* result = new RateEase;
        if (!result->initWithAction(action)) {
            delete result;
            return nullptr;
        }
        result->rate_ = rate;
        result->autorelease();
        return result;
    }
    RateEase* clone() const override { return create(inner_->clone(), rate_); }
    float getRate() const { return rate_; }

protected:
    RateEase() = default;
    float ease(float t) const override { return Curve(t, rate_); }

private:
    float rate_ = 1.0f;
};

using EaseIn = RateEase<&easing::rateIn>;
using EaseOut = RateEase<&easing::rateOut>;
using EaseInOut = RateEase<&easing::rateInOut>;
using EaseSineIn = CurveEase<&easing::sineIn>;
using EaseSineOut = CurveEase<&easing::sineOut>;
using EaseSineInOut = CurveEase<&easing::sineInOut>;
using EaseBackIn = CurveEase<&easing::backIn>;
using EaseBackOut = CurveEase<&easing::backOut>;
using EaseBackInOut = CurveEase<&easing::backInOut>;
using EaseCubicIn = CurveEase<&easing::cubicIn>;
using EaseCubicOut = CurveEase<&easing::cubicOut>;
using EaseCubicInOut = CurveEase<&easing::cubicInOut>;
using EaseExponentialIn = CurveEase<&easing::exponentialIn>;
using EaseExponentialOut = CurveEase<&easing::exponentialOut>;
using EaseExponentialInOut = CurveEase<&easing::exponentialInOut>;

}  // namespace platform
