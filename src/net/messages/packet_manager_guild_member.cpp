/*
 * Sends the changes a guild member makes and hands the outcome to the caller. Most methods write
 * their request body in a fill and pass it with a message constant to sendChange, which shows the
 * toast for a refusal and reduces the reply to one int, 0 for success. The memo read and the
 * donation have reply types of their own, so they call send directly and hand over the whole
 * reply. No guild record of the client is written here, so an update of local state is left to the
 * answer.
 */
#include "net/messages/packet_manager_guild_member.h"

#include <string>
#include <utility>
#include <vector>

#include "data/game_manager.h"
#include "guild_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Member = PacketManager::GuildMember;
using ResultReply = proto::proto_guildResultReply;
using platform::HttpMethod;

// The changes share one reply type, so sendChange takes any of these constants and deduces only
// the request type. The memo read and the donation below have other reply types and do not fit it.
constexpr Message<proto::proto_updateGuildNotify, ResultReply> kUpdateGuildNotify{
    .name = "updateGuildNotify", .path = "v0/guild/updateGuildNotify", .result = ResultKind::OneByte, .cover = true};
constexpr Message<proto::proto_updateGuildMemberGrade, ResultReply> kUpdateGuildMemberGrade{
    .name = "updateGuildMemberGrade", .path = "v0/guild/updateGuildMemberGrade", .result = ResultKind::OneByte, .cover = true};
constexpr Message<proto::proto_updateGuildMaster, ResultReply> kUpdateGuildMaster{
    .name = "updateGuildMaster", .path = "v0/guild/updateGuildMaster", .result = ResultKind::OneByte, .cover = true};
constexpr Message<proto::proto_leaveGuildMember, ResultReply> kLeaveGuildMember{
    .name = "leaveGuildMember", .path = "v0/guild/leaveGuildMember", .result = ResultKind::OneByte, .cover = true};
constexpr Message<proto::proto_updateGuildJoinType, ResultReply> kUpdateGuildJoinType{
    .name = "updateGuildJoinType", .path = "v0/guild/updateGuildJoinType", .result = ResultKind::OneByte, .cover = true};
constexpr Message<proto::proto_registGuildMemo, ResultReply> kRegistGuildMemo{
    .name = "registGuildMemo", .path = "v0/guild/registGuildMemo", .result = ResultKind::OneByte, .cover = true};
constexpr Message<proto::proto_updateGuildMemo, ResultReply> kUpdateGuildMemo{
    .name = "updateGuildMemo", .path = "v0/guild/updateGuildMemo", .result = ResultKind::OneByte, .cover = true};
constexpr Message<proto::proto_deleteGuildMemo, ResultReply> kDeleteGuildMemo{
    .name = "deleteGuildMemo", .path = "v0/guild/deleteGuildMemo", .result = ResultKind::OneByte, .cover = true};
constexpr Message<proto::proto_acceptGuildQuest, ResultReply> kAcceptGuildQuest{
    .name = "acceptGuildQuest", .path = "v0/guild/acceptGuildQuest", .result = ResultKind::OneByte, .cover = true};
constexpr Message<proto::proto_deleteGuild, ResultReply> kDeleteGuild{
    .name = "deleteGuild", .path = "v0/guild/deleteGuild", .result = ResultKind::OneByte, .cover = true};
// A GET without a body: the guild index travels as a string argument. No result kind is named,
// because this reply has no code to test.
constexpr Message<NoBody, proto::proto_readGuildMemoReply> kReadGuildMemo{
    .name = "readGuildMemo", .path = "v0/guild/memo", .method = HttpMethod::Get, .cover = true};
constexpr Message<proto::proto_updateGuildSkill, ResultReply> kUpdateGuildSkill{
    .name = "updateGuildSkill", .path = "v0/guild/updateGuildSkill", .result = ResultKind::OneByte, .cover = true};
constexpr Message<proto::proto_joinGuildMember, ResultReply> kJoinGuildMember{
    .name = "joinGuildMember", .path = "v0/guild/joinGuildMember", .result = ResultKind::OneByte, .cover = true};
