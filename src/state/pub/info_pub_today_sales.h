#pragma once
#include <cstdint>

#include "platform/core/ref.h"

// One sale of the pub's current day: the guest served and its level.
class InfoPubTodaySales : public platform::Ref {
public:
    InfoPubTodaySales() = default;

    virtual std::uint32_t getGuestIdx() const { return guestIdx; }
    virtual void setGuestIdx(std::uint32_t value) { guestIdx = value; }
    virtual std::uint32_t getGuestType() const { return guestType; }
    virtual void setGuestType(std::uint32_t value) { guestType = value; }
    virtual std::uint32_t getLevel() const { return level; }
    virtual void setLevel(std::uint32_t value) { level = value; }

private:
    std::uint32_t guestIdx = 0;
    std::uint32_t guestType = 0;
    std::uint32_t level = 0;
};
