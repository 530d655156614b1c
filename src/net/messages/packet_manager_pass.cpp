#include "net/messages/packet_manager_pass.h"

#include <utility>

#include "pass_generated.h"
#include "platform/core/log.h"
#include "state/user_info.h"
#include "toolkit/zub_utils.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr Message<NoBody, proto::proto_readPassInfoReply> kReadPassInfo{
    .name = "readPassInfo", .path = "v0/user/seasonPass/info", .method = platform::HttpMethod::Get};

}  // namespace

void PacketManager::Pass::readPassInfo(ReplyCallback callback) {
    sendForUser(kReadPassInfo, [callback = std::move(callback)](const VerifiedReply<proto::proto_readPassInfoReply>& reply) {
        UserInfo& user = UserInfo::getInstance();
        user.setPassType(reply->pass_kind());
        user.setPassIdx(reply->pass_index());
        user.setIsBuyPass(reply->bought());
        platform::Log::info(ZubUtils::format("readPassInfo: pass %d of kind %d", user.getPassIdx(),
                                             static_cast<int>(user.getPassType())));
        if (callback) callback(reply.body());
    });
}
