#pragma once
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
    // A reply without a positive refresh time is asked again a second later, three times at most;
    // the reply after the last is handed on with nothing stored.
    static void readNpcSecretShop(ReplyCallback callback);
    static void updateNpcSecretShop(ReplyCallback callback);
    static void readEventShopList(ReplyCallback callback);
    static void readTotalShop(E_NpcShopType type, ReplyCallback callback);
    static void refreshTotalShop(E_NpcShopType type, shopUpdateType update, ReplyCallback callback);
    static void readTrade(ReplyCallback callback);
    // `line` is the line's key plus one; for the costume shop (type 5) the costume index.
    static void buyTownShopItem(E_NpcShopType type, int town, int npc, int line, int rewardIdx,
                                ReplyCallback callback);
    static void buyGuildShopItem(int itemIdx, int count, ReplyCallback callback);
    // The pick-up popup reads the reply itself; a request given up or refused calls back with null.
    static void getPurchasePensionSelectItem(int shopIdx, int item, ReplyCallback callback);
};
