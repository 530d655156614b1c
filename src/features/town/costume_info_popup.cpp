/*
 * Shows one costume's row in the middle of the screen with a close button on it. The constructor
 * just stores the costume, initUI builds the row from it, and showPopup closes the popup at once
 * when there is no costume.
 */
#include "features/town/costume_info_popup.h"

#include "net/sound_manager.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/cell_costume_list.h"

CostumeInfoPopup* CostumeInfoPopup::create(InfoCostume* costume) {
    auto* popup = new CostumeInfoPopup(costume);
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->setName("CostumeInfoPopup");
    popup->autorelease();
    return popup;
}

void CostumeInfoPopup::initUI() {
    row = CellCostumeList::create(costume);
    // Without a row there is nothing to hang the close button on, so the popup stays empty.
    if (row == nullptr) return;
    row->setName("costumeRow");
    const platform::Size size = row->getContentSize();
    row->setPosition((visibleSize.width - size.width) * 0.5f, (visibleSize.height - size.height) * 0.5f);
    addChild(row);
    ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::create(
        "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem*) {
            SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
            hidePopup();
        });
    close->setName("close");
    close->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    // As a child of the row, the button takes the row's own coordinates: this is its top right
    // corner.
    close->setPosition(size.width, size.height);
    row->addChild(close, 5);
}

void CostumeInfoPopup::showPopup() {
    if (costume == nullptr) {
        hidePopup();
        return;
    }
    PopupBase::showPopup();
}

void CostumeInfoPopup::hidePopup() { PopupBase::hidePopup(); }

void CostumeInfoPopup::removePopup() { PopupBase::removePopup(); }
