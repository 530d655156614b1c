/*
 * Asks the server for the rewards of killed units, either for a list of kills or for a single one,
 * and hands the answer to the caller. Both requests end in tileRewardReplyOf, which turns two
 * different reply types into the same Reply struct. Nothing is stored here, so rewards reach the
 * player's data only through what the caller does in `received`.
 */
#include "net/messages/packet_manager_tile_rewards.h"

#include <utility>

#include "data/game_manager.h"
#include "tile_reward_generated.h"
#include "toolkit/checked_number.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr Message<proto::proto_acquireTileRewardList, proto::proto_acquireTileRewardListReply> kAcquireTileRewardList{
    .name = "acquireTileRewardList", .path = "v2/user/tile/acquireTileRewardList", .needsScene = true};
constexpr Message<proto::proto_acquireTileReward, proto::proto_acquireTileRewardReply> kAcquireTileReward{
    .name = "acquireTileReward", .path = "v0/user/tile/acquireTileReward", .needsScene = true};

// A template because the two generated reply classes share no base, only the accessors gold,
// account and rewards. A field added here must exist in both.
template <class Body>
PacketManager::TileRewards::Reply tileRewardReplyOf(const Body& body) {
    PacketManager::TileRewards::Reply read;
    read.gold = body.gold();
    // Without an account table, level and exp keep their 0, so a caller cannot tell a missing
    // account from a real 0.
    if (const proto::proto_tileAccountExp* account = body.account()) {
        read.accountLevel = clampedNumber<int>(account->level(), {"tileRewardReplyOf", "level"});
        read.accountExp = clampedNumber<int>(account->exp(), {"tileRewardReplyOf", "exp"});
    }
    if (const auto* rewards = body.rewards()) {
        for (const proto::proto_totalResourceInfo* reward : *rewards)
            read.rewards.push_back(GameManager::GetRewardData(reward));
    }
    return read;
}

}  // namespace

void PacketManager::TileRewards::acquireTileRewardList(const std::vector<std::uint8_t>& unitTypes,
                                                       std::uint32_t deviceTime, Received received) {
    // The builder holds its own copy of the kinds and writes them into the message as a vector,
    // one byte per kill.
    send(
        kAcquireTileRewardList,
        [unitTypes, deviceTime](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_acquireTileRewardListDirect(fbb, header, &unitTypes, deviceTime);
        },
        [received = std::move(received)](const VerifiedReply<proto::proto_acquireTileRewardListReply>& reply) {
            if (received) received(tileRewardReplyOf(*reply));
        });
}

void PacketManager::TileRewards::acquireTileReward(std::uint8_t unitType, Received received) {
    send(
        kAcquireTileReward,
        [unitType](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_acquireTileReward(fbb, header, unitType);
        },
        [received = std::move(received)](const VerifiedReply<proto::proto_acquireTileRewardReply>& reply) {
            // Only this reply names its unit kind, so it is filled in before the callback runs;
            // the list request leaves unitType at 0.
            Reply read = tileRewardReplyOf(*reply);
            read.unitType = reply->unit_type();
            if (received) received(read);
        });
}
