/*
 * Shows one equipment piece in an EquipPanel, with value ranges in place of rolled values. initUI
 * builds the panel, showPopup stores what to show and makes the popup visible, and redrawUI then
 * fills the panel from the piece. Calls to other screens go through EquipScreenLinks, whose
 * entries may be unset and are tested before use.
 */
#include "features/equipment/mini_equip_popup.h"

#include <cmath>
#include <new>

#include "data/characters/info_unit.h"
#include "data/equipment/equipment_tables.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "features/equipment/equip_screen_links.h"
#include "net/sound_manager.h"
#include "scene/initialised_node.h"
#include "state/user_info.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"

MiniEquipPopup* MiniEquipPopup::create() { return initialisedNode(new (std::nothrow) MiniEquipPopup); }

void MiniEquipPopup::initUI() {
    panel.build(
        this, false, {}, [this] { hidePopup(); }, [this] { onClick_Location(nullptr); });
    built = true;
}

void MiniEquipPopup::showPopup(InfoEquip* shown, InfoUnit* shownWearer, VIEW_TYPE shownView) {
    equip = shown;
    wearer = shownWearer;
    viewType = shownView;
    // The fields are already replaced at this point, but without a piece nothing is shown.
    if (!equip) return;
    equip->setNew(false);
    // Showing comes first because redrawUI returns at once while the popup is hidden.
    PopupBase::showPopup();
    redrawUI();
}

void MiniEquipPopup::redrawUI() {
    if (!isVisible() || !built) return;
    if (!equip) {
        hidePopup();
        return;
    }
    InfoEquip& piece = *equip.get();
    // Clears the optional parts, so that a wearer badge or added-option line from an earlier
    // drawing does not stay.
    panel.hideOptional();
    // The badge follows the wearer recorded on the piece, not the hero given to showPopup.
    if (viewType == VIEW_OWNED && piece.getWearer() > 0) {
        if (InfoUnit* hero = UserInfo::getInstance().getCharacter(piece.getWearer()))
            panel.showWearer(hero->getIdx(), hero->getSkinName(false), hero->getName());
    }
    panel.drawHead(piece);
    drawValueRanges(piece);
    const int last = panel.drawOptions(piece, false);
    if (viewType == VIEW_PREVIEW) {
        // drawOptions returned the position that the added-option line is drawn from, so the
        // options must be drawn first.
        const int added = EquipmentTables::GetEquipAddOption(&piece);
        if (added > 0) panel.drawAddedOptionLine(last, added);
    }
    panel.layout(piece, false);
    panel.drawSellPrice(piece);
}

void MiniEquipPopup::drawValueRanges(InfoEquip& piece) {
    panel.drawMainValue(EquipPanel::mainValueRange(piece));
    for (int n = 1; n <= EquipPanel::kStatRows; ++n) {
        // Stats are numbered from 1 and the label arrays from 0.
        const auto index = static_cast<std::size_t>(n - 1);
        ZubNode::ZubLabel* name = panel.statNames[index];
        ZubNode::ZubLabel* value = panel.statValues[index];
        if (name) {
            name->setString(GameManager::GetCharacterStatName(n));
            name->setVisible(true);
        }
        if (value) {
            value->setString(EquipPanel::statRange(piece, n));
            value->setVisible(true);
        }
    }
}

void MiniEquipPopup::redrawSocket() {
    if (equip && built) panel.sockets.draw(*equip.get());
}

void MiniEquipPopup::onClick_Location(platform::Ref*) {
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    const EquipScreenLinks& links = EquipScreenLinks::get();
    if (equip && links.showEquipDropMap) links.showEquipDropMap(equip.get());
}

void MiniEquipPopup::hidePopup() {
    PopupBase::hidePopup();
    const EquipScreenLinks& links = EquipScreenLinks::get();
    // Asks the unit popup to redraw its top information only while it is visible.
    if (links.unitPopupVisible && links.unitPopupVisible() && links.unitRedrawTopInfo)
        links.unitRedrawTopInfo(false);
}

void MiniEquipPopup::removePopup() { PopupBase::removePopup(); }
