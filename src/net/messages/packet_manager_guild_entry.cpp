/*
 * Sends the guild requests for attendance, emblem and name edits, master dismissal and point
 * investment, and hands the verified replies to the caller's answer. A method pairs a constexpr
 * message description with one lambda that builds the FlatBuffers request and another that takes
 * the reply. The two edits share sendEdit because their reply type is the same. Attendance and
 * investment pass the whole reply on, while the edits and the dismissal reduce it to an int. No
 * guild state is changed here, so updating it is left to the caller.
 */
#include "net/messages/packet_manager_guild_entry.h"

#include <utility>

#include "guild_generated.h"
#include "guild_member_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using EditReply = proto::proto_guildEditReply;

// The result is the reply's last field, read by the screen.
constexpr Message<proto::proto_attendanceGuild, proto::proto_attendanceGuildReply> kAttendanceGuild{
    .name = "attendanceGuild", .path = "v0/guild/attendanceGuild", .cover = true};
constexpr Message<proto::proto_updateGuildEmblem, EditReply> kUpdateGuildEmblem{
    .name = "updateGuildEmblem", .path = "v0/guild/updateGuildEmblem", .result = ResultKind::Int32, .cover = true};
constexpr Message<proto::proto_updateGuildName, EditReply> kUpdateGuildName{
    .name = "updateGuildName", .path = "v0/guild/updateGuildName", .result = ResultKind::Int32, .cover = true};
constexpr Message<proto::proto_dismissalGuildMaster, proto::proto_guildResultReply> kDismissalGuildMaster{
    .name = "dismissalGuildMaster",
    .path = "v0/guild/dismissalGuildMaster",
    .result = ResultKind::OneByte,
    .cover = true};
constexpr Message<proto::proto_investGuildPoint, proto::proto_investGuildPointReply> kInvestGuildPoint{
    .name = "investGuildPoint", .path = "v0/guild/investGuildPoint", .result = ResultKind::OneByte};

// The edits' screens show their own alert for every code.
template <class Request, class Fill>
void sendEdit(const Message<Request, EditReply>& message, Fill fill, std::function<void(int result)> answer) {
    // No failure callback is passed on this path, so a request that is given up or whose reply
    // fails verification leaves the answer uncalled. The code goes through unchanged: 127 arrives
    // as 127.
    PacketManager::send(message, std::move(fill), [answer = std::move(answer)](const VerifiedReply<EditReply>& reply) {
        if (answer) answer(reply.result());
    });
}

}  // namespace

void PacketManager::GuildEntry::attendanceGuild(std::uint32_t guildIdx,
                                                std::function<void(const AttendReply& reply)> answer,
                                                const std::function<void()>& failed) {
    send(
        kAttendanceGuild,
        [&](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_attendanceGuild(fbb, header, guildIdx);
        },
        [answer = std::move(answer)](const VerifiedReply<proto::proto_attendanceGuildReply>& reply) {
            // A FlatBuffers table is a view into its message buffer, so the answer must copy the
            // fields it wants to keep rather than hold on to the reference.
            if (answer) answer(*reply);
        },
        failed);
}

void PacketManager::GuildEntry::updateGuildEmblem(std::uint32_t guildIdx, std::uint32_t edge,
                                                  std::uint32_t background, std::uint32_t symbol,
                                                  std::function<void(int result)> answer) {
    sendEdit(
        kUpdateGuildEmblem,
        [&](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateGuildEmblem(fbb, header, guildIdx, edge, background, symbol);
        },
        std::move(answer));
}

void PacketManager::GuildEntry::updateGuildName(std::uint32_t guildIdx, const std::string& name,
                                                std::function<void(int result)> answer) {
    sendEdit(
        kUpdateGuildName,
        [&](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // The Direct variant writes the string into the buffer before it starts the table. It
            // takes a C string, so a name with a zero byte in it would end there.
            return proto::Createproto_updateGuildNameDirect(fbb, header, guildIdx, name.c_str());
        },
        std::move(answer));
}

void PacketManager::GuildEntry::dismissalGuildMaster(std::uint32_t guildIdx, std::function<void(int result)> answer) {
    send(
        kDismissalGuildMaster,
        [&](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_dismissalGuildMaster(fbb, header, guildIdx);
        },
        [answer = std::move(answer)](const VerifiedReply<proto::proto_guildResultReply>& reply) {
            // Success is folded to 0, so the answer can test for that alone, while a refusal keeps
            // its own code.
            if (answer) answer(reply.succeeded() ? 0 : reply.result());
        });
}

void PacketManager::GuildEntry::investGuildPoint(std::uint32_t guildIdx, const std::vector<Resource>& resources,
                                                 std::function<void(const InvestReply& reply)> answer,
                                                 const std::function<void()>& failed) {
    send(
        kInvestGuildPoint,
        [&](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // The Direct variant takes the vector by pointer and treats null as absent. An empty
            // vector is therefore still written, with length 0.
            return proto::Createproto_investGuildPointDirect(fbb, header, guildIdx, &resources);
        },
        [answer = std::move(answer)](const VerifiedReply<InvestReply>& reply) {
            // The result is not tested here, so a refusal reaches the answer too and the caller
            // must read it from the reply.
            if (answer) answer(*reply);
        },
        failed);
}
