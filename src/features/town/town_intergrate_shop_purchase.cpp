// The integrated shop's selection mode, its gold total and both purchase paths.
#include <algorithm>
#include <string>
#include <vector>

#include "data/e_goods.h"
#include "data/e_reward_type.h"
#include "data/game_manager.h"
#include "features/town/cell_intergrate_shop.h"
#include "features/town/town_intergrate_shop_popup.h"
#include "net/messages/packet_manager_integrated_shop.h"
#include "net/messages/packet_manager_item.h"
#include "net/messages/packet_manager_offer.h"
#include "net/sound_manager.h"
#include "platform/actions/actions.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "ui/game_button.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"
#include "ui/reward/reward_popup.h"
#include "ui/text_button.h"

namespace {

// Runs the shop's selection mode and turns picked goods into a purchase request. The picked slots
// sit in UserInfo's townShopSelectList, which select-all, the gold total and the basket share. A
// single buy goes from onClick_Buy through an alert straight to buyShopItemList, while a basket
// goes from onClick_BuySelected to confirmSelected, which checks gold and gems first. Both end in
// one request whose successful reply reaches applyPurchase. Callbacks hold the shop through held()
// and ask stillShown before they touch what is drawn.
constexpr const char* kIntegratedBuyButtonSound = "sound/ui/ui_button.mp3";
constexpr int kIntegratedBuyEquipmentCategory = 2;
constexpr int kIntegratedBuyCharacterCategory = 1;
constexpr int kIntegratedBuyPurchaseEventQuest = 20;
constexpr int kIntegratedBuyGemsSpentPortrait = 1042;
constexpr int kIntegratedBuyPurchasePortrait = 1007;
constexpr int kIntegratedBuyPurchaseDailyQuest = 1031;
constexpr int kIntegratedBuyCharacterTiming = 13;
constexpr float kIntegratedBuyConversionDelay = 2.0f;
const platform::Color3B kIntegratedBuyDarkText(94, 72, 50);

void integratedBuyToastBagFull() { PopupManager::getInstance()->showToastPopup(Language::Lang("common_295")); }

// Called for a non-zero result only. Codes 1 and 2 give the same texts as the gold and gem checks
// in confirmSelected; a code with no case of its own, such as 5, gets the default text.
const char* integratedBuyPurchaseFailureKey(int code) {
    switch (code) {
        case 1:
            return "common_1931";
        case 2:
            return "common_611";
        case 3:
            return "common_1824";
        case 4:
            return "common_974";
        case 6:
            return "common_988";
        case 7:
            return "common_292";
        case 8:
            return "common_987";
        case 30:
            return "common_839";
        default:
            return "common_978";
    }
}

// Both arguments are language keys that are looked up here, so callers must not pass finished
// text.
void integratedBuyAlert(const char* title, const char* text) {
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang(title),
                                                Language::Lang(text), {}, {});
}

}  // namespace

// Base 50 plus 10 extra with 57 items held leaves 3. A bag over its limit gives a negative number,
// which the callers' "less than" tests treat as full.
int TownIntergrateShopPopup::freeBagSpace() const {
    const UserInfo& user = UserInfo::getInstance();
    return user.inventoryBase + user.inventoryExtra - user.getInventoryCount();
}

void TownIntergrateShopPopup::onClick_Select() {
    SoundManager::SoundEffectStart(kIntegratedBuyButtonSound);
    // Emptied before the sum is drawn, so slots left from an earlier selection cannot enter the
    // new total or basket.
    UserInfo::getInstance().townShopSelectList.clear();
    drawPriceSum();
    selectButton->setVisible(false);
    buySelectedButton->setVisible(true);
    leaveButton->setVisible(true);
    selectAllButton->setVisible(true);
    for (CellIntergrateShop* cell : cellList) cell->showCheck();
    totalLabel->setString("0");
    summaryBar->setVisible(true);
}

// Leaving passes false, so only cells without an entry are locked. After a purchase true is
// passed, which also locks the entries whose count applyPurchase has set to 0. The selection list
// is not touched here; onClick_Select empties it on the next entry.
void TownIntergrateShopPopup::backToBrowsing(bool keepSoldLocked) {
    selectButton->setVisible(true);
    buySelectedButton->setVisible(false);
    leaveButton->setVisible(false);
    selectAllButton->setVisible(false);
    for (std::size_t i = 0; i < cellList.size(); ++i) {
        const StructReward* entry = entryAt(static_cast<int>(i));
        // Cells beyond the list stay untouchable.
        cellList[i]->hideCheck(entry == nullptr || (keepSoldLocked && entry->count == 0));
    }
    summaryBar->setVisible(false);
    selectAllTick->setVisible(false);
}

