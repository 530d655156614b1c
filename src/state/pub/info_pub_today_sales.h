#pragma once
#include <cstdint>

#include "platform/core/ref.h"
#include "state/user_info_property.h"

// One sale of the pub's current day: the guest served and its level.
class InfoPubTodaySales : public platform::Ref {
public:
    USER_INFO_PROPERTY(std::uint32_t, GuestIdx, 0)
    USER_INFO_PROPERTY(std::uint32_t, GuestType, 0)
    USER_INFO_PROPERTY(std::uint32_t, Level, 0)
};
