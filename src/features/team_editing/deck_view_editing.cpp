/*
 * Turns a tapped cell into a previewed record and starts placing or removing it. The select
 * functions copy the cell into the panel's preview and wire the equip button to equip, unequip or
 * summon; the click handlers then read the preview, so it has to be filled first. Equipping sends
 * nothing itself: it opens change mode, in which the blind is up and the tab's slots shake until
 * closeChangeBlind. Unequipping works out a team position from the preview and sends the removal.
 */
#include <algorithm>

#include "data/characters/info_pet.h"
#include "data/characters/info_unit.h"
#include "data/world/info_town.h"
#include "data/world/info_world_map.h"
#include "features/team_editing/deck_view.h"
#include "features/team_editing/deck_view_rules.h"
#include "platform/actions/actions.h"
#include "platform/core/log.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "state/deck_info.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/p_layer_color.h"
#include "toolkit/zub_button.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_unit.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

namespace rules_ = deck_view_rules;

constexpr int kEditingArrowLock = 47;
constexpr int kEditingTribeTowerSlotType = 30;
constexpr int kEditingTenHeroSlotType = 9;
constexpr int kEditingLeaveChangeMode = 1015;
constexpr int kEditingTownDirection = 4;
// The fields from which the field team can only be changed in a town.
constexpr int kEditingFieldsAwayFromTown[] = {1, 3, 7, 10, 13, 15, 19, 21, 103, 116};

// Pets count as owned from evolution 1 and all other records from level 1. Null is not owned, so
// callers may pass the record of an empty cell and end up in the summon branch.
bool editingOwned(const InfoCharacter* record, bool pet) {
    return record != nullptr && (pet ? record->getEvolution() >= 1 : record->getLevel() >= 1);
}

}  // namespace

void DeckView::setSelectCell(CellUnit* cell, bool animate) {
    switch (currentTab) {
        case TAB_UNIT:
        case TAB_ZUVUVOR:
            setSelectCellDeck(cell);
            break;
        case TAB_SUPPORTER:
            setSelectCellSupporter(cell);
            break;
        case TAB_PET:
            setSelectCellPet(cell);
            break;
        default:
            break;
    }
    // Runs after the preview is filled, so the panel appears with the new record. The cell needs a
    // parent, because the panel is attached to it.
    placeSelectPanel(cell, animate);
}

void DeckView::placeSelectPanel(CellUnit* cell, bool animate) {
    platform::Scale9Sprite* panel = parts.selectPanel;
    // Held while the panel moves to the cell's parent; let go below, so no request holds it.
    panel->retain();
    panel->removeFromParentAndCleanup(false);
    // The cell's position can be used unconverted because the panel becomes its sibling just below
    // and so shares its coordinate space.
    panel->setPosition(cell->getPosition());
    panel->setVisible(true);
    cell->getParent()->addChild(panel, 101);
    panel->release();
    // Deck slot cells are not part of the scrolling list, so only other cells are scrolled to, and
    // for the tribe tower slot type none are.
    if (slotType != kEditingTribeTowerSlotType && cell->getType() != CellUnit::TYPE_DECK_SLOT) moveScrollView(cell, animate);
}

void DeckView::fillPreview(CellUnit* cell) {
    CellUnit* preview = parts.selectedCellPreview;
    preview->setInfo(cell->getInfo());
    // onClick_UnEquip reads this tag as a slot index counted from 0, so it has to travel with the
    // record.
    preview->setTag(cell->getTag());
    preview->setIsPet(false);
    preview->isSupporter(cell->isSupporter());
    preview->redraw(false);
    preview->setGradePointOnOff(UserInfo::getGradePoint());
    preview->showAlarm(cell->isAlarm());
    // Clears the blind an earlier selection may have left; setSelectCellDeck raises it again where
    // it applies.
    parts.equipButtonBlind->setVisible(false);
}

