/*
 * Sends the outcome of finished fights to the server and hands each reply to the caller through
 * passThrough, storing nothing itself. The clear methods and the tile and raid reports turn the
 * callback into their failure handler too, so a caller hears of a failure as a call with null. The
 * sweep is the exception, with a failure handler of its own. It shares its message with the
 * monster dungeon's clear, told apart by the last flag.
 */
#include "net/messages/packet_manager_content_clears.h"

#include <utility>

#include "content_clears_generated.h"
#include "dungeon_generated.h"
#include "event_generated.h"
#include "guild_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr Message<proto::proto_clearDungeonDefence, proto::proto_clearDungeonDefenceReply> kClearDefense{
    .name = "clearDungeonDefence", .path = "v0/user/dungeonDefence/clear", .result = ResultKind::Int32};
constexpr Message<proto::proto_finishGuildRaidTile, proto::proto_guildRaidResultReply> kFinishGuildRaidTile{
    .name = "finishGuildRaidTile", .path = "v0/user/dungeon/guildraid/finishGuildRaidTile",
    .result = ResultKind::OneByte};
constexpr Message<proto::proto_clearEventGMRaid, proto::proto_clearEventGMRaidReply> kUpdateGMRaid{
    .name = "updateGMRaid", .path = "v0/user/event/updateGMRaid", .result = ResultKind::Int32};
constexpr Message<proto::proto_clearDungeonMonster_v2, proto::proto_clearDungeonMonsterReply> kClearMonster{
    .name = "clearDungeonMonster", .path = "v2/user/dungeon/Monster/clear", .result = ResultKind::Int32};

// Wraps a copy of the callback, so the handler stays usable after the caller's own callback has
// been moved away. An empty callback gives a handler that does nothing.
std::function<void()> calledWithNothing(const PacketManager::ReplyCallback& callback) {
    return [callback] {
        if (callback) callback(nullptr);
    };
}

}  // namespace

void PacketManager::ContentClears::clearDungeonDefense(unsigned int week, unsigned int levelIndex, bool success,
                                                       ReplyCallback callback) {
    // Made before send() is called, because the callback is moved into passThrough among its
    // arguments. C++ does not fix the order in which arguments are evaluated, so building the
    // handler there could copy a callback already emptied. The same holds for the other methods
    // that do this.
    const std::function<void()> failed = calledWithNothing(callback);
    send(
        kClearDefense,
        [week, levelIndex, success](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // This message takes the outcome as a number, 1 for a win and 0 for a loss, while
            // updateGMRaid passes its bool as it is.
            return proto::Createproto_clearDungeonDefence(fbb, header, week, levelIndex, success ? 1u : 0u);
        },
        passThrough<proto::proto_clearDungeonDefenceReply>(std::move(callback)), failed);
}

// Reports the damage done to the tile and no win or loss; a damage of 0 is sent like any other.
void PacketManager::ContentClears::finishGuildRaidTile(unsigned int guildIndex, unsigned int tile,
                                                       std::uint32_t damage, ReplyCallback callback) {
    const std::function<void()> failed = calledWithNothing(callback);
    send(
        kFinishGuildRaidTile,
        [guildIndex, tile, damage](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_finishGuildRaidTile(fbb, header, guildIndex, tile, damage);
        },
        passThrough<proto::proto_guildRaidResultReply>(std::move(callback)), failed);
}

void PacketManager::ContentClears::updateGMRaid(unsigned int day, unsigned int stage, bool success,
                                                ReplyCallback callback) {
    const std::function<void()> failed = calledWithNothing(callback);
    send(
        kUpdateGMRaid,
        [day, stage, success](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_clearEventGMRaid(fbb, header, day, stage, success);
        },
        passThrough<proto::proto_clearEventGMRaidReply>(std::move(callback)), failed);
}

void PacketManager::ContentClears::clearDungeonMonster(unsigned int stage, unsigned int cycles,
                                                       const std::array<int, 5>& kills, unsigned int myTotems,
                                                       unsigned int enemyTotems, ReplyCallback callback) {
    const std::function<void()> failed = calledWithNothing(callback);
    // The five counts keep their order from kills[0] to kills[4]. They must not be negative: the
    // cast would turn -1 into 4294967295.
    const proto::proto_dungeonMonsterInfo counted(
        static_cast<std::uint32_t>(kills[0]), static_cast<std::uint32_t>(kills[1]), static_cast<std::uint32_t>(kills[2]),
        static_cast<std::uint32_t>(kills[3]), static_cast<std::uint32_t>(kills[4]));
    send(
        kClearMonster,
        [stage, cycles, counted, myTotems, enemyTotems](flatbuffers::FlatBufferBuilder& fbb,
                                                        MessageFrame::HeaderOffset header) {
            // The struct is captured by value, so its address is valid whenever the builder runs.
            // The closing false marks a clear that was played.
            return proto::Createproto_clearDungeonMonster_v2(fbb, header, stage, cycles, &counted, myTotems,
                                                             enemyTotems, false);
        },
        passThrough<proto::proto_clearDungeonMonsterReply>(std::move(callback)), failed);
}

// Clears a stage without a fight: only the stage has a real value, while cycles, kills and totems
// go as 0 and the closing true marks the sweep. On failure the callback is not called with null;
// the separate handler is passed on instead.
void PacketManager::ContentClears::sweepDungeonMonster(unsigned int stage, ReplyCallback callback,
                                                       const std::function<void()>& failed) {
    send(
        kClearMonster,
        [stage](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // A FlatBuffers struct is copied into the table while it is being built, so a local
            // that lasts until the return is enough.
            const proto::proto_dungeonMonsterInfo none(0, 0, 0, 0, 0);
            return proto::Createproto_clearDungeonMonster_v2(fbb, header, stage, 0, &none, 0, 0, true);
        },
        passThrough<proto::proto_clearDungeonMonsterReply>(std::move(callback)), failed);
}
