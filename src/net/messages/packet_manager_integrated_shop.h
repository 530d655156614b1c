#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "data/rewards/struct_reward.h"
#include "net/messages/packet_manager.h"
#include "shop_generated.h"

// The integrated shop's messages: the goods of one category, the purchase of several goods at
// once and the reset of a category. Each raises the loading cover and lowers it on every outcome;
// the window reads the replies, so the handlers only hand them on.
class PacketManager::IntegratedShop {
public:
    using PurchaseReply = GameWeb::Document::Protocol::Definition::proto_purchaseItemOfTownShop_v2Reply;
    using ResetReply = GameWeb::Document::Protocol::Definition::proto_updateNpcShop_v2Reply;

    // The read reply as the window keeps it: the goods in the server's order.
    struct ShopRead {
        std::int32_t freeResetCount = 0;
        std::int32_t adResetCount = 0;
        std::int32_t remainSeconds = 0;
        std::vector<StructReward> goods;
    };

    IntegratedShop() = delete;

    // The shop type every integrated purchase names.
    static constexpr std::uint8_t kShopType = 8;

    // `failed` runs when the request is given up or its reply refused.
    static void readShop(int category, std::function<void(const ShopRead&)> answered,
                         const std::function<void()>& failed);
    // One purchase: 1-based slots and the reward indices, in the same order.
    static void purchase(int category, const std::vector<std::uint32_t>& slots,
                         const std::vector<std::uint32_t>& rewardIndices,
                         std::function<void(const PurchaseReply&)> answered, const std::function<void()>& failed);
    // resetCount is what the window last read; the server counts for itself.
    static void updateShop(int updateType, std::uint32_t resetCount, int category,
                           std::function<void(const ResetReply&, std::int32_t result)> answered,
                           const std::function<void()>& failed);
};
