/*
 * Sends the report of a chat message, holding copies of both texts in the request so that it does
 * not depend on the caller's strings.
 */
#include "net/messages/packet_manager_chat.h"

#include "chat_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr Message<proto::proto_reportChatMessage, proto::proto_unreadReply> kReportChatMessage{
    .name = "reportChatMessage", .path = "v0/user/reportChatMessage"};

}  // namespace

void PacketManager::Chat::reportChatMessage(const std::string& name, const std::string& message,
                                            const ReplyCallback& callback, const std::function<void()>& failed) {
    send(
        kReportChatMessage,
        [name, message](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // Both strings are written before the table is started, because FlatBuffers does not
            // allow a string to be created inside an open table.
            const auto sender = fbb.CreateString(name);
            const auto text = fbb.CreateString(message);
            return proto::Createproto_reportChatMessage(fbb, header, sender, text);
        },
        [callback](const VerifiedReply<proto::proto_unreadReply>& reply) { callBack(callback, reply.body()); }, failed);
}
