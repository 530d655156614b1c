/*
 * Turns taps in the picker into a choice and hands it to the opener. A tap enters at
 * onClick_Select, which branches on selectType: it marks a cell, numbers it, asks for a count or
 * calls the opener at once. A cell's tag is the shared state: a count of pieces on the counted
 * path, or 255 for a numbered selection. The counted path runs from openCountPopup to countChosen,
 * which works on selectedCell because the count popup passes back just a number. getLeftCount and
 * onClick_Confirm then add the tags up afresh, so no running total has to be kept in step.
 */
#include <algorithm>
#include <string>

#include "data/characters/info_monster.h"
#include "data/game_manager.h"
#include "features/heroes/hero_window_parts.h"
#include "features/heroes/unit_select_popup.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_unit.h"
#include "ui/popup_manager.h"
#include "ui/popups/count_popup.h"
#include "ui/text_button.h"

namespace {

// A numbered selection marks its cells with this tag.
constexpr int kNumberedTag = 255;

void pickerAlert(const std::string& body) {
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_994"), body,
                                                nullptr, nullptr);
}

}  // namespace

// Needed pieces minus the tags of the visible cells in the current list: with 50 needed and tags
// of 20 and 10, 20 are left. Tags on hidden cells are not counted, and the result goes below zero
// when more than needed is chosen.
int UnitSelectPopup::getLeftCount() {
    // A creature trade target needs the pieces of the chosen creature's rarity, and only while
    // the list shows creatures: a later hero opening keeps its own total.
    if (zuvuvorRarity == kTradeTargetRarity && showZuvuvor) {
        // The cast also gives null for a null record, so no chosen cell, a cell without a record
        // and a hero all answer 0.
        const auto* creature = selectedCell ? dynamic_cast<const InfoMonster*>(selectedCell->getInfo()) : nullptr;
        if (creature == nullptr) return 0;
        // Stored and not just used, so that later reads of needCount see the creature's figure. A
        // rarity outside 1 to 4 keeps the present value.
        needCount = rarityNeed(creature->getRarity(), needCount);
    }
    int chosen = 0;
    for (const CellUnit* cell : currentCells()) {
        if (cell->isVisible()) chosen += cell->getTag();
    }
    return needCount - chosen;
}

// The old "blind" is removed first, so repeated calls replace the number and do not stack. The tag
// is written even for 0, before the early return, because the sums read the tag and not the label.
void UnitSelectPopup::setCountOnCell(CellUnit* cell, int count) {
    if (cell == nullptr || cell->getButton() == nullptr) return;
    ZubNode::ZubSpriteButton* button = cell->getButton();
    button->removeChildByName("blind");
    cell->setTag(count);
    if (count == 0) return;
    const platform::Size size = button->getContentSize();
    platform::LayerColor* blind = platform::LayerColor::create(platform::Color4B(0, 0, 0, 180), size.width, size.height);
    blind->setName("blind");
    blind->setIgnoreAnchorPointForPosition(false);
    blind->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    blind->setPosition(size.width / 2, size.height / 2);
    ZubNode::ZubLabel* number = hero_window::label(std::to_string(count), 26, hero_window::kNormalColor);
    number->enableOutline(platform::Color4B::BLACK, 1);
    number->enableShadow(platform::Color4B::BLACK, platform::Size(0, -2));
    number->setPosition(size.width / 2, size.height / 2);
    blind->addChild(number);
    // This 255 goes to addChild for the blind; the cell's own tag was set above and still holds
    // the count.
    button->addChild(blind, kNumberedTag);
}

// Works on the list that showZuvuvor selects, so the opening must come first. Passing a cell its
// own tag looks idle but draws the number again, since redrawUI takes the blinds off and leaves
// the tags.
void UnitSelectPopup::setDefaultCount(const std::vector<CellUnit*>& cells) {
    for (CellUnit* cell : cells) setCountOnCell(cell, cell->getTag());
    for (CellUnit* cell : currentCells()) {
        if (std::find(cells.begin(), cells.end(), cell) == cells.end()) cell->setTag(0);
    }
    // Comes after both loops because getLeftCount sums the tags they set.
    if (desc2Label) setDesc2(ZubUtils::format(Language::Lang("common_32").c_str(), getLeftCount()));
}

void UnitSelectPopup::onClick_Select(CellUnit* cell) {
    hero_window::playButtonSound();
    if (cell == nullptr) return;
    switch (selectType) {
    case MODE_SUMMON:
    case MODE_SUMMON_CLASS:
        // The summon choice is only marked here; the callback waits for onClick_Confirm.
        selectedCell = cell;
        selectMarker->setPosition(cell->getPosition());
        selectMarker->setVisible(true);
        selectButton->setEnabled(true);
        placeDescLines(kDescShiftedBelowTop);
        setDesc2(cell->getInfo() ? cell->getInfo()->getName() : std::string());
        return;
    case MODE_SUMMON_MULTIPLE:
        selectedCell = cell;
        toggleNumbered(cell);
        return;
    case MODE_PIECES:
        // Set before the count popup opens, because countChosen writes its number to this cell.
        selectedCell = cell;
        openCountPopup(cell);
        return;
    default:
        // The remaining modes report the tap straight away and leave selectedCell as it was.
        if (selectCallback) selectCallback(cell);
        return;
    }
}

