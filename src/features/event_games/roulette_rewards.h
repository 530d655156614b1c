#pragma once
#include <flatbuffers/flatbuffers.h>

#include <vector>

#include "data/rewards/struct_reward.h"

namespace GameWeb::Document::Protocol::Definition {
struct proto_totalResourceInfo;
}  // namespace GameWeb::Document::Protocol::Definition

// What the roulette's replies grant. Only goods entries (kind 2) carry a table the roulette reads.
namespace roulette_rewards {

using RewardList = flatbuffers::Vector<
    flatbuffers::Offset<GameWeb::Document::Protocol::Definition::proto_totalResourceInfo>>;

// The goods entries in reply order, each added to the player's state.
std::vector<StructReward> grant(const RewardList* list);
// A reply whose screen has gone: a success still grants its rewards, and a spin takes its ticket.
void applyLate(const char* reply, bool spin = false);
// Takes one of the item, never below 0.
void takeOne(int item);

}  // namespace roulette_rewards
