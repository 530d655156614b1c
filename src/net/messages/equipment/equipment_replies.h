#pragma once
#include <cstdint>
#include <functional>
#include <span>
#include <unordered_set>
#include <vector>

#include "equipment_generated.h"
#include "item_generated.h"
#include "net/frame/message.h"
#include "net/frame/message_frame.h"
#include "platform/core/ref_vector.h"
#include "state/user_info.h"

// What the equipment, crafting and conversion replies share: the piece of an equipment entry, the
// item change list, the failure rule of the feeding replies and the answer to a worn piece.
class InfoEquip;
class InfoItem;

namespace equipment_replies {

namespace proto = GameWeb::Document::Protocol::Definition;
using ChangeList = flatbuffers::Vector<flatbuffers::Offset<proto::proto_goodsResource>>;

// Feeds items and pieces to a recipe; the inventory's feeding mode and the automatic conversion's
// part trade send it with their own handlers.
constexpr ResultText kFeedFailures[] = {{8, "common_2453"}, {13, "common_988"}, {50, "common_2113"}};
constexpr Message<proto::proto_updateUserEquipmentExp, proto::proto_updateUserEquipmentExpReply> kFeedRecipe{
    .name = "updateUserEquipmentExp",
    .path = "v1/user/equipment/updateUserEquipmentExp",
    .result = ResultKind::Int32,
    .failures = kFeedFailures};
// The feed request's values: each item with its selected count, in list order, and the pieces' ids.
struct FeedRequest {
    std::uint32_t recipeIdx = 0;
    std::vector<proto::proto_equipmentPiece> items;
    std::vector<std::uint32_t> pieceIds;

    FeedRequest(std::uint32_t recipe, const platform::RefVector<InfoItem>& fedItems,
                const platform::RefVector<InfoEquip>& fedPieces);
    flatbuffers::Offset<proto::proto_updateUserEquipmentExp> operator()(
        flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) const;
};

// A piece the server refused to consume because a team wears it.
constexpr std::int32_t kWornPiece = 108;


// Sets each listed item whose new count differs from the held one and tells `changed` the kind,
// index and difference. Answers the item indexes the list holds, whose counts are then the
// server's: a handler does not change them again.
std::unordered_set<int> applyItemChanges(
    const ChangeList* items, const std::function<void(int type, int index, int difference)>& changed);

// Reports code 0 (no result) and the known codes; any other failure shows nothing.
void reportListedFailure(std::span<const ResultText> known, std::int32_t code);

// A 108 reply: tells the player which team wears the first listed piece, or that a piece is worn.
void reportWornPiece(const ChangeList* entries);

// The ids of a reply's list.
std::vector<std::uint32_t> idsOf(const flatbuffers::Vector<std::uint32_t>* ids);

}  // namespace equipment_replies