void DeckView::setSelectCellDeck(CellUnit* cell) {
    fillPreview(cell);
    const InfoCharacter* record = cell->getInfo();
    const bool placed = record != nullptr && isEquip(currentTab, record->getIdx());
    setEquipButtonFor(cell, record, placed);
    // The blind covers the button only for an owned record that stands in the deck while the
    // content lock is closed. It has to be set after fillPreview, which hides it.
    if (placed && editingOwned(record, false)) parts.equipButtonBlind->setVisible(!rules_::lockOpen(kEditingArrowLock));
}

// Ownership is tested before placement, so a record that is not owned gets the summon button even
// if `placed` is true. The listener is replaced on each selection, which keeps the button's action
// in step with its text.
void DeckView::setEquipButtonFor(const CellUnit* cell, const InfoCharacter* record, bool placed) {
    TextButton* equip = parts.equipButton;
    if (editingOwned(record, false)) {
        equip->setEnabled(true);
        if (placed) {
            equip->setText(Language::Lang("common_1703"), 0);
            equip->setOnClickListener([this](ZubNode::ZubButtonItem* sender) { onClick_UnEquip(sender); });
        } else {
            equip->setText(Language::Lang("common_1286"), 0);
            equip->setOnClickListener([this](ZubNode::ZubButtonItem* sender) { onClick_Equip(sender); });
        }
        equip->setAlarm(false);
        parts.infoButton->setAlarm(cell->isAlarm());
        return;
    }
    equip->setText(Language::Lang("common_896"), 0);
    equip->setOnClickListener([this](ZubNode::ZubButtonItem* sender) { onClick_Summon(sender); });
    const auto* unit = dynamic_cast<const InfoUnit*>(record);
    // The cast gives null for a missing record and for one that is not an InfoUnit, and the summon
    // button is then disabled. For a hero it opens at 100 percent of the pieces: 99 leaves it
    // disabled, 100 enables it and lights its alarm.
    const bool ready = unit != nullptr && unit->getUpgradeEvolutionNeedPiecePercent() >= 100;
    equip->setEnabled(ready);
    equip->setAlarm(ready);
    parts.infoButton->setAlarm(false);
}

void DeckView::setSelectCellSupporter(CellUnit* cell) {
    CellUnit* preview = parts.selectedCellPreview;
    preview->setInfo(cell->getInfo());
    preview->setTag(cell->getTag());
    preview->setIsPet(false);
    if (cell->isSupporter()) {
        preview->isSupporter(true);
    } else {
        preview->isSupporter(false);
        // A candidate's dimming is carried over without its text. The equip button stays enabled
        // for an owned hero even when dimmed; onClick_Equip decides what happens to it.
        preview->setVisibleDimmed(cell->isDimmed());
        preview->setVisibleDimmedText(false);
    }
    preview->redraw(false);
    preview->setGradePointOnOff(UserInfo::getGradePoint());
    const InfoCharacter* record = cell->getInfo();
    setEquipButtonFor(cell, record, record != nullptr && isEquip(TAB_SUPPORTER, record->getIdx()));
}

