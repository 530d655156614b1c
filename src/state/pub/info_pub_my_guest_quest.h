#pragma once
#include <cstdint>

#include "platform/core/ref.h"
#include "state/user_info_property.h"

// The progress of one guest quest of the player's pub.
class InfoPubMyGuestQuest : public platform::Ref {
public:
    USER_INFO_PROPERTY(std::int32_t, Type, 0)
    // The quest's index within its type.
    USER_INFO_PROPERTY(std::int32_t, TypeIdx, 0)
    USER_INFO_PROPERTY(std::int32_t, Count, 0)
};
