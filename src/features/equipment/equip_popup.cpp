/*
 * Shows one piece of equipment and keeps the widgets in step with it. showPopup stores the piece,
 * hero, view and slot, picks the piece to compare with, and then calls redrawUI, which repaints
 * the panel from those fields. After a change to the piece, redrawUI runs again, while
 * redrawSocket repaints the sockets alone. Closing the popup also refreshes the unit popup's top
 * info when that popup is visible.
 */
#include "features/equipment/equip_popup.h"

#include <new>

#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "features/equipment/equip_screen_links.h"
#include "platform/input/touch.h"
#include "platform/scene/sprite.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/hud_shared_popup.h"
#include "ui/text_button.h"

namespace {

// The operations dot: something can be done to the piece now.
constexpr int kEquipDotReinforceBelow = 7;

}  // namespace

EquipPopup* EquipPopup::create() { return initSharedPopup(new (std::nothrow) EquipPopup); }

EquipPopup* EquipPopup::shared() { return hudSharedPopup<EquipPopup>(); }

void EquipPopup::showPopup(InfoEquip* shown, InfoUnit* hero, VIEW_TYPE shownView, int shownSlot) {
    equip = shown;
    unit = hero;
    viewType = shownView;
    slotType = static_cast<std::uint8_t>(shownSlot);
    compareEquip = nullptr;
    // The fields are already overwritten here, so a null piece leaves the popup without one, and
    // the next redrawUI on a visible popup hides it.
    if (!equip) return;
    if (unit) compareEquip = unit->getEquipment(equip->getMainType());
    equip->setNew(false);
    // The base shows the popup first because redrawUI returns at once while it is hidden.
    PopupBase::showPopup();
    redrawUI();
}

void EquipPopup::redrawUI() {
    if (!isVisible() || !lockButton) return;
    if (!equip) {
        hidePopup();
        return;
    }
    // Must come before the draws below: they only set what applies to this piece, so leftovers of
    // the previous one have to go first.
    panel.hideOptional();
    drawButtons();
    panel.drawHead(*equip.get());
    panel.drawCurrentValues(*equip.get());
    panel.drawOptions(*equip.get(), true);
    const bool locked = equip->getLock();
    lockButton->setTexture(locked ? "res/ui/common/common_icon_lock_2.png"
                                  : "res/ui/common/common_icon_lock_3.png");
    if (lockLabel) lockLabel->setString(Language::Lang(locked ? "common_1236" : "common_1235"));
    lockButton->setVisible(true);
    if (lockLabel) lockLabel->setVisible(true);
    // Buttons keep their state between pieces, so both are enabled here and narrowed afterwards.
    // In the list view a piece with wearer 12 leaves the equip button on and wearer 0 turns it
    // off.
    for (TextButton* button : {operationButton, equipButton}) {
        if (!button) continue;
        button->setVisible(true);
        button->setEnabled(true);
    }
    for (EquipSocketRows::Row& row : panel.sockets.rows) {
        if (row.iconButton) row.iconButton->setEnabled(true);
        if (row.change) row.change->setVisible(true);
    }
    if (viewType == VIEW_FROM_LIST) {
        if (operationButton) operationButton->setEnabled(false);
        enableEquipButton(equip->getWearer() > 0);
    }
    // Comes after the view check so that storage wins in both views, even over a worn piece.
    if (equip->getStorage()) enableEquipButton(false);
    panel.layout(*equip.get(), true);
    panel.drawSellPrice(*equip.get());
    // When the hero already wears the shown piece, both pointers are the same and there is nothing
    // to compare.
    if (compareEquip && compareEquip.get() != equip.get()) panel.drawComparison(*equip.get(), *compareEquip.get());
}

void EquipPopup::drawButtons() {
    if (!equipButton) return;
    const int wearerId = equip->getWearer();
    InfoUnit* wearer = wearerId > 0 ? UserInfo::getInstance().getCharacter(wearerId) : nullptr;
    if (wearer) {
        equipButton->setText(Language::Lang("common_1703"), 0.0f);
        equipButton->setOnClickListener([this](ZubNode::ZubButtonItem* sender) { onClick_UnEquip(sender); });
        panel.showWearer(wearer->getIdx(), wearer->getSkinName(false), wearer->getName());
    } else {
        equipButton->setText(Language::Lang("common_1286"), 0.0f);
        equipButton->setOnClickListener([this](ZubNode::ZubButtonItem* sender) { onClick_Equip(sender); });
    }
    // Worn or not, the dot tells whether an operation can be done now.
    if (operationDot) {
        // Reinforcing lights the dot only below level 7: at level 6 an enabled reinforce is
        // enough, at level 7 it takes a rare upgrade or transcendence.
        operationDot->setVisible(
            (equip->isReinforceEnabled() && equip->getReinforceLevel() < kEquipDotReinforceBelow) ||
            equip->isRareEnabled() || equip->isTranscendence());
    }
}

void EquipPopup::redrawSocket() {
    if (equip && panel.sockets.block) panel.sockets.draw(*equip.get());
}

void EquipPopup::enableEquipButton(bool enabled) {
    if (equipButton) equipButton->setEnabled(enabled);
}

bool EquipPopup::onTouchBegan(platform::Touch* touch, platform::Event* event) {
    if (!PopupBase::onTouchBegan(touch, event)) return false;
    // In node space the popup's own corner is the origin, so the bounds start at 0, 0; a touch
    // outside them is not claimed even when the base accepted it.
    const platform::Vec2 point = convertToNodeSpace(touch->getLocation());
    const platform::Rect bounds(0.0f, 0.0f, getContentSize().width, getContentSize().height);
    return bounds.containsPoint(point);
}

void EquipPopup::hidePopup() {
    PopupBase::hidePopup();
    const EquipScreenLinks& links = EquipScreenLinks::get();
    if (links.unitPopupVisible && links.unitPopupVisible() && links.unitRedrawTopInfo)
        links.unitRedrawTopInfo(false);
}

void EquipPopup::removePopup() { PopupBase::removePopup(); }
