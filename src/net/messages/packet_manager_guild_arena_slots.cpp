// The own guild's guild-arena team changes: the three teams of roster heroes and the two heroes.
#include <cstdint>
#include <utility>
#include <vector>

#include "guild_generated.h"
#include "net/messages/packet_manager_guild_arena.h"
#include "state/user_info.h"
#include "data/guild/info_guild.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Reply = proto::proto_updateGuildArenaSlotReply;

// Both messages share one reply type, so a handler made by resultOnly serves either of them, and
// the result is read as a single byte.
constexpr Message<proto::proto_updateGuildArenaSlotList_v1, Reply> kUpdateGuildArenaSlotList{
    .name = "updateGuildArenaSlotList",
    .path = "v1/user/arenaGuild/updateGuildArenaSlotList",
    .result = ResultKind::OneByte};
constexpr Message<proto::proto_updateGuildArenaSlot_v1, Reply> kUpdateGuildArenaSlot{
    .name = "updateGuildArenaSlot", .path = "v1/user/arenaGuild/updateGuildArenaSlot", .result = ResultKind::OneByte};

// A player without guild data gives 0. Neither caller stops on that, so the request still goes
// out, with guild 0.
std::uint32_t ownGuildIndex() {
    const InfoGuild* guild = UserInfo::getInstance().getGuildInfo();
    return guild != nullptr ? static_cast<std::uint32_t>(guild->getIdx()) : 0;
}

// The screens tell the results apart themselves, so every verified reply reaches them.
auto resultOnly(PacketManager::GuildArena::ResultCallback callback) {
    // The handler owns the callback and does not depend on the caller's argument staying alive. A
    // refusal arrives here as an ordinary result: result 3 runs callback(3), not `failed`.
    return [callback = std::move(callback)](const VerifiedReply<Reply>& reply) {
        if (callback) callback(reply.result());
    };
}

}  // namespace

void PacketManager::GuildArena::updateGuildArenaSlotList(const std::vector<SlotEntry>& entries,
                                                         ResultCallback callback, std::function<void()> failed) {
    std::vector<proto::proto_arenaGuildSlot_v1> slots;
    slots.reserve(entries.size());
    // Entries go out one for one in the given order. An empty slot is sent like any other: team 2,
    // slot 1 with owner 0 and roster id 0 becomes the struct (2, 1, 0, 0).
    for (const SlotEntry& entry : entries)
        slots.emplace_back(static_cast<std::uint32_t>(entry.team), static_cast<std::uint32_t>(entry.slot),
                           static_cast<std::uint32_t>(entry.owner), entry.rosterId);
    const std::uint32_t guild = ownGuildIndex();
    send(
        kUpdateGuildArenaSlotList,
        [&](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // The vector is built as an argument, so it is finished before the table begins;
            // FlatBuffers does not allow one to be built inside the other. The lambda borrows
            // `slots` and `guild`, so it must run before this function returns.
            return proto::Createproto_updateGuildArenaSlotList_v1(fbb, header, guild, fbb.CreateVectorOfStructs(slots));
        },
        resultOnly(std::move(callback)), std::move(failed));
}

void PacketManager::GuildArena::updateGuildArenaSlot(int characterId, int slot, ResultCallback callback,
                                                     std::function<void()> failed) {
    const std::uint32_t guild = ownGuildIndex();
    send(
        kUpdateGuildArenaSlot,
        [&](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateGuildArenaSlot_v1(fbb, header, guild, static_cast<std::uint32_t>(characterId),
                                                              static_cast<std::uint32_t>(slot));
        },
        resultOnly(std::move(callback)), std::move(failed));
}
