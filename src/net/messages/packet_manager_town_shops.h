#pragma once
#include <functional>

#include "data/world/info_npc_shop_list.h"
#include "net/messages/packet_manager.h"

// The town shop and trade messages: the shops' lines and timers (secret shop, total shops, event
// shop lists), their refreshes and purchases, the guild shop purchase, the monthly products'
// state and reward choice, and the exchange screen's daily counters.
class PacketManager::TownShops {
public:
    using shopUpdateType = GameWeb::Document::Protocol::Definition::shopUpdateType;

    TownShops() = delete;

    static void readReadShopPension(ReplyCallback callback);
    // `failed` runs in place of the callback when the request is given up or its reply refused.
    // A secret shop reply without a positive refresh time stores nothing and is asked again; after a
    // few such replies in a row `failed` runs instead.
    static void readNpcSecretShop(ReplyCallback callback, const std::function<void()>& failed = {});
    static void updateNpcSecretShop(ReplyCallback callback, const std::function<void()>& failed = {});
    static void readEventShopList(ReplyCallback callback, const std::function<void()>& failed = {});
    static void readTotalShop(E_NpcShopType type, ReplyCallback callback, const std::function<void()>& failed = {});
    static void refreshTotalShop(E_NpcShopType type, shopUpdateType update, ReplyCallback callback,
                                 const std::function<void()>& failed = {});
    static void readTrade(ReplyCallback callback, const std::function<void()>& failed = {});
    // `line` is the line's key plus one; for the costume shop (type 5) the costume index.
    static void buyTownShopItem(E_NpcShopType type, int town, int npc, int line, int rewardIdx,
                                ReplyCallback callback, const std::function<void()>& failed = {});
    static void buyGuildShopItem(int itemIdx, int count, ReplyCallback callback,
                                 const std::function<void()>& failed = {});
    // The pick-up popup reads the reply itself; a request given up or refused calls back with null.
    static void getPurchasePensionSelectItem(int shopIdx, int item, ReplyCallback callback);
};
