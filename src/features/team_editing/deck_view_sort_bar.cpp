/*
 * Handles the controls around the unit list: sorting, filtering, the grade point switch, the guide
 * text and the selection of a list cell. The sort and filter buttons first close the select panel
 * and the change blind, then act on the current tab. The grade point setting lives in UserInfo,
 * and the cells are brought in line with it by redrawGradePointOfUnits.
 */
#include "data/characters/info_character.h"
#include "data/characters/info_pet.h"
#include "features/equipment/filter_popup.h"
#include "features/team_editing/deck_view.h"
#include "features/team_editing/deck_view_parts.h"
#include "features/team_editing/deck_view_rules.h"
#include "net/messages/packet_manager_hero.h"
#include "platform/core/ref_ptr.h"
#include "platform/scene/scale9_sprite.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/p_layer_color.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_unit.h"
#include "ui/popup_manager.h"

// The setting is stored first and the label is then chosen by reading it back, so the text follows
// the stored value.
void DeckView::setGradePointBtn(bool on) {
    UserInfo::setGradePointOn(on);
    if (parts.gradePointButton->label)
        parts.gradePointButton->label->setString(Language::Lang(UserInfo::getGradePoint() ? "common_2719" : "common_2720"));
}

void DeckView::redrawGradePointOfUnits() {
    const bool on = UserInfo::getGradePoint();
    // Slots outside the unit tab are taken from the supporter cells, as the grade point button
    // works on those two tabs only.
    for (CellUnit* cell : currentTab != TAB_UNIT ? supporterSlotCells : unitSlotCells) cell->setGradePointOnOff(on);
    for (CellUnit* cell : listCells) cell->setGradePointOnOff(on);
    if (parts.selectedCellPreview->isVisible() && parts.selectPanel->isVisible())
        parts.selectedCellPreview->setGradePointOnOff(on);
}

// The order matters: the texts must be set before their widths are read. With a title at 0 that is
// 100 wide at scale 1 and a value 60 wide, the value starts at 110 and ends at 170; a view 570
// wide then puts the node at 200, which centres the pair.
void DeckView::setTabGuideText(const std::string& title, const std::string& value, const std::string& highlight) {
    parts.tabGuideTitleLabel->setString(title);
    parts.tabGuideValueLabel->setString(value);
    if (!highlight.empty())
        ZubUtils::ChangeLabel(parts.tabGuideValueLabel, highlight, deck_view_parts::kHighlight, false, true);
    const float titleRight = parts.tabGuideTitleLabel->getPositionX() +
                             parts.tabGuideTitleLabel->getContentSize().width * parts.tabGuideTitleLabel->getScaleX();
    parts.tabGuideValueLabel->setPosition(titleRight + 10.0f, 0.0f);
    const float valueRight = parts.tabGuideValueLabel->getPositionX() + parts.tabGuideValueLabel->getContentSize().width;
    parts.tabGuideNode->setPositionX((viewSize.width - valueRight) * 0.5f);
}

void DeckView::hideSelectCell() { parts.selectPanel->setVisible(false); }

void DeckView::onClick_SortSettingBtn(ZubNode::ZubButtonItem*) {
    deck_view_rules::buttonSound();
    parts.selectPanel->setVisible(false);
    closeChangeBlind();
    // The pet tab has no filter, yet the panel and the blind have been closed by now.
    if (currentTab == TAB_PET) return;
    const char* kind = currentTab == TAB_UNIT        ? FilterPopup::kDeckUnitSlot
                                            : currentTab == TAB_SUPPORTER ? FilterPopup::kDeckSupporterSlot
                                                                          : FilterPopup::kDeckCreatureSlot;
    if (FilterPopup* filter = FilterPopup::shared(kind)) filter->showPopup();
}

void DeckView::onClick_SortingBtn(ZubNode::ZubButtonItem*) {
    deck_view_rules::buttonSound();
    parts.selectPanel->setVisible(false);
    closeChangeBlind();
    // Each sortable tab keeps its own direction flag, so reversing one list leaves the others as
    // they were.
    if (currentTab == TAB_UNIT) {
        unitSortReversed = !unitSortReversed;
        drawUnits();
    } else if (currentTab == TAB_SUPPORTER) {
        supporterSortReversed = !supporterSortReversed;
        drawSupports();
    } else if (currentTab == TAB_ZUVUVOR) {
        zuvuvorSortReversed = !zuvuvorSortReversed;
        drawZuvuvors();
    }
}

void DeckView::onClick_GradePointBtn(ZubNode::ZubButtonItem*) {
    deck_view_rules::buttonSound();
    if (currentTab != TAB_UNIT && currentTab != TAB_SUPPORTER) return;
    setGradePointBtn(!UserInfo::getGradePoint());
    // The flag was flipped just above, so this tests the new value. Switching off needs no server
    // data and redraws at once; switching on reads the hero stars first.
    if (!UserInfo::getGradePoint()) {
        redrawGradePointOfUnits();
        return;
    }
    PopupManager::getInstance()->showLoadingPopup(false, 0);
    // Held by both callbacks, so that a read without an answer frees it too.
    const platform::RefPtr<DeckView> self(this);
    PacketManager::Hero::readHeroStarAll(
        [self](const char*) {
            PopupManager::getInstance()->hideLoadingPopup(false);
            self->redrawGradePointOfUnits();
        },
        [self] { PopupManager::getInstance()->hideLoadingPopup(false); });
}

void DeckView::onClick_CellInScrollView(CellUnit* cell) {
    // In change mode a tap has to name a deck slot, so taps on list cells do nothing.
    if (parts.changeBlind->isVisible()) return;
    deck_view_rules::buttonSound();
    if (cell->isTaken() || cell->isBan()) {
        parts.selectPanel->setVisible(false);
        return;
    }
    if (parts.selectPanel->isVisible()) {
        const InfoCharacter* selected = parts.selectedCellPreview->getShownRecord();
        // The cast gives both branches one pointer type, so pets and heroes can be compared by id
        // below.
        const InfoCharacter* tapped = currentTab == TAB_PET ? static_cast<InfoCharacter*>(cell->getInfoPet())
                                                            : cell->getInfo();
        // A second tap on the selected record closes the panel; a tap on another one moves the
        // selection there.
        if (selected != nullptr && tapped != nullptr && selected->getIdx() == tapped->getIdx()) {
            parts.selectPanel->setVisible(false);
            return;
        }
    }
    setSelectCell(cell, true);
}

// Gives the first matching cell, or null. Pet cells are skipped because a pet could carry the same
// id as a hero, and so are taken cells.
CellUnit* DeckView::getCellUnit(int id) const {
    for (CellUnit* cell : listCells) {
        const InfoCharacter* hero = cell->getInfo();
        if (hero != nullptr && !cell->getIsPet() && hero->getIdx() == id && !cell->isTaken()) return cell;
    }
    return nullptr;
}
