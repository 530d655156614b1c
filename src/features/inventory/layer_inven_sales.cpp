/*
 * Sells the selected items or pieces and applies the server's answer. An item sale is one request,
 * and its reply carries counts to store and the gold to add. A piece sale goes out in batches:
 * each successful reply sends the next one until pendingList is empty, and just then are the cover
 * lifted and the lists redrawn. The callbacks hold a counted reference to the layer, so it
 * outlives a request in flight. The sort buttons of the lists are handled here too.
 */
#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/e_reward_type.h"
#include "data/equipment/info_item.h"
#include "data/records/info_equip.h"
#include "equipment_generated.h"
#include "features/inventory/layer_inven.h"
#include "features/inventory/layer_inven_parts.h"
#include "item_generated.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_item.h"
#include "net/messages/packet_manager_item_use.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "scene/game_scene.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/popup_manager.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Result codes of the sale replies. Both kinds of sale use 0 for success; 6 is tested for items, 9
// and 108 for pieces.
constexpr int kSaleSold = 0;
constexpr int kSaleTooFew = 6;
constexpr int kSaleNoSuchPiece = 9;
constexpr int kSaleWornPiece = 108;
// The gold of a sale: reward type of currencies, currency 1.
constexpr int kSaleGold = 1;
constexpr const char* kSaleEquipButton = "EQUIP";

PopupManager& salePopups() { return *PopupManager::getInstance(); }

void saleAlert(const char* text, PopupManager::Callback after = {}) {
    salePopups().showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"), Language::Lang(text),
                                std::move(after), {});
}

}  // namespace

// Sends the full held count of each selected cell, not a chosen part of it. The cover shown first
// is lifted in recvSellItem, which the failure callback also reaches, with a null reply.
void LayerInven::sendSellItem() {
    salePopups().showLoadingPopup(false, 0.0f);
    std::vector<proto::proto_resourceInfo> records;
    if (currentTab >= TAB_ITEM && currentTab <= TAB_ITEM2) {
        for (CellItem* cell : cellsOf(currentTab)) {
            const InfoItem* item = cell->getSelect() ? cell->getInfoItem() : nullptr;
            if (item == nullptr) continue;
            // The record's count is a signed int, so a larger held count is capped at INT32_MAX
            // rather than turning negative.
            records.emplace_back(static_cast<int>(E_REWARDTYPE::ITEM), item->getIdx(),
                                 static_cast<int>(std::min<std::uint32_t>(item->getCount(), INT32_MAX)));
        }
    }
    const platform::RefPtr<LayerInven> self(this);
    PacketManager::ItemUse::sellItems(
        records,
        [self](const VerifiedReply<proto::proto_sellUserItemReply>& reply) {
            self->recvSellItem(reply.body());
        },
        [self] { self->recvSellItem(nullptr); });
}

void LayerInven::recvSellItem(const char* reply) {
    // Comes before the early returns, so no outcome leaves the cover up.
    salePopups().hideLoadingPopup(false);
    if (reply == nullptr) {
        platform::Log::warning("inventory: the item sale got no usable reply");
        return;
    }
    // The message frame has verified the reply before it reached this step.
    const auto* sale = flatbuffers::GetRoot<proto::proto_sellUserItemReply>(reply);
    if (sale->result() == kSaleTooFew) {
        saleAlert("common_988");
        return;
    }
    if (sale->result() != kSaleSold) return;
    UserInfo& user = UserInfo::getInstance();
    // The vector is optional in the reply and null when absent.
    if (const auto* counts = sale->items()) {
        for (const proto::proto_resourceInfo* record : *counts)
            user.setItem(record->index(), static_cast<std::uint32_t>(std::max(record->count(), 0)));
    }
    if (GameScene* scene = GameScene::getInstance())
        scene->addReward(static_cast<int>(E_REWARDTYPE::GOODS), kSaleGold,
                         static_cast<int>(std::min<std::uint32_t>(sale->gold(), INT32_MAX)));
    MessageScreens::call(PacketManager::screens().drawInventoryList);
    saleAlert("common_1631");
    // Ends the selection and redraws the list from the counts stored above.
    onClick_SelectCancel(nullptr);
}

// Sends one batch of pendingList. recvSellEquip calls this again while pieces remain, so takeBatch
// has to shorten the list for the chain to end.
void LayerInven::sendSellEquip() {
    if (pendingList.empty()) {
        // An empty sale would only be refused; end it as an empty conversion ends.
        alertNothingToSend({});
        return;
    }
    std::vector<std::uint32_t> ids;
    // The request is built from unique ids, because the piece records of a sold batch are dropped
    // before the reply callback runs.
    for (const InfoEquip* piece : takeBatch()) ids.push_back(piece->getUniqueId());
    PacketManager::Item::sellUserEquipment(ids, [self = platform::RefPtr<LayerInven>(this), ids](
                                                    const char* reply) { self->recvSellEquip(reply, ids); });
}

void LayerInven::recvSellEquip(const char* reply, const std::vector<std::uint32_t>&) {
    // The message handler has added the gold and dropped the sold pieces on a success.
    const int result = reply != nullptr ? flatbuffers::GetRoot<proto::proto_sellUserEquipmentReply>(reply)->result()
                                        : -1;
    if (result == kSaleSold) {
        // The cover is left alone between batches, so the player cannot tell them apart.
        if (!pendingList.empty()) {
            sendSellEquip();
            return;
        }
        salePopups().hideLoadingPopup(false);
        onClick_SelectCancel(nullptr);
        drawTapInfo();
        setLayerInvenAlarms();
        saleAlert("common_217");
        return;
    }
    salePopups().hideLoadingPopup(false);
    if (result == kSaleNoSuchPiece || result == kSaleWornPiece) {
        // The list no longer matches the server: the alert's button reads the pieces again, with
        // no loading cover of its own.
        saleAlert(result == kSaleNoSuchPiece ? "common_1273" : "common_1277", [] { resynchronise(false); });
        return;
    }
    // The toast shows the result code; the -1 of a missing reply is shown as 0.
    salePopups().showToastPopup(ZubUtils::format(Language::Lang("common_1004").c_str(), std::max(result, 0)));
}

bool LayerInven::isIncludeCoreItem() const {
    return selectedPiece([](const InfoEquip& piece) { return piece.getCoreType() != EQUIP_CORE::NONE; });
}

// One handler serves two rows of buttons: the sender's name picks the filter to change and its tag
// is the new value. Choosing the current value changes nothing, and a real change ends a running
// conversion before the list is drawn.
void LayerInven::onClick_SortList(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(inven_parts::kButtonSound);
    if (sender == nullptr) return;
    int& filter = sender->getName() == kSaleEquipButton ? kindFilter : classFilter;
    if (filter == sender->getTag()) return;
    filter = sender->getTag();
    onClick_SelectCancel(nullptr);
    drawList();
}
