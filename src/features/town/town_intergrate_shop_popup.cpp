#include "features/town/town_intergrate_shop_popup.h"

#include <array>
#include <new>
#include <utility>

#include "scene/game_scene_ui.h"
#include "state/presentation/content_locks.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"

namespace {

constexpr std::array<int, 3> kCategoryLocks = {49, 50, 53};

}  // namespace

TownIntergrateShopPopup* TownIntergrateShopPopup::create() {
    return initSharedPopup(new (std::nothrow) TownIntergrateShopPopup);
}

void TownIntergrateShopPopup::selectCategory(int wanted) {
    if (wanted < 0 || wanted >= static_cast<int>(kCategoryLocks.size())) return;
    const int lock = kCategoryLocks[static_cast<std::size_t>(wanted)];
    if (!ContentLocks::CheckContentLockIdx(lock)) {
        PopupManager::getInstance()->showToastPopup(ContentLocks::GetContentLockMsgIdx(lock));
        return;
    }
    category = wanted;
}

ItemGridPopup* TownIntergrateShopPopup::openBasket(std::vector<ItemGridPopup::BasketEntry> goods,
                                                    std::function<void()> confirmed) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    ItemGridPopup* basket = hud != nullptr ? ItemGridPopup::create(ItemGridPopup::TYPE_SHOP_BASKET) : nullptr;
    if (basket == nullptr) return nullptr;
    basket->setBasket(std::move(goods));
    basket->setConfirmCallback(std::move(confirmed));
    hud->addPopup(basket, true);
    return basket;
}
