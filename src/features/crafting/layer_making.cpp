/*
 * Builds the crafting tab's banner bar and its three views, and switches between them. selectView
 * answers a banner by hiding the bar and showing one view, except that transcendence leaves the
 * menu layer for a HUD popup. The views are children of this layer, while the HUD is looked up
 * afresh at each use and may be null.
 */
#include "features/crafting/layer_making.h"

#include <new>

#include "features/crafting/equipment_transcendence_popup.h"
#include "features/crafting/layer_making_equipment.h"
#include "features/crafting/layer_making_item.h"
#include "features/crafting/layer_making_tab.h"
#include "features/crafting/layer_making_trans_material.h"
#include "features/inventory/layer_inven.h"
#include "scene/game_scene_ui.h"
#include "scene/hud_popup_of.h"
#include "scene/initialised_node.h"
#include "scene/menu/e_menu.h"
#include "toolkit/language.h"
#include "ui/popup_manager.h"

LayerMaking* LayerMaking::create() { return initialisedNode(new (std::nothrow) LayerMaking); }

LayerMaking* LayerMaking::fromHud() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    return hud != nullptr ? dynamic_cast<LayerMaking*>(hud->getMenuLayer(static_cast<int>(E_MENU::CRAFTING))) : nullptr;
}

// Each part gets this layer as its owner before it becomes a child. A part that cannot be created
// stays null, which is why the other methods test the pointers. The item and equipment views are
// shown once here; showMenuLayer hides them again when the tab opens.
bool LayerMaking::init() {
    if (!MenuLayer::init()) return false;
    setMenuType(E_MENU::CRAFTING);
    setName("LayerMaking");
    tabBar = LayerMakingTab::create();
    if (tabBar != nullptr) {
        tabBar->init(this);
        addChild(tabBar);
    }
    itemView = LayerMakingItem::create();
    if (itemView != nullptr) {
        itemView->init(this);
        itemView->show(true);
        addChild(itemView);
    }
    equipmentView = LayerMakingEquipment::create();
    if (equipmentView != nullptr) {
        equipmentView->init(this);
        equipmentView->show(true);
        addChild(equipmentView);
    }
    transMaterialView = LayerMakingTransMaterial::create();
    if (transMaterialView != nullptr) {
        transMaterialView->init(this);
        transMaterialView->show(false);
        addChild(transMaterialView);
    }
    return true;
}

void LayerMaking::showMenuLayer() {
    MenuLayer::showMenuLayer();
    if (itemView != nullptr) itemView->setVisible(false);
    if (equipmentView != nullptr) equipmentView->setVisible(false);
    if (transMaterialView != nullptr) transMaterialView->setVisible(false);
    if (tabBar != nullptr) tabBar->show();
}

void LayerMaking::hideMenuLayer() {
    MenuLayer::hideMenuLayer();
    // Closes the class list and ends a running selection, so neither is still open the next time
    // the tab is shown.
    if (equipmentView != nullptr) equipmentView->hide();
}

void LayerMaking::selectView(int menu) {
    if (tabBar != nullptr) tabBar->setVisible(false);
    switch (menu) {
        case MAKING_ITEM:
            if (itemView != nullptr) itemView->show(true);
            break;
        case MAKING_EQUIPMENT:
            if (equipmentView != nullptr) equipmentView->show(true);
            break;
        case MAKING_TRANSCENDENCE:
            // Transcendence has no view in this layer, so the menu layer is closed before the
            // popup opens.
            if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->hideMenuLayer();
            if (EquipmentTranscendencePopup* popup = hudPopupOf<EquipmentTranscendencePopup>()) popup->showPopup();
            break;
        case MAKING_TRANS_MATERIAL:
            if (transMaterialView != nullptr) transMaterialView->show(false);
            break;
        default:
            break;
    }
}

void LayerMaking::setLayerMakingAlarms() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    // Without a HUD or an item view the dot keeps its last state.
    if (hud == nullptr || itemView == nullptr) return;
    hud->setBottomAlarm(static_cast<int>(E_MENU::CRAFTING), itemView->isVisibleAlarms());
}

void LayerMaking::openStoneConversion() {
    PopupManager::getInstance()->showToastPopup(Language::Lang("common_2317"));
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    // The inventory is opened through its bottom menu button's handler before conversion mode is
    // set on it.
    hud->onClick_BottomMenu(hud->getBottomMenuButton(static_cast<int>(E_MENU::INVENTORY)));
    if (auto* inventory = dynamic_cast<LayerInven*>(hud->getMenuLayer(static_cast<int>(E_MENU::INVENTORY))))
        inventory->showEquipmentConvertMode(LayerInven::CONVERT_ALL);
}