void TownIntergrateShopPopup::onClick_Leave() {
    SoundManager::SoundEffectStart(kIntegratedBuyButtonSound);
    backToBrowsing(false);
}

// Ticks every unsold entry that shares the tapped entry's reward index, or none of them when
// equipment would not fit in the bag.
void TownIntergrateShopPopup::onClick_Group(int slot) {
    const StructReward* picked = entryAt(slot);
    if (picked == nullptr) return;
    const int rewardIdx = picked->index;
    const auto matches = [rewardIdx](const StructReward& entry) { return entry.index == rewardIdx && entry.count != 0; };
    if (shopCategory == kIntegratedBuyEquipmentCategory) {
        const auto n = static_cast<int>(std::count_if(shopList.begin(), shopList.end(), matches));
        // Slots already selected are taken off the free space first. With 5 free, 3 selected and 3
        // matching, 2 is less than 3, so the toast appears and nothing is ticked.
        if (freeBagSpace() - static_cast<int>(UserInfo::getInstance().townShopSelectList.size()) < n) {
            integratedBuyToastBagFull();
            return;
        }
    }
    // An entry and its cell share the same position, so the loop stops at the end of the shorter
    // of the two lists.
    for (std::size_t i = 0; i < shopList.size() && i < cellList.size(); ++i) {
        if (matches(shopList[i])) cellList[i]->setCheck();
    }
}

void TownIntergrateShopPopup::onClick_SelectAll() {
    SoundManager::SoundEffectStart(kIntegratedBuyButtonSound);
    // The tick's visibility is the only record of the select-all state: a visible tick makes the
    // next tap deselect.
    selectAll(!selectAllTick->isVisible());
}

void TownIntergrateShopPopup::selectAll(bool select) {
    selectAllTick->setVisible(select);
    // Only positions that have both an entry and a cell can be counted or selected.
    const std::size_t listed = std::min(shopList.size(), cellList.size());
    if (shopCategory == kIntegratedBuyEquipmentCategory) {
        int inStock = 0;
        // Ticked cells are counted as well, because the result would be every unsold cell selected
        // at once. Ten listed with two sold need 8 free places, whatever is ticked already.
        for (std::size_t i = 0; i < listed; ++i) inStock += cellList[i]->isSoldOut() ? 0 : 1;
        if (freeBagSpace() < inStock) {
            integratedBuyToastBagFull();
            return;
        }
    }
    std::vector<std::int32_t>& selected = UserInfo::getInstance().townShopSelectList;
    if (!select) {
        for (CellIntergrateShop* cell : cellList) cell->setTickShown(false);
        selected.clear();
    } else {
        for (std::size_t i = 0; i < listed; ++i) {
            CellIntergrateShop* cell = cellList[i];
            // A slot that is already ticked must not be pushed again, or its price would count
            // twice in the total and it would be sent twice in the purchase.
            if (cell->isSoldOut() || cell->isChecked()) continue;
            cell->setTickShown(true);
            // The tag is stored as the slot and later handed to entryAt, so a cell's tag has to be
            // its entry's position in shopList.
            selected.push_back(cell->getTag());
        }
    }
    drawPriceSum();
}

// Recomputed from the whole selection each time, so no running total can drift. Goods with another
// price type are left out: 300 gold, 200 gold and 50 gems show 500.
void TownIntergrateShopPopup::drawPriceSum() {
    std::int64_t total = 0;
    for (const std::int32_t slot : UserInfo::getInstance().townShopSelectList) {
        const StructReward* entry = entryAt(slot);
        if (entry != nullptr && entry->priceType == static_cast<int>(E_GOODS::GOLD)) total += entry->price;
    }
    if (totalLabel != nullptr) totalLabel->setString(std::to_string(total));
}

void TownIntergrateShopPopup::onClick_Buy(int slot) {
    SoundManager::SoundEffectStart(kIntegratedBuyButtonSound);
    // Checked at the tap so that an empty slot opens no alert, and looked up again on confirm
    // because the list may have changed meanwhile.
    if (entryAt(slot) == nullptr) return;
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_994"),
                                                Language::Lang("common_415"),
                                                [self = held(), slot] {
                                                    // The alert captures the slot number, not the
                                                    // entry's address, since a reload of shopList would
                                                    // leave such a pointer dangling.
                                                    TownIntergrateShopPopup* shop = stillShown(self);
                                                    const StructReward* entry = shop ? shop->entryAt(slot) : nullptr;
                                                    if (entry != nullptr) shop->buyShopItemList({*entry}, {slot});
                                                },
                                                {});
}

