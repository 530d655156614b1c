// What the missing-material source cells open of the screens above the ui layer.
#include <utility>

#include "features/crafting/cell_need_material.h"
#include "features/dungeons/dungeon_join_popup.h"
#include "features/dungeons/dungeon_tower_popup.h"
#include "features/event/event_popup.h"
#include "features/shop/layer_shop.h"
#include "features/town/town_intergrate_shop_popup.h"
#include "features/town/town_list_popup.h"
#include "features/town/town_multi_shop_popup.h"
#include "scene/game_scene_ui.h"
#include "scene/hud_popup_of.h"
#include "scene/menu/e_menu.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/hud_shared_popup.h"

namespace {

// The constant exists so that the lambda runs during static initialisation and registers the
// openers. SetTargets therefore must not rely on statics of other source files, which may not be
// constructed yet. The openers look the HUD up when they are called, not here.
const bool needMaterialTargets = [] {
    CellNeedMaterial::Targets open;
    // Does nothing when the HUD has no such prebuilt popup. The type is cast without a range
    // check, so callers must pass a valid E_DUNGEON_POPUPTYPE value.
    open.dungeonJoin = [](int type, bool flag) {
        if (auto* popup = hudPrebuiltPopup<DungeonJoinPopup>(DungeonJoinPopup::kName))
            popup->showPopup(static_cast<DungeonJoinPopup::E_DUNGEON_POPUPTYPE>(type), flag);
    };
    open.dungeonTower = [](bool flag) {
        if (auto* popup = hudPrebuiltPopup<DungeonTowerPopup>(DungeonTowerPopup::kName)) popup->showPopup(flag);
    };
    // The HUD's street when it has one, else one made for it.
    open.multiShop = [] {
        GameSceneUI* hud = GameSceneUI::getInstance();
        if (hud == nullptr) return;
        TownMultiShopPopup* street = hudPrebuiltPopup<TownMultiShopPopup>("TownMultiShopPopup");
        if (street == nullptr) street = hudPopupOf<TownMultiShopPopup>();
        if (street != nullptr) {
            // A street the HUD already has is shown again, while a new one has to be added to the
            // HUD first.
            street->showPopup();
        } else if ((street = TownMultiShopPopup::create()) != nullptr) {
            hud->addPopup(street, true);
        }
    };
    open.integrateShop = [](int category) {
        GameSceneUI* hud = GameSceneUI::getInstance();
        TownIntergrateShopPopup* popup = hud ? TownIntergrateShopPopup::create() : nullptr;
        if (popup == nullptr) return;
        hud->addPopup(popup, true);
        popup->selectCategory(category);
    };
    open.townList = [](int listType, std::function<void(int)> pick, int currentTown) {
        GameSceneUI* hud = GameSceneUI::getInstance();
        TownListPopup* popup = hud ? TownListPopup::create(listType, std::move(pick)) : nullptr;
        if (popup == nullptr) return;
        hud->addPopup(popup, true);
        // A town of 0 or less means there is no current town to mark.
        if (currentTown > 0) popup->checkCurrentTown(currentTown);
    };
    open.eventList = [](int category) {
        GameSceneUI* hud = GameSceneUI::getInstance();
        EventPopup* popup = hud ? EventPopup::create() : nullptr;
        if (popup == nullptr) return;
        // Set before the popup joins the HUD, unlike the shop category above, which is selected
        // afterwards.
        popup->currentTab = category;
        hud->addPopup(popup, true);
    };
    open.shopTab = [](int tab) {
        GameSceneUI* hud = GameSceneUI::getInstance();
        // The cast gives null when there is no shop layer or it has another type, and the request
        // is then dropped.
        auto* shop = hud ? dynamic_cast<LayerShop*>(hud->getMenuLayer(static_cast<int>(E_MENU::SHOP))) : nullptr;
        if (shop != nullptr) shop->onClick_Tap(shop->getTabButton(tab));
    };
    CellNeedMaterial::SetTargets(std::move(open));
    return true;
}();

}  // namespace
