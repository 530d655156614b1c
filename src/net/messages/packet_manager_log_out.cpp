/*
 * Sends the log-out time request, a GET without a body, and passes the reply to the callback
 * without touching any state here.
 */
#include "net/messages/packet_manager_log_out.h"

#include "common_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr Message<NoBody, proto::proto_unreadReply> kUpdateLogOutTime{
    .name = "updateLogOutTime", .path = "v0/user/resource/updateLogOutTime", .method = platform::HttpMethod::Get};

}  // namespace

void PacketManager::LogOut::updateLogOutTime(ReplyCallback callback) {
    sendForUser(kUpdateLogOutTime, passThrough<proto::proto_unreadReply>(std::move(callback)));
}