// Field 0 holds the rewards; the result is field 1 and read by the handler.
constexpr Message<proto::proto_contributeGuild, proto::proto_contributeGuildReply> kContributeGuild{
    .name = "contributeGuild", .path = "v1/guild/contributeGuild", .cover = true};

// Sends one change; a refused code is the guild result toast unless `ownFailure`.
template <class Request, class Fill>
void sendChange(const Message<Request, ResultReply>& message, Fill fill, Member::Result answer,
                bool ownFailure = false) {
    // The handler owns the answer by move, so it does not depend on the caller's copy. The fills
    // passed in hold references to the arguments of the public method instead, so they are valid
    // only until that method returns.
    PacketManager::send(message, std::move(fill),
                        [answer = std::move(answer), ownFailure](const VerifiedReply<ResultReply>& reply) {
                            // A refused code 5 shows the toast for 5 and then reaches the answer
                            // as 5. With `ownFailure` set the toast is left out and the answer
                            // still gets 5, so the caller has to show the refusal itself.
                            if (!reply.succeeded() && !ownFailure)
                                GameManager::SetGuildResultToastPopup(reply.result());
                            // Success is handed on as a plain 0, whatever the reply carried. An
                            // empty answer is allowed; a refusal then still shows its toast.
                            if (answer) answer(reply.succeeded() ? 0 : reply.result());
                        });
}

}  // namespace

// The notice is borrowed by reference in the fill and written into the builder there, so a fill
// kept for later would read a string that may be gone.
void PacketManager::GuildMember::updateGuildNotify(std::uint32_t guildIdx, const std::string& notice, Result answer) {
    sendChange(
        kUpdateGuildNotify,
        [&](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // The Direct form creates the string in the builder before it starts the table, since
            // FlatBuffers does not allow a string to be built inside an open table. It takes a C
            // string, so the text ends at its first zero byte.
            return proto::Createproto_updateGuildNotifyDirect(fbb, header, guildIdx, notice.c_str());
        },
        std::move(answer));
}

void PacketManager::GuildMember::updateGuildMemberGrade(std::uint32_t guildIdx, std::uint32_t userIdx,
                                                        std::uint8_t grade, Result answer) {
    sendChange(
        kUpdateGuildMemberGrade,
        [&](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // The cast does not check the range: a grade outside the enum goes out as it is, and
            // the refusal is up to the server.
            return proto::Createproto_updateGuildMemberGrade(fbb, header, guildIdx, userIdx,
                                                             static_cast<proto::E_Guild_Member_Grade>(grade));
        },
        std::move(answer));
}

// The user comes before the guild here, the reverse of the grade change and the leave. Both are
// plain 32-bit numbers, so swapped arguments compile without a warning.
void PacketManager::GuildMember::updateGuildMaster(std::uint32_t userIdx, std::uint32_t guildIdx, Result answer) {
    sendChange(
        kUpdateGuildMaster,
        [&](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateGuildMaster(fbb, header, userIdx, guildIdx);
        },
        std::move(answer));
}

// The request names the member who goes, so one message serves both a player leaving and a master
// expelling someone else.
void PacketManager::GuildMember::leaveGuildMember(std::uint32_t guildIdx, std::uint32_t userIdx, Result answer) {
    sendChange(
        kLeaveGuildMember,
        [&](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_leaveGuildMember(fbb, header, guildIdx, userIdx);
        },
        std::move(answer));
}

// The join type goes out as the raw number, with no enum cast and no check of its range.
void PacketManager::GuildMember::updateGuildJoinType(std::uint32_t guildIdx, std::uint8_t joinType, Result answer) {
    sendChange(
        kUpdateGuildJoinType,
        [&](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateGuildJoinType(fbb, header, guildIdx, joinType);
        },
        std::move(answer));
}

