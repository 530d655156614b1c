/*
 * Asks the server to raise an owned piece's grade and returns the answer as plain data.
 * gradeEquipment packs the picked pieces and items into the request; readGrade copies a verified
 * reply into a GradeResult, so the caller needs no generated reply type. Nothing the player holds
 * is changed here: applying the gold, grade, options and resources is left to the caller.
 */
#include <utility>

#include "data/game_manager.h"
#include "item_generated.h"
#include "net/messages/packet_manager_crafting.h"
#include "platform/core/log.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr ResultText kGradeFailures[] = {
    {1, "common_1931"}, {6, "common_1932"}, {7, "common_302"}, {9, "common_2734"}, {70, "common_1261"}};

constexpr Message<proto::proto_createUserEquipment_v1, proto::proto_createUserEquipmentReply_v1> kGradeEquip{
    .name = "gradeEquipment",
    .path = "v1/user/equipment/grade",
    .result = ResultKind::OneByte,
    .failures = kGradeFailures};

constexpr std::uint32_t kFirstGroup = 1;
constexpr std::uint32_t kSecondGroup = 2;

PacketManager::Crafting::GradeResult readGrade(const VerifiedReply<proto::proto_createUserEquipmentReply_v1>& reply) {
    PacketManager::Crafting::GradeResult read;
    read.result = reply.result();
    // A refusal carries only its code: gold stays 0 and the lists stay empty, so the receiver must
    // test succeeded() before applying them.
    if (!reply.succeeded()) return read;
    read.gold = reply->gold();
    if (const proto::proto_gradedEquipment* piece = reply->equipment()) {
        read.hasPiece = true;
        read.grade = piece->grade();
        if (const auto* options = piece->options()) {
            for (const proto::proto_equipmentOption* option : *options) read.options.emplace_back(option->kind(), option->value());
        }
    } else {
        platform::Log::warning("gradeEquipment: the reply names no piece");
    }
    // Read even when the reply names no piece, so the resources still reach the caller.
    if (const auto* rewards = reply->rewards()) {
        for (const proto::proto_totalResourceInfo* record : *rewards) {
            if (record != nullptr) read.resources.push_back(GameManager::GetRewardData(record));
        }
    }
    return read;
}

}  // namespace

void PacketManager::Crafting::gradeEquipment(const GradeRequest& request, std::function<void(const GradeResult&)> done,
                                             std::function<void()> failed) {
    send(
        kGradeEquip,
        [request](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // Both groups are sent each time, an empty one included, and the number tells them
            // apart.
            const std::vector<flatbuffers::Offset<proto::proto_equipmentMaterialInfo>> groups{
                proto::Createproto_equipmentMaterialInfoDirect(fbb, kFirstGroup, &request.firstPieces),
                proto::Createproto_equipmentMaterialInfoDirect(fbb, kSecondGroup, &request.secondPieces)};
            std::vector<flatbuffers::Offset<proto::proto_itemInfo>> items;
            for (const GradeItem& item : request.transferItems)
                items.push_back(proto::Createproto_itemInfo(fbb, item.type, item.index, item.count));
            return proto::Createproto_createUserEquipment_v1Direct(fbb, header, request.uniqueId, &groups,
                                                                   &request.pieceItems, &items);
        },
        [done = std::move(done)](const VerifiedReply<proto::proto_createUserEquipmentReply_v1>& reply) {
            // The returned value is not needed, since readGrade passes the code on and done runs
            // for refusals too.
            checkResult(kGradeEquip, reply);
            if (done) done(readGrade(reply));
        },
        failed);
}