// Adds or removes a cell, then numbers the whole selection again in the order of choosing. With A,
// B and C at 1, 2 and 3, a second tap on B leaves A at 1 and C at 2.
void UnitSelectPopup::toggleNumbered(CellUnit* cell) {
    if (cell->getTag() == kNumberedTag) {
        setCountOnCell(cell, 0);
        --selectCount;
        selectedCells.eraseObject(cell);
    } else {
        // With a cap of 3 the fourth tap shows the toast and changes nothing; taking a cell out is
        // possible at the cap too.
        if (needCount != 0 && selectCount >= needCount) {
            return hero_window::toast(ZubUtils::format(Language::Lang("common_1483").c_str(), needCount));
        }
        ++selectCount;
        selectedCells.pushBack(cell);
    }
    int number = 0;
    for (CellUnit* chosen : selectedCells) {
        setCountOnCell(chosen, ++number);
        // setCountOnCell has just put the number in the tag; 255 replaces it so that the next tap
        // knows the cell as chosen.
        chosen->setTag(kNumberedTag);
    }
}

void UnitSelectPopup::openCountPopup(CellUnit* cell) {
    const InfoCharacter* record = cell->getInfo();
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (record == nullptr || hud == nullptr) return;
    // The cell's present count is added back because it can be spent again: 50 needed, 30 chosen,
    // 10 of them here, gives 20 + 10 = 30.
    int maximum = getLeftCount() + cell->getTag();
    // The pieces held cap the slider except for a creature trade target, where countChosen
    // compares them after the choice.
    if (zuvuvorRarity != kTradeTargetRarity || !showZuvuvor) maximum = std::min(maximum, record->getPiece());
    // An overfull selection could make the sum negative; the slider then ends at 0.
    maximum = std::max(maximum, 0);
    CountPopup* popup = CountPopup::create([this](int count) { countChosen(count); });
    if (popup == nullptr) return;
    hud->addPopup(popup, true);
    // After the show, which clears it.
    popup->setIsAllowZero(true);
    if (popup->getTitleLabel()) popup->getTitleLabel()->setString(Language::Lang("common_876"));
    if (popup->getConfirmButton()) popup->getConfirmButton()->setText(Language::Lang("common_867"), 0.0f);
    popup->setNameText(Language::Lang("common_2369"), 230.0f);
    const std::string icon = record->isZuvuvor()
                                 ? GameManager::GetMonsterIconPath(record->getType(), record->getRid(), true)
                                 : GameManager::GetCharacterSmallIconPath(record->getRid(), record->getSkinName(false));
    popup->setIcon(icon, 0.35f);
    popup->setSliderMaximum(maximum);
    popup->setSliderValue(cell->getTag());
    popup->drawSliderCount();
    popup->drawExtraCount();
}

void UnitSelectPopup::countChosen(int count) {
    if (selectedCell == nullptr) return;
    const InfoCharacter* record = selectedCell->getInfo();
    const InfoMonster* owned = record ? UserInfo::getInstance().getZuvuvor(record->getIdx()) : nullptr;
    // A refused count returns before the tag is touched, so the cell keeps its earlier number.
    if (owned != nullptr && zuvuvorRarity == kTradeTargetRarity && showZuvuvor && owned->getPiece() < count) {
        return pickerAlert(Language::Lang("common_2368"));
    }
    setCountOnCell(selectedCell, count);
    const int left = getLeftCount();
    setDesc2(ZubUtils::format(Language::Lang("common_32").c_str(), left));
    // Enables the button at exactly 0 left. A later, lower count does not disable it here;
    // onClick_Confirm checks the total itself.
    if (left == 0) selectButton->setEnabled(true);
}

void UnitSelectPopup::onClick_Confirm() {
    hero_window::playButtonSound();
    if (selectType == MODE_PIECES) {
        std::vector<CellUnit*> chosen;
        int total = 0;
        for (CellUnit* cell : currentCells()) {
            if (!cell->isVisible() || cell->getTag() <= 0) continue;
            chosen.push_back(cell);
            total += cell->getTag();
        }
        // With 50 needed and 42 chosen the alert names 8 and the picker stays open. A total above
        // the need passes.
        if (total < needCount) {
            return pickerAlert(ZubUtils::format(Language::Lang("common_154").c_str(), needCount - total));
        }
        // Held across the hide, which may release what the callback needs.
        SelectMultipleCallback callback = selectMultipleCallback;
        // Runs before the hide, while the cells still carry their counts in their tags.
        if (callback) callback(chosen, false);
        hidePopup();
        return;
    }
    SelectCallback callback = selectCallback;
    if (callback) callback(selectedCell);
    hidePopup();
}
