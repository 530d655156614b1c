#pragma once
#include "platform/actions/action_interval.h"

namespace platform {

// Does nothing for its duration; the gap in a sequence.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    DelayTime* clone() const override { return create(getDuration()); }

private:
    DelayTime() = default;
};

}  // namespace platform
