/*
 * Builds and sends the item requests. Each method pairs a constant message description with a
 * lambda that writes the request body, and hands both to send together with the caller's handler
 * and failed callback. Nothing is stored here: what a reply changes is up to the handler. The
 * lambdas capture their arguments by value, so they do not depend on the caller's variables still
 * existing when the body is built.
 */
#include "net/messages/packet_manager_item_use.h"

#include <utility>
#include <vector>

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// The result kind differs between messages: OneByte for selling and opening boxes, Int32 for the
// others. An entry copied for a new message needs the kind that fits its own reply type.
constexpr Message<proto::proto_useItem, proto::proto_useItemReply> kUseItem{
    .name = "useItem", .path = "v0/user/item/useItem", .result = ResultKind::Int32, .needsScene = true};
constexpr Message<proto::proto_useBuff, proto::proto_useBuffReply> kUseBuff{
    .name = "useBuff", .path = "v0/user/item/useBuff", .result = ResultKind::Int32, .needsScene = true};
constexpr Message<proto::proto_purchaseRubyItem, proto::proto_usePurchaseRubyItemReply> kBuyBuff{
    .name = "usePurchaseRubyItem", .path = "v0/user/item/usePurchaseRubyItem", .result = ResultKind::Int32,
    .needsScene = true};
constexpr Message<proto::proto_sellUserItem, proto::proto_sellUserItemReply> kSellItem{
    .name = "sellUserItem", .path = "v0/user/item/sellUserItem", .result = ResultKind::OneByte, .needsScene = true};
constexpr Message<proto::proto_swapUserItem, proto::proto_swapUserItemReply> kSwapItem{
    .name = "swapUserItem", .path = "v0/user/item/swapUserItem", .result = ResultKind::Int32, .needsScene = true};
// Both box messages have the same reply type, so one handler type serves openBoxes and openBox.
// They differ in the path's version and in the body, as only this one carries a count.
constexpr Message<proto::proto_summonItem_v2, proto::proto_summonItemReply> kOpenBoxes{
    .name = "summonItem_v2", .path = "v2/user/item/summonItem", .result = ResultKind::OneByte, .needsScene = true};
constexpr Message<proto::proto_summonItem_v1, proto::proto_summonItemReply> kOpenBox{
    .name = "summonItem_v1", .path = "v1/user/item/summonItem", .result = ResultKind::OneByte, .needsScene = true};

// Turns a signed index or count into the unsigned field of the request. A negative becomes 0: -1
// gives 0, where a bare cast would give 4294967295; 5 stays 5.
unsigned int itemUseCount(int count) { return count < 0 ? 0u : static_cast<unsigned int>(count); }

}  // namespace

void PacketManager::ItemUse::useItem(int item, Handler<UseReply> handler, Failed failed) {
    send(
        kUseItem,
        [item](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_useItem(fbb, header, itemUseCount(item));
        },
        std::move(handler), failed);
}

void PacketManager::ItemUse::useBuff(int item, Handler<BuffReply> handler, Failed failed) {
    send(
        kUseBuff,
        [item](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_useBuff(fbb, header, itemUseCount(item));
        },
        std::move(handler), failed);
}

void PacketManager::ItemUse::usePurchaseRubyItem(int shopIndex, Handler<BuyBuffReply> handler, Failed failed) {
    send(
        kBuyBuff,
        [shopIndex](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_purchaseRubyItem(fbb, header, itemUseCount(shopIndex));
        },
        std::move(handler), failed);
}

void PacketManager::ItemUse::sellItem(int item, int count, Handler<SellReply> handler, Failed failed) {
    // A single sale is a list of one record with reward type 3, so both kinds of sale share one
    // request.
    sellItems({proto::proto_resourceInfo(3, item, count)}, std::move(handler), std::move(failed));
}

void PacketManager::ItemUse::sellItems(const std::vector<proto::proto_resourceInfo>& records, Handler<SellReply> handler,
                                       Failed failed) {
    // The lambda keeps its own copy of the records, because the list sellItem passes is a
    // temporary. An empty list is not filtered out here.
    send(
        kSellItem,
        [records](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_sellUserItemDirect(fbb, header, &records);
        },
        std::move(handler), failed);
}

void PacketManager::ItemUse::swapItem(int item, int count, Handler<SwapReply> handler, Failed failed) {
    send(
        kSwapItem,
        [item, count](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // Item comes before count; both are unsigned, so the compiler would not notice them
            // exchanged.
            return proto::Createproto_swapUserItem(fbb, header, itemUseCount(item), itemUseCount(count));
        },
        std::move(handler), failed);
}

void PacketManager::ItemUse::openBoxes(int box, int choice, int count, Handler<OpenReply> handler, Failed failed) {
    send(
        kOpenBoxes,
        [box, choice, count](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            // A negative choice is sent as 0, the same as no choice.
            return proto::Createproto_summonItem_v2(fbb, header, itemUseCount(box), itemUseCount(choice),
                                                    itemUseCount(count));
        },
        std::move(handler), failed);
}

void PacketManager::ItemUse::openBox(int box, int choice, Handler<OpenReply> handler, Failed failed) {
    send(
        kOpenBox,
        [box, choice](flatbuffers::FlatBufferBuilder& fbb, MessageFrame::HeaderOffset header) {
            return proto::Createproto_summonItem_v1(fbb, header, itemUseCount(box), itemUseCount(choice));
        },
        std::move(handler), failed);
}
