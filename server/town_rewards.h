#pragma once
#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "player_store.h"
#include "reward_generated.h"
#include "town_store.h"

// The rewards the mail, town quest, shop and attendance routes pay: credited to the player's
// currencies and items, and listed in the reply as the client reads them.
namespace town_rewards {

// Goods (gold and gems) and items are kept; the local server keeps nothing of other kinds.
void credit(PlayerStore& players, std::uint32_t user, const TownStore::Reward& reward);
flatbuffers::Offset<GameWeb::Document::Protocol::Definition::proto_totalResourceInfo> recordOf(
    flatbuffers::FlatBufferBuilder& fbb, const TownStore::Reward& reward);
// Credits every reward and answers the reply's list.
flatbuffers::Offset<flatbuffers::Vector<flatbuffers::Offset<GameWeb::Document::Protocol::Definition::proto_totalResourceInfo>>>
payAll(flatbuffers::FlatBufferBuilder& fbb, PlayerStore& players, std::uint32_t user,
       const std::vector<TownStore::Reward>& rewards);

// How much of a currency the player holds and its charge: a goods kind (1 gold, 2 gems) or, with
// `item` set, an item index.
struct Currency {
    bool item = false;
    std::int32_t index = 0;
};
std::int64_t held(PlayerStore& players, std::uint32_t user, const Currency& currency);
bool setHeld(PlayerStore& players, std::uint32_t user, const Currency& currency, std::int64_t amount);
// Answers the amount left; empty, and nothing taken, when too little is held.
std::optional<std::int64_t> charge(PlayerStore& players, std::uint32_t user, const Currency& currency,
                                   std::int64_t price);

}  // namespace town_rewards
