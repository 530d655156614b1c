/*
 * Builds the feed request and applies the parts that equipment replies share. FeedRequest copies
 * the ids and counts out of the records when it is constructed, so writing the message later reads
 * just its own vectors. The reply helpers change UserInfo or show messages through PacketManager,
 * and those that take a list treat null as empty.
 */
#include "net/messages/equipment/equipment_replies.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>

#include "data/equipment/info_item.h"
#include "data/records/info_equip.h"
#include "net/messages/packet_manager_equipment.h"
#include "platform/core/log.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace equipment_replies {

namespace {

constexpr const char* kPieceWorn = "common_236";

}  // namespace

FeedRequest::FeedRequest(std::uint32_t recipe, const platform::RefVector<InfoItem>& fedItems,
                         const platform::RefVector<InfoEquip>& fedPieces)
    : recipeIdx(recipe) {
    for (const InfoItem* item : fedItems) items.emplace_back(item->getIdx(), item->getSelectedCount());
    for (const InfoEquip* piece : fedPieces) pieceIds.push_back(piece->getUniqueId());
}

flatbuffers::Offset<proto::proto_updateUserEquipmentExp> FeedRequest::operator()(
    flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) const {
    // Empty lists are still passed by address, so they go out as empty vectors and not as absent
    // fields.
    return proto::Createproto_updateUserEquipmentExpDirect(fbb, header, recipeIdx, &pieceIds, &items);
}

std::unordered_set<int> applyItemChanges(const ChangeList* items,
                                         const std::function<void(int, int, int)>& changed) {
    std::unordered_set<int> listed;
    if (items == nullptr) return listed;
    UserInfo& user = UserInfo::getInstance();
    for (const proto::proto_goodsResource* item : *items) {
        const int index = item->index();
        // Kept in 64 bits so that the difference below is signed: going from 5 to 3 gives -2,
        // where unsigned 32-bit arithmetic would wrap.
        const std::int64_t held = user.getItemCount(index);
        const std::uint32_t now = clampedNumber<std::uint32_t>(item->count(), {"goods resources", "count"});
        // Recorded before the equality test, so an item whose count did not change is in the
        // answer too.
        listed.insert(index);
        if (now == held) continue;
        // Runs before setItem, so during the callback UserInfo still holds the old count.
        if (changed)
            changed(item->type(), index, clampedNumber<int>(now - held, {"goods resources", "count"}));
        user.setItem(index, now);
    }
    return listed;
}

void reportListedFailure(std::span<const ResultText> known, std::int32_t code) {
    bool listed = code == 0;
    for (const ResultText& entry : known) listed = listed || entry.code == code;
    if (listed) PacketManager::reportFailure(known, code);
}

void reportWornPiece(const ChangeList* entries) {
    if (entries != nullptr && entries->size() > 0) {
        const NumberSource source{"equipment change list", "index"};
        // Here the entry's index field carries a piece's unique id. If it has no exact 32-bit
        // value, neither message is shown, as the return below covers both cases.
        if (const std::optional<std::uint32_t> uniqueId =
                exactNumber<std::uint32_t>(entries->Get(0)->index(), source))
            PacketManager::Equipment::readDontConversionEquipmentInfo(true, *uniqueId);
        return;
    }
    PacketManager::show({ResultReport::Toast, {}, Language::Lang(kPieceWorn)});
}

std::vector<std::uint32_t> idsOf(const flatbuffers::Vector<std::uint32_t>* ids) {
    return ids == nullptr ? std::vector<std::uint32_t>()
                          : std::vector<std::uint32_t>(ids->begin(), ids->end());
}

}  // namespace equipment_replies