// Pets sit in their own field of the cell and are owned by evolution instead of level, so this
// path fills the preview and sets the buttons itself instead of using fillPreview and
// setEquipButtonFor.
void DeckView::setSelectCellPet(CellUnit* cell) {
    CellUnit* preview = parts.selectedCellPreview;
    preview->setInfoPet(cell->getInfoPet());
    preview->setTag(cell->getTag());
    preview->setIsPet(true);
    preview->isSupporter(false);
    preview->redraw(false);
    InfoPet* pet = cell->getInfoPet();
    TextButton* equip = parts.equipButton;
    if (editingOwned(pet, true)) {
        equip->setEnabled(true);
        // With no deck to read, the pet counts as not placed and the button offers to equip it.
        if (getDeck() != nullptr && getDeck()->getPet() == pet->getIdx()) {
            equip->setText(Language::Lang("common_1703"), 0);
            equip->setOnClickListener([this](ZubNode::ZubButtonItem* sender) { onClick_UnEquip(sender); });
        } else {
            equip->setText(Language::Lang("common_1286"), 0);
            equip->setOnClickListener([this](ZubNode::ZubButtonItem* sender) { onClick_Equip(sender); });
        }
        equip->setAlarm(false);
        parts.infoButton->setAlarm(pet->getUpgradeEvolutionNeedPiecePercent() >= 100 || pet->isUpgradeLevelEnable(2) ||
                                   pet->isUpgradeLevelEnable(3) || pet->isUpgradeLevelEnable(4));
    } else {
        equip->setText(Language::Lang("common_896"), 0);
        equip->setOnClickListener([this](ZubNode::ZubButtonItem* sender) { onClick_Summon(sender); });
        parts.infoButton->setAlarm(false);
        const bool ready = pet != nullptr && pet->getUpgradeEvolutionNeedPiecePercent() >= 100;
        equip->setEnabled(ready);
        equip->setAlarm(ready);
    }
}

void DeckView::moveScrollView(CellUnit* cell, bool animate) {
    platform::ScrollView* list = parts.listView;
    // An animated scroll still running from an earlier selection would go on moving the list
    // against the new target.
    list->stopAllActions();
    // Lines up the cell's top edge with the top of the view, for a cell positioned by its centre
    // and drawn at 0.9 scale. With a view 600 high and a cell 100 high at y 1000, the offset is
    // 600 - 1000 - 45 = -445, which brings the top edge from 1045 to 600.
    float y = list->getViewSize().height - cell->getPositionY() - cell->getContentSize().height * 0.9f * 0.5f;
    // Near the ends of the list the wanted offset lies out of range: with a minimum of -400, the
    // -445 above becomes -400. std::clamp requires the minimum not to exceed the maximum.
    y = std::clamp(y, list->getMinContainerOffset().y, list->getMaxContainerOffset().y);
    if (animate) {
        list->setContentOffsetInDuration(platform::Vec2(0.0f, y), 0.15f);
    } else {
        list->setContentOffset(platform::Vec2(0.0f, y), false);
    }
}

void DeckView::unAbleChangeMessage() {
    const std::string text = ZubUtils::format(Language::Lang("common_180").c_str(), getCurrentTabTitle());
    GameScene* scene = GameScene::getInstance();
    // Without a scene the field is 0, which is not in the list of fields, so the refusal falls
    // back to the toast.
    const int field = scene != nullptr ? scene->getCurrentFieldType() : 0;
    const bool away = std::find(std::begin(kEditingFieldsAwayFromTown), std::end(kEditingFieldsAwayFromTown), field) !=
                      std::end(kEditingFieldsAwayFromTown);
    // The trip to town is offered only for slot type 0 on one of the listed fields; everything
    // else gets the plain toast.
    if (slotType != 0 || !away) {
        rules_::toast(text);
        return;
    }
    PopupManager* popups = PopupManager::getInstance();
    // The alert captures the view bare: its owner keeps it for the run.
    popups->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_1017"), text,
        [this] {
            // The scene is looked up again because this runs when the player answers, which can be
            // long after the alert was opened. Without a scene or a near town nothing happens.
            GameScene* current = GameScene::getInstance();
            const InfoTown* town = current != nullptr ? current->getFindNearTown() : nullptr;
            if (town != nullptr) {
                // The move finishes later, so `keep` holds a reference to the view until the
                // callback is destroyed. goTownCallback is read at that point, so the one set last
                // is the one called.
                current->fieldMove(town->getWorldX(), town->getWorldY(), kEditingTownDirection,
                                   [this, keep = holdSelf()] {
                                       if (goTownCallback) goTownCallback();
                                   });
            }
        },
        {});
    popups->setAlertButtonYes(Language::Lang("common_2019"), E_GOODS::NONE, 0);
    popups->setAlertButtonNo(Language::Lang("common_488"));
}

