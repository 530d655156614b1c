/*
 * Records each call to the kit as an entry in one list guarded by a mutex. The public calls build
 * a Call and hand it to record, and readers get copies, so later calls do not change what they
 * hold.
 */
#include "platform/kits/attribution_kit.h"

#include <utility>

namespace platform {

AttributionKit& AttributionKit::getInstance() {
    static AttributionKit instance;
    return instance;
}

void AttributionKit::setDeveloperKey(std::string key) {
    record(Call{CallKind::SetDeveloperKey, std::move(key), {}});
}

void AttributionKit::start() { record(Call{CallKind::Start, {}, {}}); }

void AttributionKit::notifyBackground() { record(Call{CallKind::Background, {}, {}}); }

void AttributionKit::logEvent(std::string name, std::map<std::string, std::string> values) {
    record(Call{CallKind::Event, std::move(name), std::move(values)});
}

std::vector<AttributionKit::Call> AttributionKit::calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
}

std::vector<std::string> AttributionKit::eventNames() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    for (const Call& call : calls_) {
        if (call.kind == CallKind::Event) names.push_back(call.text);
    }
    return names;
}

// Nothing else removes entries, so tests sharing the single instance must call this to start from
// an empty list.
void AttributionKit::reset() {
    std::lock_guard lock(mutex_);
    calls_.clear();
}

void AttributionKit::record(Call call) {
    std::lock_guard lock(mutex_);
    calls_.push_back(std::move(call));
}

}  // namespace platform
