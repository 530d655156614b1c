#include "features/equipment/data_chip_list_popup.h"
#include "features/equipment/data_chip_popup.h"
#include "features/equipment/data_chip_upgrade_popup.h"
#include "features/equipment/equip_popup.h"
#include "features/equipment/equip_upgrade_popup.h"
#include "features/equipment/filter_popup.h"
#include "features/equipment/mini_equip_popup.h"
#include "scene/game_scene_ui.h"
#include "ui/feature_screens.h"
#include "ui/hud_shared_popup.h"

namespace {

// The equipment screens every new HUD builds once, and the list filters of the screens that
// filter pieces, heroes and creatures.
const bool equipmentHudPopupsInstalled = [] {
    GameSceneUI::SetPrebuiltFactory("DataChipPopup", &makeHudPrebuilt<DataChipPopup>);
    // The inventory's list filters.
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
    // The team editor's list filters.
    GameSceneUI::SetPrebuiltFactory(FilterPopup::kDeckUnitSlot,
                                    []() -> platform::Node* { return FilterPopup::create(FILFTER_UNIT); });
    GameSceneUI::SetPrebuiltFactory(FilterPopup::kDeckSupporterSlot,
                                    []() -> platform::Node* { return FilterPopup::create(FILFTER_SUPPORTER); });
    GameSceneUI::SetPrebuiltFactory(FilterPopup::kDeckCreatureSlot,
                                    []() -> platform::Node* { return FilterPopup::create(FILFTER_ZUVUVOR); });
    // The detail popup, the upgrade popup and the data chip list.
    GameSceneUI::SetPrebuiltFactory("EquipPopup", &makeHudPrebuilt<EquipPopup>);
    GameSceneUI::SetPrebuiltFactory("EquipUpgradePopup", &makeHudPrebuilt<EquipUpgradePopup>);
    GameSceneUI::SetPrebuiltFactory("DataChipListPopup", &makeHudPrebuilt<DataChipListPopup>);
    GameSceneUI::SetPrebuiltFactory("DataChipUpgradePopup", &makeHudPrebuilt<DataChipUpgradePopup>);
    return true;
}();

// The shared cells' and popups' way to a piece's preview and a chip's information.
const bool equipmentOpenersInstalled = [] {
    feature_screens::setEquipmentOpeners(
        [](InfoEquip* piece, bool closesOthers) {
            GameSceneUI* hud = GameSceneUI::getInstance();
            if (hud == nullptr) return;
            MiniEquipPopup* popup = MiniEquipPopup::create();
            if (popup == nullptr) return;
            hud->addPopup(popup, closesOthers);
            popup->showPopup(piece, nullptr, MiniEquipPopup::VIEW_PREVIEW);
        },
        [](InfoEquipDataChip* chip, bool infoOnly) {
            if (DataChipPopup* popup = DataChipPopup::shared()) popup->showPopup(chip, infoOnly);
        });
    return true;
}();

}  // namespace
