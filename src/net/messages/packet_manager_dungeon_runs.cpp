/*
 * Sends the finish reports of the tower and lab runs and turns the verified replies into plain
 * structs for the battle. Each sender gives send() a message description, a lambda that builds the
 * request and a handler for the reply; the clear and the ranked lab report add a failure handler
 * that hands on a default struct. The handlers store nothing themselves, so what a reply holds
 * reaches the game through `done` alone, and an empty `done` is skipped.
 */
#include "net/messages/packet_manager_dungeon_runs.h"

#include <memory>
#include <utility>

#include "data/game_manager.h"
#include "dungeon_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr Message<proto::proto_clearDungeonTower_v1, proto::proto_clearDungeonTower_v1Reply> kClearDungeonTower{
    .name = "clearDungeonTower", .path = "v1/user/dungeonTower/clear", .result = ResultKind::Int32};
constexpr Message<proto::proto_finishUserDungeonLab, proto::proto_finishUserDungeonLabReply> kFinishDungeonLab{
    .name = "finishUserDungeonLab", .path = "v1/user/dungeon/lab/finishUserDungeonLab", .result = ResultKind::Int32};
// Reuses the request table of the real lab report, so the same three values travel to another
// path; the reply has a type of its own.
constexpr Message<proto::proto_finishUserDungeonLab, proto::proto_finishUserDungeonLabTestModeReply>
    kFinishDungeonLabTestMode{
        .name = "finishDungeonLabTestMode", .path = "v0/user/dungeon/lab/finish/testmode", .result = ResultKind::Int32};

}  // namespace

void PacketManager::DungeonRuns::clearDungeonTower(std::uint32_t level, std::uint32_t floor, std::uint32_t bossDamage,
                                                   bool success, TowerDone done) {
    // Both the reply handler and the failure handler need the callback, but it can be moved into
    // only one of them. The shared pointer lets both hold the same function.
    auto shared = std::make_shared<TowerDone>(std::move(done));
    send(
        kClearDungeonTower,
        [level, floor, bossDamage, success](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_clearDungeonTower_v1(fbb, header, level, floor, bossDamage, success);
        },
        [shared](const VerifiedReply<proto::proto_clearDungeonTower_v1Reply>& reply) {
            TowerReply read;
            // Set only here, so a reply with result 0 and no rewards can still be told from the
            // default struct of the failure handler.
            read.answered = true;
            read.result = reply.result();
            read.gems = reply->ruby();
            read.freeCount = reply->free_count();
            read.paidCount = reply->paid_count();
            // A list the server left out reads as null, and read.rewards then stays empty.
            if (const auto* rewards = reply->rewards()) {
                for (const proto::proto_totalResourceInfo* reward : *rewards)
                    if (reward != nullptr) read.rewards.push_back(GameManager::GetRewardData(reward));
            }
            if (*shared) (*shared)(read);
        },
        [shared] {
            if (*shared) (*shared)(TowerReply{});
        });
}

void PacketManager::DungeonRuns::finishUserDungeonLab(std::uint32_t bossNumber, std::uint32_t stage,
                                                      std::uint32_t timeMs, LabDone done) {
    auto shared = std::make_shared<LabDone>(std::move(done));
    send(
        kFinishDungeonLab,
        [bossNumber, stage, timeMs](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_finishUserDungeonLab(fbb, header, bossNumber, stage, timeMs);
        },
        [shared](const VerifiedReply<proto::proto_finishUserDungeonLabReply>& reply) {
            LabReply read;
            read.result = reply.result();
            read.bestStage = reply->best_stage();
            read.bestTimeMs = reply->best_time_ms();
            if (*shared) (*shared)(read);
        },
        [shared] {
            // LabReply has no flag like the tower's `answered`, so `done` sees a lost request as a
            // result, stage and time of 0.
            if (*shared) (*shared)(LabReply{});
        });
}

void PacketManager::DungeonRuns::finishDungeonLabTestMode(std::uint32_t bossNumber, std::uint32_t stage,
                                                          std::uint32_t timeMs, std::function<void()> done) {
    // No failure handler is passed here, so a caller must not wait for `done` after a lost
    // request.
    send(
        kFinishDungeonLabTestMode,
        [bossNumber, stage, timeMs](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_finishUserDungeonLab(fbb, header, bossNumber, stage, timeMs);
        },
        [done = std::move(done)](const VerifiedReply<proto::proto_finishUserDungeonLabTestModeReply>&) {
            if (done) done();
        });
}
