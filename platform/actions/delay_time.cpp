/*
 * Builds an autoreleased action that adds only a duration to ActionInterval.
 */
#include "platform/actions/delay_time.h"

namespace platform {

DelayTime* DelayTime::create(float duration) {
    auto* action = new DelayTime;
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

}  // namespace platform
