#pragma once
#include <cstdint>

#include "platform/core/ref.h"
#include "state/user_info_property.h"

// One guest the player's pub has; with its NPC index, its NPC type names a row of the pub guest
// table. Written by the pub guest replies.
class InfoPubMyGuest : public platform::Ref {
public:
    USER_INFO_PROPERTY(std::int32_t, NpcType, 0)
    USER_INFO_PROPERTY(std::int32_t, NpcIdx, 0)
    // Copied from the guest table's row.
    USER_INFO_PROPERTY(std::int32_t, ListType, 0)
    USER_INFO_PROPERTY(std::int32_t, Level, 0)
};
