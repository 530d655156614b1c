/*
 * Opens the monthly card picks from a fresh server read and can then choose a hero on the hero
 * card's pick. The two calls are separate because the picks open only in the reply's callback: a
 * choice made before that finds no popup and returns false.
 */
#include "monthly_pick_step.h"

#include "features/shop/monthly_pick_up_popup.h"
#include "net/messages/packet_manager_town_shops.h"
#include "platform/core/log.h"
#include "scene/game_scene_ui.h"
#include "scene/monthly_card_picks.h"

bool MonthlyPickStep::show() {
    if (GameSceneUI::getInstance() == nullptr) return false;
    PacketManager::TownShops::readReadShopPension([](const char* reply) {
        // The HUD is fetched again because it may have gone while the request was under way. A
        // null reply opens nothing and is logged as a warning.
        GameSceneUI* hud = GameSceneUI::getInstance();
        if (reply == nullptr || hud == nullptr) {
            platform::Log::warning("scenario: the monthly cards were not read; no pick opens");
            return;
        }
        monthly_card_picks::openOpenPicks(*hud);
    });
    return true;
}

bool MonthlyPickStep::chooseFirstHero() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    auto* pick = hud != nullptr ? dynamic_cast<MonthlyCardsPickUpPopup*>(hud->getPopup("MonthlyCardsPickUpPopup")) : nullptr;
    // The test for an empty cell list comes before at(0), which would throw on it.
    if (pick == nullptr || !pick->isVisible() || pick->getUnitCells().empty()) return false;
    pick->onClick_UnitCell(pick->getUnitCells().at(0));
    return true;
}
