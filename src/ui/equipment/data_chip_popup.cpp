#include "ui/equipment/data_chip_popup.h"

#include <new>

#include "scene/game_scene_ui.h"

DataChipPopup* DataChipPopup::create() {
    auto* popup = new (std::nothrow) DataChipPopup;
    if (!popup) return nullptr;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->setName(kName);
    popup->autorelease();
    return popup;
}

DataChipPopup* DataChipPopup::shared() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    return hud ? dynamic_cast<DataChipPopup*>(hud->getPopup(kName)) : nullptr;
}

void DataChipPopup::showPopup(InfoEquipDataChip* shown, bool shownFlag) {
    chip = shown;
    flag = shownFlag;
    PopupBase::showPopup();
}