void DeckView::onClick_Equip(ZubNode::ZubButtonItem*) {
    rules_::buttonSound();
    if (!deckChangeMode) {
        unAbleChangeMessage();
        return;
    }
    const InfoCharacter* record = parts.selectedCellPreview->getInfo();
    const int heroId = record != nullptr ? record->getIdx() : 0;
    if (currentTab == TAB_SUPPORTER) {
        const int least = rules_::setting(E_SETTING::CHARACTER_SUPPORTING_CONTENTSOPEN_CONDITION_EVOLVE);
        // The least evolution itself is enough: with a setting of 3, evolution 2 is refused and 3
        // passes.
        if (record == nullptr || least > record->getEvolution()) {
            rules_::toast(ZubUtils::format(Language::Lang("common_2667").c_str(), least));
            return;
        }
        // Slot 0 is a valid result, hence the comparison with >= 0. A hero standing in the unit
        // row is taken out of it first, and change mode is handed over as the follow-up step; the
        // unit tab below does the same in reverse for a current supporter.
        if (UserInfo::getInstance().findUnitSlot(slotType, heroId) >= 0) {
            unEquipFromDeckBySupporter(heroId, [this] { showDeckSettingState(); });
        } else {
            showDeckSettingState();
        }
        return;
    }
    if (currentTab == TAB_UNIT && parts.selectedCellPreview->isSupporter()) {
        unEquipFromSupporterByDeck(heroId, [this] { showDeckSettingState(); });
        return;
    }
    showDeckSettingState();
}

// Tabs and arrows are disabled so that neither the tab nor the deck can change while a record
// waits for its slot. closeChangeBlind is the counterpart that enables them again, so each way out
// of change mode has to go through it.
void DeckView::showDeckSettingState() {
    parts.tabBar->setEnabled(false);
    parts.prevDeckButton->setEnabled(false);
    parts.nextDeckButton->setEnabled(false);
    parts.listView->stopAllActions();
    parts.selectPanel->setVisible(false);
    switch (currentTab) {
        case TAB_UNIT:
            for (CellUnit* cell : unitSlotCells) rules_::shake(cell);
            break;
        case TAB_SUPPORTER:
            for (CellUnit* cell : supporterSlotCells) rules_::shake(cell);
            break;
        case TAB_PET:
            rules_::shake(parts.petSlotCell);
            break;
        default:
            rules_::shake(parts.zuvuvorSlotCell);
            break;
    }
    PLayerColor* blind = parts.changeBlind;
    blind->setVisible(true);
    CellUnit* preview = parts.selectedCellPreview;
    CellUnit* moving = parts.changeBlindCell;
    // The preview and the moving cell have different parents, so the position goes through world
    // space. The moving cell then starts exactly over the preview it stands for.
    moving->setPosition(blind->convertToNodeSpace(preview->getParent()->convertToWorldSpace(preview->getPosition())));
    const bool pet = currentTab == TAB_PET;
    moving->setIsPet(pet);
    if (pet) {
        moving->setInfoPet(preview->getInfoPet());
    } else {
        moving->setInfo(preview->getInfo());
    }
    moving->redraw(false);
    moving->setGradePointOnOff((currentTab == TAB_UNIT || currentTab == TAB_SUPPORTER) && UserInfo::getGradePoint());
    // A repeated entry would otherwise begin at the 1.15 scale left by the last one, or with its
    // action still running.
    moving->stopAllActions();
    moving->setScale(1.0f);
    moving->runAction(platform::ScaleTo::create(0.1f, 1.15f));
    const char* label = currentTab == TAB_UNIT        ? "common_2432"
                        : currentTab == TAB_SUPPORTER ? "common_2433"
                        : currentTab == TAB_PET       ? "common_2683"
                                                      : "common_2684";
    parts.changeBlindLabel->setString(Language::Lang(label));
}

