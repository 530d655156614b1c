/*
 * Sends the popup's item actions to the server and applies the replies: using, buffing, selling,
 * swapping and renaming. Each send method shows the loading indicator and starts a request with a
 * reply handler and a shared failure handler, and either one takes the indicator down again. The
 * reply handlers check the result before they change the player's items, then redraw the
 * inventory. Most also hide the popup, while the buff and nickname handlers keep it open as long
 * as some of the item is left.
 */
#include <algorithm>
#include <cstdint>
#include <string>

#include "account_generated.h"
#include "battle/battle.h"
#include "battle/character.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "net/messages/packet_manager_account.h"
#include "platform/core/log.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"
#include "ui/popups/resource_popup.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr int kNicknameTicket = 1101;
constexpr int kShopDaysTwo = 1102;
constexpr int kShopDaysThirty = 1109;
constexpr int kDaysShop = 4003;
constexpr int kBuffQuestItem = 2001;
constexpr int kBuffQuestType = 10;
constexpr int kRenamedTrigger = 1035;
constexpr int kSellGoldKind = 1;

void itemAlert(const std::string& title, const std::string& text) {
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, title, text, {}, {});
}

void itemToast(const std::string& text) { PopupManager::getInstance()->showToastPopup(text); }

void itemLoading() { PopupManager::getInstance()->showLoadingPopup(false, 0.0f); }

// A request given up or refused changes nothing; only the indicator goes.
PacketManager::ItemUse::Failed itemRequestFailed(const char* path) {
    // Captures only the pointer, so the path has to outlive the request; the string literals
    // passed in this file do.
    return [path] {
        PopupManager::getInstance()->hideLoadingPopup(false);
        platform::Log::error(std::string(path) + ": no usable reply");
    };
}

void drawItemInventory() { MessageScreens::call(PacketManager::screens().drawInventoryList); }

// Days of the shop entry that the day items extend; none without the entry.
void addShopDays(int days) {
    // A negative day count is raised to 0 before adding, so -1 plus 30 gives 30 and not 29, while
    // 5 plus 30 gives 35.
    if (InfoShop* shop = GameManager::getInstance().shop().GetShopInfo(kDaysShop))
        shop->setDay(std::max(shop->getDay(), 0) + days);
}

}  // namespace

void ResourcePopup::sendUseItem(int itemIdx) {
    itemLoading();
    // The item index travels with the callback, so the handler knows which item was sent without
    // reading reward.
    PacketManager::ItemUse::useItem(
        itemIdx, [this, itemIdx](const auto& reply) { recvUseItem(reply, itemIdx); },
        itemRequestFailed("v0/user/item/useItem"));
}

void ResourcePopup::recvUseItem(const VerifiedReply<PacketManager::ItemUse::UseReply>& reply, int itemIdx) {
    PopupManager::getInstance()->hideLoadingPopup(false);
    // A refusal shows the result number in the text, changes no item and leaves the popup open.
    if (!reply.succeeded()) {
        itemAlert(Language::Lang("common_994"), ZubUtils::format(Language::Lang("common_1004").c_str(), reply.result()));
        return;
    }
    // The two day items also extend the shop entry and show a message; any other item goes
    // straight to the count update.
    if (itemIdx == kShopDaysThirty) {
        addShopDays(30);
        itemAlert(Language::Lang("common_994"), Language::Lang("common_3308"));
    } else if (itemIdx == kShopDaysTwo) {
        addShopDays(2);
        itemAlert(Language::Lang("common_994"), Language::Lang("common_392"));
    }
    const int used = static_cast<int>(reply->item_index());
    // The reply carries the amount left, so it replaces the stored count instead of being
    // subtracted. An item the player has no record of is not added.
    if (UserInfo::getInstance().getItem(used)) UserInfo::getInstance().setItem(used, reply->count());
    drawItemInventory();
    hidePopup();
}

void ResourcePopup::sendBuffItem(int itemIdx) {
    itemLoading();
    PacketManager::ItemUse::useBuff(
        itemIdx, [this](const auto& reply) { recvBuffItem(reply); }, itemRequestFailed("v0/user/item/useBuff"));
}

