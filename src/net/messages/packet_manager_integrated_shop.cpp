/*
 * Sends the integrated shop's three requests and passes each reply to the window's `answered`
 * function, or runs `failed` instead. The read unpacks its table into a plain ShopRead, while the
 * purchase and the reset hand on the reply table itself. Nothing here changes the player's state
 * or judges a result, so applying rewards, prices and new counts is left to the receiver.
 */
#include "net/messages/packet_manager_integrated_shop.h"

#include <utility>

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr Message<proto::proto_readShop_v2, proto::proto_readShop_v2Reply> kReadShop{
    .name = "readShop", .path = "v2/npc/readShop", .needsScene = true, .cover = true};
constexpr Message<proto::proto_purchaseItemOfTownShop_v2, proto::proto_purchaseItemOfTownShop_v2Reply>
    kPurchase{.name = "purchaseItemOfTownShop_v2",
              .path = "v2/npc/townShop/purchaseItemOfTownShop",
              .needsScene = true,
              .cover = true};
// Unlike the other two messages, this one declares a result kind: updateShop hands reply.result()
// on as a separate Int32.
constexpr Message<proto::proto_updateNpcShop_v2, proto::proto_updateNpcShop_v2Reply> kUpdateShop{
    .name = "updateNpcShop_v2",
    .path = "v2/npc/updateShop",
    .result = ResultKind::Int32,
    .needsScene = true,
    .cover = true};

}  // namespace

// Copies the reply's values into a ShopRead, so the window can keep the goods without holding on
// to the reply table. The category is cast to the integration type, with no range check here.
void PacketManager::IntegratedShop::readShop(int category, std::function<void(const ShopRead&)> answered,
                                             const std::function<void()>& failed) {
    send(
        kReadShop,
        [category](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_readShop_v2(fbb, header,
                                                  static_cast<proto::E_NpcShopIntegrationType>(category));
        },
        [answered = std::move(answered)](const VerifiedReply<proto::proto_readShop_v2Reply>& reply) {
            ShopRead read;
            read.freeResetCount = reply->free_reset_count();
            read.adResetCount = reply->ad_reset_count();
            read.remainSeconds = reply->remain_seconds();
            // FlatBuffers returns null for a vector the server left out; the goods then stay empty
            // and `answered` still runs with the counts and the remaining seconds.
            if (const auto* goods = reply->goods()) {
                for (const proto::proto_integratedShopGoods* entry : *goods) {
                    StructReward reward;
                    // The slot is taken from the entry, not from its position in the list, so a
                    // list with gaps keeps the right slots.
                    reward.shopSlot = entry->slot();
                    reward.type = entry->reward_type();
                    reward.index = entry->reward_index();
                    reward.count = entry->count();
                    reward.priceType = entry->price_type();
                    reward.price = entry->price();
                    read.goods.push_back(reward);
                }
            }
            if (answered) answered(read);
        },
        failed);
}

// The two lists travel as separate vectors and are paired only by position: slots {1, 4} with
// rewardIndices {20, 35} means slot 1 with reward 20 and slot 4 with reward 35. Sorting or
// filtering one list without the other would break the pairs.
void PacketManager::IntegratedShop::purchase(int category, const std::vector<std::uint32_t>& slots,
                                             const std::vector<std::uint32_t>& rewardIndices,
                                             std::function<void(const PurchaseReply&)> answered,
                                             const std::function<void()>& failed) {
    send(
        kPurchase,
        [category, &slots, &rewardIndices](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // kShopType fills the shop type field, while the category goes in a field of its own
            // as a plain number, not as the integration type the other two requests use.
            return proto::Createproto_purchaseItemOfTownShop_v2Direct(
                fbb, header, static_cast<proto::E_NpcShopType>(kShopType), static_cast<std::uint32_t>(category), 0,
                &slots, &rewardIndices);
        },
        [answered = std::move(answered)](const VerifiedReply<PurchaseReply>& reply) {
            if (answered) answered(*reply);
        },
        failed);
}

void PacketManager::IntegratedShop::updateShop(int updateType, std::uint32_t resetCount, int category,
                                               std::function<void(const ResetReply&, std::int32_t)> answered,
                                               const std::function<void()>& failed) {
    send(
        kUpdateShop,
        [=](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_updateNpcShop_v2(fbb, header, static_cast<proto::shopUpdateType>(updateType),
                                                       resetCount,
                                                       static_cast<proto::E_NpcShopIntegrationType>(category));
        },
        [answered = std::move(answered)](const VerifiedReply<ResetReply>& reply) {
            // Runs for every verified reply, whatever its result, so the receiver must check the
            // second argument before it treats the category as reset.
            if (answered) answered(*reply, reply.result());
        },
        failed);
}
