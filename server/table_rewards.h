#pragma once
#include <flatbuffers/flatbuffers.h>
#include <rapidjson/document.h>

#include <cstdint>
#include <vector>

#include "player_store.h"
#include "reward_generated.h"
#include "town_store.h"

// The rewards a table row pays, slots numbered from 1; a slot of type 0 pays nothing.
namespace table_rewards {

// The names of a slot's three columns, each with "%d" where the slot's number goes.
struct Columns {
    const char* type;
    const char* index;
    const char* count;
};
inline constexpr Columns kRewardColumns{"reward%d_type", "reward%d_idx", "reward%d_count"};

using Offsets = std::vector<flatbuffers::Offset<GameWeb::Document::Protocol::Definition::proto_totalResourceInfo>>;

// Appends the row's rewards of slots 1 to `slots` to `paid`.
void pay(flatbuffers::FlatBufferBuilder& fbb, const rapidjson::Value& row, int slots, Offsets& paid,
         const Columns& columns = kRewardColumns);
// The same for the slots `first` to `last`.
void payRange(flatbuffers::FlatBufferBuilder& fbb, const rapidjson::Value& row, int first, int last, Offsets& paid,
              const Columns& columns = kRewardColumns);
// The row's rewards of slots `first` to `last` in slot order, slots of type 0 left out.
std::vector<TownStore::Reward> rewardsOf(const rapidjson::Value& row, int first, int last,
                                         const Columns& columns = kRewardColumns);
// As `pay`, and the goods and items are credited to the player, so a later read of the player's
// holdings keeps them.
void payKept(flatbuffers::FlatBufferBuilder& fbb, PlayerStore& players, std::uint32_t user, const rapidjson::Value& row,
             int slots, Offsets& paid, const Columns& columns = kRewardColumns);

}  // namespace table_rewards
