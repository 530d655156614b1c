#include "net/messages/packet_manager.h"
#include "scene/field/game_noti.h"
#include "scene/game_scene_ui.h"
#include "ui/cells/grade_star.h"
#include "features/team_editing/deck_list_popup.h"
#include "ui/layer_deck.h"
#include "features/equipment/data_chip_list_popup.h"
#include "features/equipment/data_chip_popup.h"
#include "features/equipment/data_chip_upgrade_popup.h"
#include "features/equipment/equip_popup.h"
#include "features/equipment/equip_upgrade_popup.h"
#include "features/equipment/filter_popup.h"
#include "features/guild/town_guild_popup.h"
#include "features/inventory/auto_conversion_popup.h"
#include "features/inventory/layer_inven.h"
#include "features/crafting/equipment_transcendence_popup.h"
#include "features/crafting/lack_of_popups.h"
#include "features/crafting/layer_making.h"
#include "app/options/web_view_notice_popup.h"
#include "ui/popups/resource_popup.h"
#include "ui/reward/reward_popup.h"

namespace {

template <class Popup>
platform::Node* makeHudPrebuilt() {
    return Popup::create();
}

// Every new HUD gets the shared popups that the cells and boxes fill, in their slots.
const bool hudMenuPopupsInstalled = [] {
    GameSceneUI::SetPrebuiltFactory("ResourcePopup", &makeHudPrebuilt<ResourcePopup>);
    GameSceneUI::SetPrebuiltFactory("DataChipPopup", &makeHudPrebuilt<DataChipPopup>);
    GameSceneUI::SetPrebuiltFactory("RewardPopup", &makeHudPrebuilt<RewardPopup>);
    GameSceneUI::SetPrebuiltFactory("TownGuildPopup", &makeHudPrebuilt<TownGuildPopup>);
    // The notice the main scene and the options ask for.
    GameSceneUI::SetPrebuiltFactory("WebViewNoticePopup", &makeHudPrebuilt<WebViewNoticePopup>);
    // The inventory's list filters and its automatic conversion settings.
    GameSceneUI::SetPrebuiltFactory(FilterPopup::kInventorySlot,
                                    []() -> platform::Node* { return FilterPopup::create(FILFTER_EQUIPMENT); });
    GameSceneUI::SetPrebuiltFactory(FilterPopup::kInventoryListSlot,
                                    []() -> platform::Node* { return FilterPopup::create(FILFTER_DATACHIP); });
    // The storage's two lists, the transcendence screen's and a spare one; the stored list's
    // sections count stored pieces, so its flag is set before the first show builds them.
    GameSceneUI::SetPrebuiltFactory(FilterPopup::kStorageSlot,
                                    []() -> platform::Node* { return FilterPopup::create(FILFTER_EQUIPMENT); });
    GameSceneUI::SetPrebuiltFactory(FilterPopup::kStorageListSlot, []() -> platform::Node* {
        FilterPopup* popup = FilterPopup::create(FILFTER_EQUIPMENT);
        if (popup) popup->setStorageFilter(true);
        return popup;
    });
    GameSceneUI::SetPrebuiltFactory(FilterPopup::kSpareSlot,
                                    []() -> platform::Node* { return FilterPopup::create(FILFTER_EQUIPMENT); });
    GameSceneUI::SetPrebuiltFactory(FilterPopup::kTranscendenceSlot,
                                    []() -> platform::Node* { return FilterPopup::create(FILFTER_EQUIPMENT); });
    GameSceneUI::SetPrebuiltFactory("AutoConversionPopup", &makeHudPrebuilt<AutoConversionPopup>);
    // The team editor's list filters.
    GameSceneUI::SetPrebuiltFactory(FilterPopup::kDeckUnitSlot,
                                    []() -> platform::Node* { return FilterPopup::create(FILFTER_UNIT); });
    GameSceneUI::SetPrebuiltFactory(FilterPopup::kDeckSupporterSlot,
                                    []() -> platform::Node* { return FilterPopup::create(FILFTER_SUPPORTER); });
    GameSceneUI::SetPrebuiltFactory(FilterPopup::kDeckCreatureSlot,
                                    []() -> platform::Node* { return FilterPopup::create(FILFTER_ZUVUVOR); });
    // The equipment screens: the detail popup, the upgrade popup and the data chip list.
    GameSceneUI::SetPrebuiltFactory("EquipPopup", &makeHudPrebuilt<EquipPopup>);
    GameSceneUI::SetPrebuiltFactory("EquipUpgradePopup", &makeHudPrebuilt<EquipUpgradePopup>);
    GameSceneUI::SetPrebuiltFactory("DataChipListPopup", &makeHudPrebuilt<DataChipListPopup>);
    GameSceneUI::SetPrebuiltFactory("DataChipUpgradePopup", &makeHudPrebuilt<DataChipUpgradePopup>);
    // The team, crafting and inventory tabs; hidden until their bottom buttons open them.
    GameSceneUI::SetMenuLayerFactory(E_MENU::HEROES, []() -> MenuLayer* { return LayerDeck::create(); });
    GameSceneUI::SetMenuLayerFactory(E_MENU::CRAFTING, []() -> MenuLayer* { return LayerMaking::create(); });
    GameSceneUI::SetPrebuiltFactory("EquipmentTranscendencePopup", &makeHudPrebuilt<EquipmentTranscendencePopup>);
    GameSceneUI::SetMenuLayerFactory(E_MENU::INVENTORY, []() -> MenuLayer* { return LayerInven::create(); });
    // Replies that change the pieces redraw the HUD's inventory grid.
    PacketManager::screens().drawInventoryList = [] {
        GameSceneUI* hud = GameSceneUI::getInstance();
        if (auto* inventory = hud ? dynamic_cast<LayerInven*>(hud->getMenuLayer(static_cast<int>(E_MENU::INVENTORY))) : nullptr)
            inventory->drawList();
    };
    // A piece tapped in the inventory opens the HUD's detail popup.
    LayerInven::SetEquipPopupOpener([](InfoEquip* piece, int slotType) {
        if (EquipPopup* popup = EquipPopup::shared()) popup->showPopup(piece, nullptr, EquipPopup::VIEW_FULL, slotType);
    });
    // The acquisition banner's equipment stars.
    GameNoti::SetGradeStars([]() -> platform::Node* { return GradeStar::create(); },
                            [](platform::Node* stars, int grade) {
                                if (auto* row = dynamic_cast<GradeStar*>(stars)) row->setGrade(grade, EQUIP_CORE::NONE);
                            });
    // The missing-material popups and the second-level source lists their cells open.
    GameSceneUI::SetPrebuiltFactory("LackOfMaterialListPopup", &makeHudPrebuilt<LackOfMaterialListPopup>);
    GameSceneUI::SetPrebuiltFactory("LackOfMaterialsPopup", &makeHudPrebuilt<LackOfMaterialsPopup>);
    GameSceneUI::SetPrebuiltFactory("LackOfCorePopup", &makeHudPrebuilt<LackOfCorePopup>);
    GameSceneUI::SetPrebuiltFactory("LackOfGoldPopup", &makeHudPrebuilt<LackOfGoldPopup>);
    GameSceneUI::SetPrebuiltFactory("LackOfRelicPopup", &makeHudPrebuilt<LackOfRelicPopup>);
    GameSceneUI::SetPrebuiltFactory("LackOfTreeDecorationEventPopup",
                                    &makeHudPrebuilt<LackOfTreeDecorationEventPopup>);
    // The team editor's saved-team list.
    GameSceneUI::SetPrebuiltFactory("DeckListPopup", &makeHudPrebuilt<DeckListPopup>);
    return true;
}();

}  // namespace
