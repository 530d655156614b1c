#pragma once
#include <vector>

#include "platform/actions/action_interval.h"
#include "platform/core/ref_vector.h"

namespace platform {

// Runs its actions side by side; it lasts as long as the longest.
class Spawn : public ActionInterval {
public:
    // Null arguments are skipped, so a trailing nullptr is harmless.
    template <typename... Actions>
    static Spawn* create(Actions... actions) {
        return createWithVector(std::vector<FiniteTimeAction*>{actions...});
    }
    static Spawn* createWithVector(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Spawn* clone() const override;

private:
    Spawn() = default;

    RefVector<FiniteTimeAction> actions_;
    std::vector<bool> finished_;
};

}  // namespace platform
