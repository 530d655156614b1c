/*
 * Holds the values of one pub quest, each declared through USER_INFO_PROPERTY with its type, name
 * and starting value; a new object starts unfinished, with its numbers at 0.
 */
#pragma once
#include <cstdint>

#include "platform/core/ref.h"
#include "state/user_info_property.h"

// One pub quest of the player.
class InfoPubMyQuest : public platform::Ref {
public:
    USER_INFO_PROPERTY(std::uint32_t, QuestLV, 0)
    USER_INFO_PROPERTY(std::uint32_t, QuestIdx, 0)
    // Seconds until the quest ends.
    USER_INFO_PROPERTY(std::uint32_t, EndSconds, 0)
    USER_INFO_PROPERTY(bool, IsFinish, false)
    USER_INFO_PROPERTY(std::uint32_t, Slot1, 0)
    USER_INFO_PROPERTY(std::uint32_t, Slot2, 0)
    USER_INFO_PROPERTY(std::uint32_t, Slot3, 0)
    USER_INFO_PROPERTY(std::uint32_t, Slot4, 0)
    USER_INFO_PROPERTY(std::uint32_t, Slot5, 0)
    USER_INFO_PROPERTY(std::uint32_t, State, 0)
};
