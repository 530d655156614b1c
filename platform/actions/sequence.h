#pragma once
#include <cstddef>
#include <vector>

#include "platform/actions/action_interval.h"
#include "platform/core/ref_vector.h"

namespace platform {

// Runs its actions one after another. Each one starts when the one before it is over and is
// brought to its end even when a long frame skips past it.
class Sequence : public ActionInterval {
public:
    // Null arguments are skipped, so a trailing nullptr is harmless.
    template <typename... Actions>
    static Sequence* create(Actions... actions) {
        return createWithVector(std::vector<FiniteTimeAction*>{actions...});
    }
    static Sequence* createWithVector(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Sequence* clone() const override;

private:
    Sequence() = default;

    RefVector<FiniteTimeAction> actions_;
    std::vector<double> starts_;
    std::size_t current_ = 0;
    bool currentStarted_ = false;
};

}  // namespace platform