void ResourcePopup::recvBuffItem(const VerifiedReply<PacketManager::ItemUse::BuffReply>& reply) {
    PopupManager::getInstance()->hideLoadingPopup(false);
    const InfoItem* record = GameManager::getInstance().equipment().GetItemInfo(reward.index);
    const std::string title = record ? record->getName() : std::string();
    // Result 6 has a message of its own; other refusals share the last branch. The redraw at the
    // end runs for every outcome.
    if (reply.result() == 6) {
        itemAlert(title, Language::Lang("common_714"));
    } else if (reply.succeeded()) {
        UserInfo& user = UserInfo::getInstance();
        // The popup's copy and the player's stored count are separate, so both go down by one. The
        // copy stops at 0, which is what hides the popup below.
        reward.count = std::max(0, reward.count - 1);
        user.subItem(reward.index, 1);
        GameScene* scene = GameScene::getInstance();
        if (reward.index == kBuffQuestItem && scene) scene->addUserDailyQuestCount(kBuffQuestType, 1, {});
        // The reply gives all three buff times, and each overwrites its slot, whichever buff was
        // used.
        user.setBuffTime(1, reply->buff_1());
        user.setBuffTime(2, reply->buff_2());
        user.setBuffTime(3, reply->buff_3());
        itemAlert(title, Language::Lang("common_720"));
        if (reward.count == 0) hidePopup();
        // Follows the buff time updates, so whatever the fighters and the battle score read from
        // the player is already current. Without a scene or a battle there is no team to update.
        if (Battle* battle = scene ? scene->getBattle() : nullptr) {
            for (Character* fighter : battle->getMyTeam())
                if (fighter) fighter->setSaveData();
        }
        if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->setBattleScore(false);
    } else {
        itemAlert(title, Language::Lang("common_713"));
    }
    drawInfo(true);
    drawItemInventory();
}

void ResourcePopup::sendItemSell(int count) {
    // Stops before the indicator is shown, as no reply would come to remove it. With 5 held,
    // counts 1 to 5 pass, while 0 and 6 are dropped silently.
    if (count < 1 || count > reward.count) return;
    itemLoading();
    PacketManager::ItemUse::sellItem(
        reward.index, count, [this](const auto& reply) { recvItemSell(reply); },
        itemRequestFailed("v0/user/item/sellUserItem"));
}

void ResourcePopup::recvItemSell(const VerifiedReply<PacketManager::ItemUse::SellReply>& reply) {
    PopupManager::getInstance()->hideLoadingPopup(false);
    // Checked before the general test, which returns without a message.
    if (reply.result() == 6) {
        itemAlert(Language::Lang("common_1017"), Language::Lang("common_988"));
        return;
    }
    if (!reply.succeeded()) return;
    UserInfo& user = UserInfo::getInstance();
    if (const auto* items = reply->items()) {
        // These counts are new totals, so they are set and not added. A negative count becomes 0
        // first, since casting -1 to unsigned would give 4294967295.
        for (const proto::proto_resourceInfo* item : *items)
            user.setItem(item->index(), static_cast<std::uint32_t>(std::max(0, item->count())));
    }
    if (GameScene* scene = GameScene::getInstance())
        scene->addReward(kSellGoldKind, 1, clampedNumber<int>(reply->gold(), {"sellUserItem", "gold"}));
    drawItemInventory();
    itemAlert(Language::Lang("common_1017"), Language::Lang("common_1631"));
    hidePopup();
}

void ResourcePopup::sendItemSwap(int count) {
    itemLoading();
    // The count is passed on to the handler, which needs it to take the swapped items away.
    PacketManager::ItemUse::swapItem(
        reward.index, count, [this, count](const auto& reply) { recvItemSwap(reply, count); },
        itemRequestFailed("v0/user/item/swapUserItem"));
}

