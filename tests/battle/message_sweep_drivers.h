#pragma once
#include <functional>
#include <vector>

namespace message_sweep {

// One way into the message areas: a sending method called with the values the sweep gives it.
struct MessageDriver {
    const char* name;
    std::function<void()> send;
};

const std::vector<MessageDriver>& messageDrivers();

}  // namespace message_sweep
