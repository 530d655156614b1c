/*
 * Reports the outcome of a finished run to the server and hands the reply body to the caller as it
 * came. The three methods share one shape: they copy the callback into a handler for the lost
 * case, then give send a message description, a builder for the request and a pass-through for the
 * reply. No player state changes here, so the caller must read the result from the body itself and
 * must accept null.
 */
#include "net/messages/packet_manager_event_runs.h"

#include <cstdint>
#include <functional>
#include <utility>

#include "event_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr Message<proto::proto_finishSelectBuffEvent, proto::proto_finishSelectBuffEventReply> kFinishSelectBuff{
    .name = "finishSelectBuffEvent", .path = "v0/user/event/finishSelectBuffEvent", .result = ResultKind::Int32};
constexpr Message<proto::proto_finishMiniMapEvent, proto::proto_finishMiniMapEventReply> kFinishMiniMap{
    .name = "finishMiniMapEvent", .path = "v0/user/event/finishMiniMapEvent", .result = ResultKind::Int32};
constexpr Message<proto::proto_finishEventRuinsExpedition, proto::proto_finishEventRuinsExpeditionReply> kFinishRuins{
    .name = "finishEventRuinsExpedition", .path = "v0/user/event/finishEventRuinsExpedition",
    .result = ResultKind::Int32};

// The battle must leave its loading popup even when no reply comes.
std::function<void()> lostCallsBack(PacketManager::ReplyCallback callback) {
    // The callback is kept by value because the handler may run long after the method has
    // returned. An empty callback is allowed and then nothing happens.
    return [callback = std::move(callback)] {
        if (callback) callback(nullptr);
    };
}

}  // namespace

void PacketManager::EventRuns::finishSelectBuffEvent(int day, int wavesCleared, unsigned int timeMs,
                                                     ReplyCallback callback) {
    // Copied before the send, since the same callback is moved into passThrough in the argument
    // list below. Arguments have no fixed order of evaluation, so a copy made there could be taken
    // from an already emptied callback.
    auto lost = lostCallsBack(callback);
    send(
        kFinishSelectBuff,
        [day, wavesCleared, timeMs](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // The casts expect a day and a wave count of zero or more: -1 would travel as
            // 4294967295.
            return proto::Createproto_finishSelectBuffEvent(fbb, header, static_cast<std::uint32_t>(day),
                                                            static_cast<std::uint32_t>(wavesCleared), timeMs);
        },
        passThrough<proto::proto_finishSelectBuffEventReply>(std::move(callback)), std::move(lost));
}

void PacketManager::EventRuns::finishMiniMapEvent(int tile, int stage, bool success, ReplyCallback callback) {
    auto lost = lostCallsBack(callback);
    send(
        kFinishMiniMap,
        [tile, stage, success](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // The Direct variant takes the list as plain text and writes the string into the
            // buffer before it starts the table. Success travels as 1, a lost run as 0.
            return proto::Createproto_finishMiniMapEventDirect(fbb, header, static_cast<std::uint32_t>(tile),
                                                               static_cast<std::uint32_t>(stage), success ? 1u : 0u,
                                                               "[]");
        },
        passThrough<proto::proto_finishMiniMapEventReply>(std::move(callback)), std::move(lost));
}

void PacketManager::EventRuns::finishEventRuinsExpedition(int expedition, unsigned int bossHpLeft,
                                                          ReplyCallback callback) {
    auto lost = lostCallsBack(callback);
    send(
        kFinishRuins,
        [expedition, bossHpLeft](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_finishEventRuinsExpedition(fbb, header, static_cast<std::uint32_t>(expedition),
                                                                 bossHpLeft);
        },
        passThrough<proto::proto_finishEventRuinsExpeditionReply>(std::move(callback)), std::move(lost));
}
