/*
 * Claims the reward for the time away, plainly or through the advert, with requests that hold
 * nothing but the header. Both replies pass one shared filter, which hands a granted claim to the
 * caller and stops a refused one.
 */
#include "net/messages/packet_manager_offline_reward.h"

#include <functional>
#include <utility>

#include "offline_reward_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr Message<proto::proto_rewardOffline, proto::proto_rewardOfflineReply> kRewardOffline{
    .name = "rewardOffline", .path = "v1/user/resource/rewardOffline", .result = ResultKind::Int32, .needsScene = true, .cover = true};
constexpr Message<proto::proto_adsRewardOffline, proto::proto_adsRewardOfflineReply> kAdsRewardOffline{
    .name = "adsRewardOffline",
    .path = "v1/user/resource/adsRewardOffline",
    .result = ResultKind::Int32,
    .needsScene = true,
    .cover = true};

// Only a granted claim reaches the screen; a refused one runs `refused` when given.
template <class Request, class Reply>
auto grantedOnly(const Message<Request, Reply>& message, PacketManager::ReplyCallback callback,
                 std::function<void()> refused = {}) {
    // The handler keeps a reference to the message, not a copy, so a message passed here must
    // outlive the reply. The two used are constants at namespace scope.
    return [&message, callback = std::move(callback), refused = std::move(refused)](const VerifiedReply<Reply>& reply) {
        if (!PacketManager::checkResult(message, reply)) {
            if (refused) refused();
            return;
        }
        if (callback) callback(reply.body());
    };
}

}  // namespace

void PacketManager::OfflineReward::rewardOffline(ReplyCallback callback, const std::function<void()>& unanswered) {
    // `unanswered` is passed twice because the two endings take separate routes: a refused reply
    // reaches it through grantedOnly, a missing reply through send.
    send(
        kRewardOffline,
        [](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_rewardOffline(fbb, header);
        },
        grantedOnly(kRewardOffline, std::move(callback), unanswered), unanswered);
}

// Takes no handler for a refusal, so the caller hears of a granted claim only.
void PacketManager::OfflineReward::adsRewardOffline(ReplyCallback callback) {
    send(
        kAdsRewardOffline,
        [](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_adsRewardOffline(fbb, header);
        },
        grantedOnly(kAdsRewardOffline, std::move(callback)));
}