void TownIntergrateShopPopup::onClick_BuySelected() {
    SoundManager::SoundEffectStart(kIntegratedBuyButtonSound);
    UserInfo& user = UserInfo::getInstance();
    // Rebuilt on each tap from copies of the selected entries, because this list is what the
    // basket shows. Slots without an entry are skipped.
    user.selectedMakingMaterials.clear();
    for (const std::int32_t slot : user.townShopSelectList) {
        if (const StructReward* entry = entryAt(slot)) user.selectedMakingMaterials.push_back(*entry);
    }
    openBasket([self = held()] {
        // The confirm works from townShopSelectList again, not from the copies made for the
        // basket.
        if (TownIntergrateShopPopup* shop = stillShown(self)) shop->confirmSelected();
    });
}

void TownIntergrateShopPopup::confirmSelected() {
    std::vector<std::int32_t>& selected = UserInfo::getInstance().townShopSelectList;
    if (selected.empty()) return;
    std::uint64_t goldSum = 0;
    std::uint64_t gemSum = 0;
    std::vector<StructReward> goods;
    std::vector<int> slots;
    for (const std::int32_t slot : selected) {
        const StructReward* entry = entryAt(slot);
        if (entry == nullptr) continue;
        // A negative price counts as 0; cast directly to unsigned it would become a huge sum and
        // fail the balance check.
        const std::uint64_t price = entry->price > 0 ? static_cast<std::uint64_t>(entry->price) : 0;
        if (entry->priceType == static_cast<int>(E_GOODS::GOLD)) {
            // Any price type other than gold is weighed against the gem balance.
            goldSum += price;
        } else {
            gemSum += price;
        }
        // Goods and slots grow together, so the same position in both means the same purchase.
        goods.push_back(*entry);
        slots.push_back(slot);
    }
    const UserInfo& user = UserInfo::getInstance();
    // Both balance checks come before the selection is cleared, so an alert leaves the ticked
    // goods as they were. A sum of 1200 against 1000 gold stops here, while exactly 1000 passes.
    if (user.getGoods(static_cast<int>(E_GOODS::GOLD)) < goldSum) {
        integratedBuyAlert("common_994", "common_1931");
        return;
    }
    if (user.getGoods(static_cast<int>(E_GOODS::GEM)) < gemSum) {
        integratedBuyAlert("common_994", "common_611");
        return;
    }
    // The slots are already copied, so the shared list can be emptied before the request goes out;
    // a second confirm then finds nothing and returns at the top.
    selected.clear();
    if (!goods.empty()) buyShopItemList(goods, slots);
}

void TownIntergrateShopPopup::buyShopItemList(const std::vector<StructReward>& goods, const std::vector<int>& slots) {
    std::vector<std::uint32_t> slotVector;
    std::vector<std::uint32_t> indexVector;
    std::int64_t total = 0;
    for (const StructReward& entry : goods) {
        // The request numbers slots from one, so shopSlot 0 is sent as 1. The slots argument holds
        // positions in shopList instead and is kept for marking sold entries in the reply.
        slotVector.push_back(static_cast<std::uint32_t>(entry.shopSlot + 1));
        indexVector.push_back(static_cast<std::uint32_t>(entry.index));
        total += entry.price;
    }
    // The total and the slots are captured by value, as the caller's vectors may be gone when the
    // reply arrives.
    PacketManager::IntegratedShop::purchase(
        shopCategory, slotVector, indexVector,
        [self = held(), total, slots](const PacketManager::IntegratedShop::PurchaseReply& reply) {
            GameSceneUI* hud = GameSceneUI::getInstance();
            if (hud == nullptr) return;
            GameScene* scene = GameScene::getInstance();
            const int result = reply.result();
            // The spending quest counts every answered purchase, before its result or window is looked at.
            if (scene != nullptr)
                scene->addInfoEventQuestCount(kIntegratedBuyPurchaseEventQuest, 0, 0, static_cast<int>(total));
            // Bought goods are the player's even when the shop closed meanwhile; only its drawing waits
            // for this very shop to be listed.
            const bool shown = stillShown(self) != nullptr;
            if (result != 0) {
                if (shown) integratedBuyAlert("common_1017", integratedBuyPurchaseFailureKey(result));
                return;
            }
            // Called through the held reference, which keeps the object alive even if its window
            // has closed.
            self->applyPurchase(reply, slots, shown);
        },
        {});
}

