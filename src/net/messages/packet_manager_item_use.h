#pragma once
#include <functional>
#include <vector>

#include "item_generated.h"
#include "shop_generated.h"
#include "net/messages/packet_manager.h"

// The requests of the item information popup: using a special or buff item, selling, exchanging
// and opening boxes; and buying a timed buff for gems. Each reply reaches its handler verified and with its result unread; the
// handler decides what each code means. `failed` runs instead when the request was given up or
// its reply refused.
class PacketManager::ItemUse {
public:
    using UseReply = GameWeb::Document::Protocol::Definition::proto_useItemReply;
    using BuffReply = GameWeb::Document::Protocol::Definition::proto_useBuffReply;
    using SellReply = GameWeb::Document::Protocol::Definition::proto_sellUserItemReply;
    using SwapReply = GameWeb::Document::Protocol::Definition::proto_swapUserItemReply;
    using OpenReply = GameWeb::Document::Protocol::Definition::proto_summonItemReply;
    using BuyBuffReply = GameWeb::Document::Protocol::Definition::proto_usePurchaseRubyItemReply;
    template <class Reply>
    using Handler = std::function<void(const VerifiedReply<Reply>& reply)>;
    using Failed = std::function<void()>;

    ItemUse() = delete;

    static void useItem(int item, Handler<UseReply> handler, Failed failed);
    static void useBuff(int item, Handler<BuffReply> handler, Failed failed);
    // Sells `count` of the item.
    static void sellItem(int item, int count, Handler<SellReply> handler, Failed failed);
    // Sells each listed (reward type, item, count) record in one request.
    static void sellItems(const std::vector<GameWeb::Document::Protocol::Definition::proto_resourceInfo>& records,
                          Handler<SellReply> handler, Failed failed);
    // Swaps `count` of the item for its exchange target.
    static void swapItem(int item, int count, Handler<SwapReply> handler, Failed failed);
    // Opens `count` boxes at once; choice is the chosen hero or row, 0 for none.
    static void openBoxes(int box, int choice, int count, Handler<OpenReply> handler, Failed failed);
    // Buys the buff of that shop product for gems; the reply gives the gems left and the buffs' times.
    static void usePurchaseRubyItem(int shopIndex, Handler<BuyBuffReply> handler, Failed failed);
    // Opens one box.
    static void openBox(int box, int choice, Handler<OpenReply> handler, Failed failed);
};
