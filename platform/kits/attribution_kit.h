#pragma once
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// The install-attribution analytics kit of the device. It sends nothing: every call is recorded
// in order, so callers' tests can check what the kit was told and when.
class AttributionKit {
public:
    enum class CallKind { SetDeveloperKey, Start, Background, Event };
    struct Call {
        CallKind kind;
        std::string text;  // the developer key or the event name
        std::map<std::string, std::string> values;
    };

    static AttributionKit& getInstance();

    void setDeveloperKey(std::string key);
    void start();
    void notifyBackground();
    void logEvent(std::string name, std::map<std::string, std::string> values = {});

    std::vector<Call> calls() const;
    // The names of the events logged, in order.
    std::vector<std::string> eventNames() const;
    void reset();

private:
    void record(Call call);

    mutable std::mutex mutex_;
    std::vector<Call> calls_;
};

}  // namespace platform