void PacketManager::GuildMember::readGuildMemo(std::uint32_t guildIdx,
                                               std::function<void(const MemoListReply& reply)> answer) {
    // The index is passed as text in a list of arguments in place of a fill, as the message has no
    // body.
    send(kReadGuildMemo, std::vector<std::string>{std::to_string(guildIdx)},
         [answer = std::move(answer)](const VerifiedReply<MemoListReply>& reply) {
             // There is no code to judge, so no toast can come from here; the answer gets the
             // reply object itself. It gets a reference into the reply, so what it wants to keep
             // it should copy.
             if (answer) answer(*reply);
         });
}

void PacketManager::GuildMember::registGuildMemo(std::uint32_t guildIdx, const std::string& text, Result answer) {
    sendChange(
        kRegistGuildMemo,
        [&](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_registGuildMemoDirect(fbb, header, guildIdx, text.c_str());
        },
        std::move(answer));
}

// The memo is named by guild and memo index together, and the whole text is sent, not a difference
// to the old one.
void PacketManager::GuildMember::updateGuildMemo(std::uint32_t guildIdx, std::uint32_t memoIdx,
                                                 const std::string& text, Result answer) {
    sendChange(
        kUpdateGuildMemo,
        [&](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateGuildMemoDirect(fbb, header, guildIdx, memoIdx, text.c_str());
        },
        std::move(answer));
}

void PacketManager::GuildMember::deleteGuildMemo(std::uint32_t guildIdx, std::uint32_t memoIdx, Result answer) {
    sendChange(
        kDeleteGuildMemo,
        [&](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_deleteGuildMemo(fbb, header, guildIdx, memoIdx);
        },
        std::move(answer));
}

// The final `true` turns off the toast in sendChange; without it a refusal would show the toast on
// top of the caller's alert.
void PacketManager::GuildMember::acceptGuildQuest(std::uint32_t guildIdx, std::uint32_t questIdx, Result answer) {
    sendChange(
        kAcceptGuildQuest,
        [&](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_acceptGuildQuest(fbb, header, guildIdx, questIdx);
        },
        std::move(answer), true);
}

void PacketManager::GuildMember::contributeGuild(std::uint32_t guildIdx, bool advert,
                                                 std::function<void(const DonateReply& reply)> answer) {
    send(
        kContributeGuild,
        [&](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // The flag is sent as a number: 1 for a donation by advert, 0 for one without.
            return proto::Createproto_contributeGuild(fbb, header, guildIdx, advert ? 1 : 0);
        },
        [answer = std::move(answer)](const VerifiedReply<DonateReply>& reply) {
            // The message names no result kind, so the code is read from the reply's own field
            // here and compared with 0, where sendChange would ask succeeded().
            if (reply->result() != 0) GameManager::SetGuildResultToastPopup(reply->result());
            // Runs after a refusal too, so the answer has to look at the result before it uses the
            // rewards.
            if (answer) answer(*reply);
        });
}

// A success does not clear the player's guild index here. The guild raid messages test that index
// to tell whether there is a guild, so they go on sending until it is cleared elsewhere.
void PacketManager::GuildMember::deleteGuild(std::uint32_t guildIdx, Result answer) {
    sendChange(
        kDeleteGuild,
        [&](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_deleteGuild(fbb, header, guildIdx);
        },
        std::move(answer));
}

// Only the kind of skill is sent, not a target level. The answer gets just the code, so neither
// the new level nor the points left can be taken from it.
void PacketManager::GuildMember::updateGuildSkill(std::uint32_t guildIdx, std::uint32_t passiveKind, Result answer) {
    sendChange(
        kUpdateGuildSkill,
        [&](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateGuildSkill(fbb, header, guildIdx, passiveKind);
        },
        std::move(answer));
}

// The final `true` keeps sendChange from showing codes as a toast, because here a code other than
// 0 can also mean that the player got in.
void PacketManager::GuildMember::joinGuildMember(std::uint32_t guildIdx, Result answer) {
    sendChange(
        kJoinGuildMember,
        [&](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_joinGuildMember(fbb, header, guildIdx);
        },
        std::move(answer), true);
}
