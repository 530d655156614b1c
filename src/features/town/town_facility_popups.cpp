/*
 * Registers by name how the HUD creates the town windows, and hands the town facility code its
 * openers for the trade window and the world map. All of this runs once, while the constant below
 * is being initialised. The lambdas only run later, when a screen is requested, so they look up
 * the HUD at that moment and do nothing without one.
 */
#include "features/town/town_facility_popups.h"

#include <new>

#include "features/guild/town_guild_select_popup.h"
#include "features/town/town_intergrate_shop_popup.h"
#include "features/town/town_storage_popup.h"
#include "features/world_map/world_map_popup.h"
#include "scene/game_scene_ui.h"
#include "scene/town/town_facility_routing.h"
#include "ui/hud_shared_popup.h"

namespace {

const bool townFacilityScreensRegistered = [] {
    GameSceneUI::SetScreenFactory(TownIntergrateShopPopup::kName,
                                  []() -> platform::Node* { return TownIntergrateShopPopup::create(); });
    // Shortcuts open the shop on one of its tabs.
    GameSceneUI::SetValueScreenFactory(TownIntergrateShopPopup::kName, [](int category, bool) -> PopupBase* {
        // The number passed on is a tab place (0 to 2), not the shop's own category value. The
        // shop is not shown yet, so selectCategory keeps the tab as a request, which showPopup
        // then uses. If the tab is locked, it shows a toast and stores no request.
        TownIntergrateShopPopup* shop = TownIntergrateShopPopup::create();
        if (shop != nullptr) shop->selectCategory(category);
        return shop;
    });
    GameSceneUI::SetScreenFactory(TownClassLab::kName, []() -> platform::Node* { return TownClassLab::create(); });
    GameSceneUI::SetScreenFactory(TownGuildSelectPopup::kName,
                                  []() -> platform::Node* { return TownGuildSelectPopup::create(); });
    GameSceneUI::SetScreenFactory(TownStoragePopup::kName, []() -> platform::Node* { return TownStoragePopup::create(); });
    town_facility::Openers openers;
    openers.exchange = [](int townIdx, int npcNum, int tab) {
        GameSceneUI* hud = GameSceneUI::getInstance();
        TownPieceTradePopup* trade = TownPieceTradePopup::create();
        if (hud == nullptr || trade == nullptr) return;
        hud->addPopup(trade, false);
        trade->showPopup(townIdx, npcNum, tab);
    };
    // The boat's mode reads the town it leaves from before it opens; the portal leaves the
    // last boat's town to the map, which reports it after a move.
    openers.worldMap = [](int mode, int departureTown) {
        GameSceneUI* hud = GameSceneUI::getInstance();
        if (hud == nullptr) return;
        auto* map = dynamic_cast<WorldMapPopup*>(hud->getPrebuilt("WorldMapPopup"));
        if (map != nullptr && departureTown != 0) map->setNpcTown(departureTown);
        hud->openMap(GameSceneUI::MapKind::World, mode);
    };
    town_facility::SetOpeners(openers);
    return true;
}();

}  // namespace
