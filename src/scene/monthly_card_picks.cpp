/*
 * Walks a fixed table of card products and pushes the matching HUD popup for each one whose shop
 * record passes the checks, in table order.
 */
#include "scene/monthly_card_picks.h"

#include "data/game_manager.h"
#include "data/shop/info_shop.h"
#include "data/shop/shop_tables.h"
#include "scene/game_scene_ui.h"

namespace {

struct Card {
    int product;
    const char* popup;
};
constexpr Card kCards[] = {{4004, "MonthlyCardsPickUpPopup"}, {4005, "MonthlyEquipmentPickUpPopup"}};

}  // namespace

void monthly_card_picks::openOpenPicks(GameSceneUI& hud) {
    for (const Card& card : kCards) {
        const InfoShop* record = GameManager::getInstance().shop().GetShopInfo(card.product);
        // A getDay() of 0 skips the card; 1 passes if today's pick is not yet received.
        if (record == nullptr || record->getDay() < 1 || record->getReceivedToday()) continue;
        hud.pushScreen(card.popup);
    }
}