void DeckView::closeChangeBlind() {
    // Slots are stilled only if the blind was up, and in all four groups regardless of the current
    // tab. The steps after this block run either way, so calling this outside change mode still
    // enables the tabs and arrows and updates the score.
    if (parts.changeBlind->isVisible()) {
        parts.changeBlind->setVisible(false);
        for (CellUnit* cell : unitSlotCells) rules_::still(cell);
        for (CellUnit* cell : supporterSlotCells) rules_::still(cell);
        rules_::still(parts.petSlotCell);
        rules_::still(parts.zuvuvorSlotCell);
    }
    if (GameScene* scene = GameScene::getInstance()) scene->checkPortraitCondition(kEditingLeaveChangeMode, 0, 0);
    parts.tabBar->setEnabled(true);
    parts.prevDeckButton->setEnabled(true);
    parts.nextDeckButton->setEnabled(true);
    setBattleScore();
}

void DeckView::onClick_ChangeBlindClose(ZubNode::ZubButtonItem*) {
    rules_::buttonSound();
    closeChangeBlind();
}

// Plays the button sound itself, so its caller does not. The checks run in a fixed order and stop
// at the first refusal: an empty preview is refused silently, the others with a message.
bool DeckView::unEquipAllowed() {
    rules_::buttonSound();
    CellUnit* preview = parts.selectedCellPreview;
    if (preview->getType() != CellUnit::TYPE_LIST || preview->getShownRecord() == nullptr) return false;
    if (!rules_::lockOpen(kEditingArrowLock)) {
        rules_::toast(rules_::lockMessage(kEditingArrowLock));
        return false;
    }
    if (!deckChangeMode) {
        unAbleChangeMessage();
        return false;
    }
    if (currentTab == TAB_UNIT && getDeck() != nullptr) {
        const int slots = slotType == kEditingTenHeroSlotType ? 10 : kSlots;
        int placed = 0;
        for (int slot = 0; slot < slots; ++slot)
            if (getDeck()->getUnit(slot) != 0) ++placed;
        // The last hero cannot be taken out: one filled slot is refused, two are let through. A
        // count of 0 also passes here and is caught in onClick_UnEquip, where no position is
        // found.
        if (placed == 1) {
            rules_::toast(Language::Lang("common_1494"));
            return false;
        }
    }
    return true;
}

void DeckView::onClick_UnEquip(ZubNode::ZubButtonItem*) {
    if (!unEquipAllowed()) return;
    const CellUnit* preview = parts.selectedCellPreview;
    // The tag is the slot cell's; a record picked in the list carries none, so the team says where
    // it stands. A position outside the team is never sent.
    const int shownId = preview->getShownRecord()->getIdx();
    // Tags count from 0 and team positions from 1, so tag 2 means position 3. It is used only if
    // position 3 really holds the shown id; a tag of -1 gives 0 and goes straight to the search
    // through the whole tab.
    const int tagged = preview->getTag() + 1;
    const int slot = tagged >= 1 && placedPosition(currentTab, shownId, tagged) == tagged
                         ? tagged
                         : placedPosition(currentTab, shownId);
    if (slot == 0) {
        platform::Log::warning(ZubUtils::format("team editing: %d is in no slot of tab %d; nothing removed", shownId,
                                                currentTab));
        return;
    }
    switch (currentTab) {
        case TAB_UNIT:
            unEquipNormalDeck(slot);
            break;
        case TAB_SUPPORTER:
            unEquipSupporterDeck(slot);
            break;
        // Pet and creature removals share one message and differ in its update type, 1 or 2. The
        // id is 0 because nothing takes the freed place.
        case TAB_PET:
            sendUnitSlot(1, slot, 0, false);
            break;
        default:
            sendUnitSlot(2, slot, 0, false);
            break;
    }
}