// Applies the new balance first, then the rewards, then the drawing. Balance and rewards are
// handled for a closed shop too.
void TownIntergrateShopPopup::applyPurchase(const PacketManager::IntegratedShop::PurchaseReply& reply,
                                            const std::vector<int>& slots, bool shown) {
    GameScene* scene = GameScene::getInstance();
    GameSceneUI* hud = GameSceneUI::getInstance();
    UserInfo& user = UserInfo::getInstance();
    const auto* kinds = reply.goods_kinds();
    const auto* amounts = reply.goods_amounts();
    // A reply without the balance leaves it as it was.
    if (kinds != nullptr && amounts != nullptr && kinds->size() > 0 && amounts->size() > 0) {
        const int kind = kinds->Get(0);
        const std::int32_t amount = amounts->Get(0);
        // Has to be read before setGoods below overwrites the balance, or the amount spent could
        // not be worked out.
        const std::uint32_t gems = user.getGoods(static_cast<int>(E_GOODS::GEM));
        // The portrait gets the gems spent: 500 before and 420 after report 80. The range tests
        // keep the unsigned subtraction from wrapping when the new balance is higher or negative.
        if (kind == static_cast<int>(E_GOODS::GEM) && scene != nullptr && amount >= 0 &&
            static_cast<std::uint32_t>(amount) <= gems)
            scene->checkPortraitCondition(kIntegratedBuyGemsSpentPortrait, static_cast<int>(gems - static_cast<std::uint32_t>(amount)), 0);
        // Whatever currency paid, its new total is the server's.
        user.setGoods(kind, amount > 0 ? static_cast<std::uint32_t>(amount) : 0);
        if (hud != nullptr) hud->drawTopInfo();
    }
    RewardPopup* rewards = shown ? RewardPopup::shared() : nullptr;
    if (const auto* bought = reply.rewards()) {
        // Only the bought entries are marked sold, however many rewards come back.
        const std::size_t marked = std::min<std::size_t>(bought->size(), slots.size());
        for (std::size_t i = 0; i < bought->size(); ++i) {
            const StructReward reward = GameManager::GetRewardData(bought->Get(static_cast<flatbuffers::uoffset_t>(i)));
            if (scene != nullptr) scene->addReward(reward, false);
            if (rewards != nullptr) rewards->addReward(reward, false);
            if (shown) {
                SoundManager::SoundEffectStart("sound/ui/ui_purchase.mp3");
                // Skipped while a toast is already up, so a purchase of several goods does not
                // stack one toast for each reward.
                if (!PopupManager::getInstance()->isToastPopup())
                    PopupManager::getInstance()->showToastPopup(Language::Lang("common_410"));
            }
            if (scene != nullptr) {
                scene->checkPortraitCondition(kIntegratedBuyPurchasePortrait, 0, 0);
                scene->addUserDailyQuestCount(kIntegratedBuyPurchaseDailyQuest, 1, nullptr);
                if (reward.type == reward_kind::kEquipment) {
                    scene->addInfoEventQuestCount(5, 8, 0, 1);
                    scene->addInfoInternQuestCount(5, 8, 0, 1);
                }
            }
            // With slots 3 and 7 and three rewards, the first two mark those slots and the third
            // marks none.
            if (i < marked) {
                const int slot = slots[i];
                // A count of 0 is the sold mark that onClick_Group and backToBrowsing test. The
                // range check covers a list that became shorter while the request was out.
                if (slot >= 0 && slot < static_cast<int>(shopList.size())) shopList[static_cast<std::size_t>(slot)].count = 0;
            }
        }
    }
    if (shown) {
        // The sold marks must be in place by now, because backToBrowsing(true) locks cells by
        // them.
        drawList(false);
        backToBrowsing(true);
        runAction(platform::Sequence::create(platform::DelayTime::create(kIntegratedBuyConversionDelay),
                                             platform::CallFunc::create([] { PacketManager::Item::autoConversion({}, false); })));
    } else {
        // No action runs on a shop off the HUD: the conversion goes at once.
        PacketManager::Item::autoConversion({}, false);
    }
    if (shopCategory == kIntegratedBuyCharacterCategory)
        PacketManager::Offer::updateTimingData(static_cast<E_Timing_Package>(kIntegratedBuyCharacterTiming), {});
    // Comes last, so the popup opens with every reward already added. The pointer is null for a
    // closed shop.
    if (rewards != nullptr)
        rewards->showPopup(Language::Lang("common_357"), "", RewardPopup::TYPE_COLLECT, kIntegratedBuyDarkText);
}