void ResourcePopup::recvItemSwap(const VerifiedReply<PacketManager::ItemUse::SwapReply>& reply, int count) {
    PopupManager::getInstance()->hideLoadingPopup(false);
    const std::string title = Language::Lang("common_994");
    if (!reply.succeeded()) {
        // Result 50 and result 6 have their own texts, and any other refusal gets the general one.
        const char* key = reply.result() == 50 ? "common_1344" : reply.result() == 6 ? "common_403" : "common_1007";
        itemAlert(title, Language::Lang(key));
        return;
    }
    UserInfo& user = UserInfo::getInstance();
    if (const auto* items = reply->items()) {
        // Unlike the totals in a sell reply, these counts are amounts gained and are added to what
        // the player holds. The items given up are subtracted separately below.
        for (const proto::proto_resourceInfo* item : *items)
            user.addItem(item->index(), static_cast<std::uint32_t>(std::max(0, item->count())));
    }
    user.subItem(reward.index, static_cast<std::uint32_t>(std::max(0, count)));
    drawItemInventory();
    itemAlert(title, Language::Lang("common_977"));
    hidePopup();
}

// Each local check returns before the indicator appears and before anything is sent. An empty name
// is ignored without a message; the others each show a toast.
void ResourcePopup::sendChangeNickname(const std::string& name) {
    if (name.empty()) return;
    // Returns the part of the name that is not allowed, which the toast then quotes; an empty
    // result lets the name through.
    const std::string forbidden = GameManager::getInstance().guide().GetCheckString(name);
    if (!forbidden.empty()) {
        itemToast(ZubUtils::format(Language::Lang("common_53").c_str(), forbidden.c_str()));
        return;
    }
    if (ZubUtils::IsStringType(ZubUtils::TYPE_ASCII_OTHER, name)) {
        itemToast(Language::Lang("common_1619"));
        return;
    }
    if (ZubUtils::IsStringType(ZubUtils::TYPE_OTHER, name)) {
        itemToast(Language::Lang("common_1059"));
        return;
    }
    const InfoItem* ticket = UserInfo::getInstance().getItem(kNicknameTicket);
    // Only a ticket record with a count of 0 stops here. Without a record the request is still
    // sent, and a reply of 109 shows this same message.
    if (ticket && ticket->getCount() == 0) {
        itemToast(Language::Lang("common_988"));
        return;
    }
    itemLoading();
    PacketManager::Account::updateUserNickname(
        name, [this, name](const char* reply) { recvChangeNickname(reply, name); },
        itemRequestFailed("v0/user/resource/updateUserName"));
}

// The reply was verified as proto_updateUserNameReply before it reached here.
void ResourcePopup::recvChangeNickname(const char* reply, const std::string& name) {
    PopupManager* popups = PopupManager::getInstance();
    popups->hideLoadingPopup(false);
    const std::uint8_t result = reply ? flatbuffers::GetRoot<proto::proto_updateUserNameReply>(reply)->result() : 0;
    // Only result 0 gets past the switch. The other results return before hideEditPopup, so the
    // edit popup is not closed and the name can be changed and sent again.
    switch (result) {
        case 0:
            break;
        case 108:
            itemToast(Language::Lang("common_785"));
            return;
        case 107:
            itemToast(Language::Lang("common_267"));
            return;
        case 109:
            itemToast(Language::Lang("common_988"));
            return;
        default:
            itemToast(Language::Lang("common_1139"));
            return;
    }
    popups->hideEditPopup();
    if (InfoItem* ticket = UserInfo::getInstance().getItem(kNicknameTicket)) {
        // The ticket is taken from the player's record first and reward.count is copied from it,
        // so the redraw works with the new count. Using the last ticket hides the popup instead.
        ticket->subCount(1);
        reward.count = static_cast<int>(ticket->getCount());
        if (ticket->getCount() > 0) {
            drawInfo(true);
        } else {
            hidePopup();
        }
        drawItemInventory();
    }
    // Stores the name that was sent, as only the result is read from the reply. This comes before
    // the portrait check, so the check runs with the new name in place.
    UserInfo::getInstance().setNickname(name);
    itemToast(Language::Lang("common_478"));
    if (GameScene* scene = GameScene::getInstance()) scene->checkPortraitCondition(kRenamedTrigger, 0, 0);
}
