#pragma once
#include <cstdint>
#include <string>

#include "platform/core/geometry.h"
#include "platform/core/ref.h"

// One running or upcoming event of the player, joined with its row of the "event" table.
class InfoEvent : public platform::Ref {
public:
    int idx = 0;
    // The kind; kept in 16 bits, as the lookups compare it.
    std::uint16_t type = 0;
    // Delivered with the event; nothing on the client reads it.
    bool serverFlag = false;
    // Seconds the event still runs; 0 when it does not run.
    int eventTime = 0;
    // 1 places the event's button outside the event list.
    int buttonPosition = 0;
    std::string url1;
    std::string url2;
    int category = 0;
    int rewardType = 0;
    int rewardIdx = 0;
    platform::Vec2 position;
};
