/*
 * Sends the three rating board requests and ends each in a callback. The read passes its hero id
 * as text through sendForUser, while the two writes build a FlatBuffers body and go through send.
 * Two small factories serve all three: one forwards the verified reply body untouched, the other
 * passes null for a failed request. No result code is looked at on the way, so a refusal inside a
 * delivered body reaches the callback like a success.
 */
#include "net/messages/packet_manager_hero_comment.h"

#include <cstdint>
#include <string>

#include "hero_comment_generated.h"
#include "hero_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr Message<NoBody, proto::proto_readHeroCommentResult> kHeroCommentRead{
    .name = "readHeroComment",
    .path = "v0/user/hero/readHeroComment",
    .method = platform::HttpMethod::Get,
    .cover = true};
constexpr Message<proto::proto_updateCommentLike, proto::proto_updateCommentLikeResult> kHeroCommentLike{
    .name = "updateCommentLike", .path = "v0/user/hero/updateCommentLike", .cover = true};
// The reply is typed as proto_costumeWearResult, so updateHeroComment's handler names that type
// too and the callback must decode the body as that table.
constexpr Message<proto::proto_updateHeroComment, proto::proto_costumeWearResult> kHeroCommentWrite{
    .name = "updateHeroComment", .path = "v0/user/hero/updateHeroComment", .cover = true};

// Reply has to match the message's reply type; the callback itself gets only the body pointer,
// without the type. The callback is captured by copy, so the handler does not depend on the
// caller's object.
template <class Reply>
auto heroCommentHandler(const PacketManager::ReplyCallback& callback) {
    return [callback](const VerifiedReply<Reply>& reply) { PacketManager::callBack(callback, reply.body()); };
}

std::function<void()> heroCommentFailed(const PacketManager::ReplyCallback& callback) {
    return [callback] { PacketManager::callBack(callback, nullptr); };
}

}  // namespace

void PacketManager::HeroComment::readHeroComment(int heroId, const ReplyCallback& callback) {
    sendForUser(kHeroCommentRead, {std::to_string(heroId)},
                heroCommentHandler<proto::proto_readHeroCommentResult>(callback), heroCommentFailed(callback));
}

void PacketManager::HeroComment::updateCommentLike(int heroId, int commentId, const ReplyCallback& callback) {
    send(
        kHeroCommentLike,
        [heroId, commentId](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateCommentLike(fbb, header, static_cast<std::uint32_t>(heroId),
                                                        static_cast<std::uint32_t>(commentId));
        },
        heroCommentHandler<proto::proto_updateCommentLikeResult>(callback), heroCommentFailed(callback));
}

void PacketManager::HeroComment::updateHeroComment(int heroId, const std::string& text, float rating,
                                                   const ReplyCallback& callback) {
    send(
        kHeroCommentWrite,
        [heroId, text, rating](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // FlatBuffers forbids creating a string while a table is being built, so the text is
            // written first and the table stores its offset.
            const auto comment = fbb.CreateString(text);
            return proto::Createproto_updateHeroComment(fbb, header, static_cast<std::uint32_t>(heroId), comment, rating);
        },
        heroCommentHandler<proto::proto_costumeWearResult>(callback), heroCommentFailed(callback));
}
