/*
 * Fills the inventory lists and handles taps on their cells, the selection by grade and the sale
 * total. Cells are pooled per tab: a redraw hides them, refills them from the front and leaves the
 * surplus hidden. A tap opens a detail popup outside conversion; during conversion it picks a
 * count or toggles a piece, then refreshes the feed totals where the mode shows them. The
 * selection lives in the cells, while chosen item counts live in the items and in pickedItems, so
 * both have to change together.
 */
#include <algorithm>
#include <cstdint>
#include <string>

#include "battle/battle.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_data_chip.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "features/equipment/data_chip_popup.h"
#include "features/equipment/filter_popup.h"
#include "features/inventory/layer_inven.h"
#include "features/inventory/layer_inven_parts.h"
#include "net/sound_manager.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"
#include "ui/popups/count_popup.h"
#include "ui/popups/resource_popup.h"
#include "ui/text_button.h"

namespace {

// Never listed.
constexpr int kUnlistedItem = 600;
constexpr int kMaxPick = 100;

// Locked pieces and cells without a piece never match, so the grade buttons neither select nor
// count them. The const_cast is there because getInfoEquip is not a const method.
bool selectableOfGrade(const CellItem* cell, int grade) {
    const InfoEquip* piece = const_cast<CellItem*>(cell)->getInfoEquip();
    return piece && !piece->getLock() && piece->getGrade() == grade;
}

}  // namespace

// Callers ask for positions 0, 1, 2 and so on without gaps, so a new cell appended at the end
// lands at position i. Returns null when a cell cannot be created.
CellItem* LayerInven::takeItemCell(int tab, std::size_t i) {
    platform::RefVector<CellItem>& cells = cellsOf(tab);
    if (i < cells.size()) {
        CellItem* cell = cells.at(i);
        cell->setVisible(true);
        // A reused cell may still carry the count label of an earlier pick, perhaps for another
        // item.
        cell->removeChildByName(inven_parts::kSelectCountName);
        return cell;
    }
    platform::ScrollView* view = nodes.scrollViews[tab];
    CellItem* cell = CellItem::create(CellItem::CELLITEM_OWNED, view, [this](CellItem* tapped) { onClick_CellItem(tapped); });
    if (!cell) return nullptr;
    if (cell->getButton()) cell->getButton()->setScale(0.8f);
    view->getContainer()->addChild(cell);
    cells.pushBack(cell);
    return cell;
}

void LayerInven::drawList() {
    if (currentTab == TAB_EQUIP) {
        // Tells clearDrawnMarks that the pieces have been on screen, so their new marks may go
        // when the layer is hidden.
        equipTabDrawn = true;
        drawEquipSort();
    } else if (currentTab >= TAB_ITEM && currentTab <= TAB_ITEM2) {
        platform::RefVector<CellItem>& cells = cellsOf(currentTab);
        for (CellItem* cell : cells) {
            cell->setVisible(false);
            cell->showSelect(false, false);
        }
        // This reads the cancel button's visibility, not conversionMode, so drawBottom has to run
        // between a mode change and this call.
        const bool converting = conversionOn();
        std::vector<InfoItem*> source;
        if (currentTab == TAB_DATACHIP) {
            FilterPopup* filter = FilterPopup::shared(FilterPopup::kInventoryListSlot);
            // A missing filter popup counts as a clear filter, and the full item list is used.
            const bool clear = !filter || filter->isClearFilter();
            if (clear) {
                source = UserInfo::getInstance().getItem().records();
            } else {
                const platform::RefVector<InfoItem> filtered = filter->getAllFilteredDataChipInfo();
                source.assign(filtered.begin(), filtered.end());
            }
            if (nodes.clearFilterButton) nodes.clearFilterButton->setVisible(!clear);
        } else {
            if (currentTab == TAB_ITEM2) fourthTabDrawn = true;
            source = UserInfo::getInstance().getItem().records();
        }
        const int inventoryType = isMenuType();
        std::size_t i = 0;
        for (InfoItem* item : source) {
            // Done before the tests below, so items that end up unlisted lose their chosen count
            // as well. A redraw therefore drops the counts of earlier picks.
            item->setSelectedCount(0);
            // Empty stacks are left out, and during conversion just the pieces stay. The inventory
            // type has to equal the one isMenuType derives from the tab.
            if (item->getCount() == 0 || (converting && !item->getIsPiece()) || item->getInvenType() != inventoryType) continue;
            if (currentTab != TAB_DATACHIP && item->getIdx() == kUnlistedItem) continue;
            InfoEquipDataChip* chip = nullptr;
            if (currentTab == TAB_DATACHIP) {
                chip = GameManager::getInstance().equipment().GetInfoEquipDataChip(item->getIdx());
                if (!chip) {
                    platform::Log::warning("inventory: no data chip " + std::to_string(item->getIdx()));
                    continue;
                }
            }
            CellItem* cell = takeItemCell(currentTab, i);
            // Without a cell there is nothing to draw into, so the list ends here with the cells
            // filled so far.
            if (!cell) break;
            if (chip) cell->setInfo(chip, 0);
            else cell->setInfo(item, 0);
            // Named after its item, as the piece cells are, so that a scenario can pick it.
            cell->setName(ZubUtils::format("ITEM_%d", item->getIdx()));
            cell->showAlarm(item->getNew());
            cell->showSelect(converting, false);
            cell->setSelect(false);
            // Advances for listed items alone, so skipped ones leave no hole in the pool.
            ++i;
        }
        if (currentTab == TAB_DATACHIP) {
            const bool reversed = dataChipOrderReversed;
            // Hidden leftovers go behind the visible cells and compare as equal among themselves,
            // since they may hold stale chips. That keeps the comparison a valid strict ordering.
            cells.stableSort([reversed](CellItem* a, CellItem* b) {
                if (a->isVisible() != b->isVisible()) return a->isVisible();
                return a->isVisible() && dataChipBefore(a, b, reversed);
            });
        }
    }
    redrawTap();
    drawListPos();
    drawBottom();
    drawSellPrice();
}

void LayerInven::onClick_CellItem(CellItem* cell) {
    SoundManager::SoundEffectStart(inven_parts::kButtonSound);
    if (!cell) return;
    if (conversionMode == MODE_COMPONENT) {
        InfoItem* item = cell->getInfoItem();
        GameSceneUI* hud = GameSceneUI::getInstance();
        if (!item || !hud) return;
        // The chooser's answer holds the cell for as long as the chooser stands.
        CountPopup* popup = CountPopup::create([this, cell, keptCell = platform::RefPtr<CellItem>(cell)](
                                                   int count) { onCountChosen(cell, count); });
        if (!popup) return;
        // The slider ends at the held count or at 100, whichever is lower: 250 held gives 100, 40
        // held gives 40.
        const int most = static_cast<int>(std::min<std::uint32_t>(item->getCount(), kMaxPick));
        hud->addPopup(popup, true);
        // After the show, which clears it.
        popup->setIsAllowZero(true);
        if (popup->getConfirmButton()) popup->getConfirmButton()->setText(Language::Lang("common_867"), 0.0f);
        if (popup->getTitleLabel()) popup->getTitleLabel()->setString(Language::Lang("common_2305"));
        popup->setNameText(item->getName(), 230.0f);
        popup->setSliderMaximum(most);
        popup->drawExtraCount();
        popup->setIcon(GameManager::GetItemIconPath(item->getIdx(), false), 0.7f);
        return;
    }
    // In the other conversion modes a tap on an item does nothing beyond the sound.
    if (conversionMode != MODE_NONE) return;
    if (currentTab == TAB_DATACHIP) {
        InfoEquipDataChip* chip = cell->getInfoDataChip();
        if (!chip) return;
        if (DataChipPopup* popup = DataChipPopup::shared()) popup->showPopup(chip, false);
        cell->showAlarm(false);
        return;
    }
    InfoItem* item = cell->getInfoItem();
    if (!item) return;
    if (ResourcePopup* popup = ResourcePopup::shared()) popup->showPopup(item, true);
    // The mark goes once the item has been opened, except on a bundle box the account level
    // already allows, which keeps it as a reminder.
    cell->showAlarm(bundleBoxUsable(*item));
}

// Replaces the earlier pick of this cell. The item is taken out of pickedItems first, so choosing
// 5 and then 3 leaves one entry with a count of 3, and choosing 0 leaves none. The feed totals are
// recomputed last, because they read the selected count set here.
void LayerInven::onCountChosen(CellItem* cell, int count) {
    InfoItem* item = cell->getInfoItem();
    if (!item) return;
    pickedItems.eraseObject(item);
    cell->removeChildByName(inven_parts::kSelectCountName);
    if (count > 0) {
        cell->setSelect(true);
        cell->showBlind(true);
        item->setSelectedCount(count);
        pickedItems.pushBack(item);
        if (ZubNode::ZubLabel* label = inven_parts::label(ZubUtils::toString(count), 30.0f, inven_parts::kHighlight)) {
            label->enableOutline(platform::Color4B::WHITE, 1);
            label->setName(inven_parts::kSelectCountName);
            inven_parts::place(cell, label, cell->getContentSize().width / 2.0f, cell->getContentSize().height / 2.0f, 255);
        }
    } else {
        item->setSelectedCount(0);
        cell->setSelect(false);
        cell->showBlind(false);
    }
    drawExpResult();
}

// Outside conversion a tap opens the piece and clears its new mark, then refreshes the tab alarms.
// In a conversion mode it toggles the selection; the two modes that use the feed panel also
// recompute its totals.
void LayerInven::onClick_CellEquip(CellItem* cell) {
    SoundManager::SoundEffectStart(inven_parts::kButtonSound);
    if (!cell) return;
    InfoEquip* piece = cell->getInfoEquip();
    switch (conversionMode) {
        case MODE_NONE:
            if (piece) {
                const Battle* battle = Battle::getInstance();
                // Outside a battle the popup is opened with slot type 0.
                const int slotType = battle ? battle->getSlotType() : 0;
                if (const EquipPopupOpener& open = equipPopupOpener(); open) open(piece, slotType);
                piece->setNew(false);
                cell->showAlarm(false);
                setLayerInvenAlarms();
            }
            break;
        case MODE_PIECE: cell->setSelect(!cell->getSelect()); break;
        case MODE_COMPONENT:
        case MODE_TR_MAT:
            cell->setSelect(!cell->getSelect());
            drawExpResult();
            break;
        default: break;
    }
    drawGradeBtns();
}

// Works as a toggle for one grade, carried in the button's tag. If 3 of 5 unlocked pieces are
// selected, the tap selects all 5; with all 5 selected, it clears them. The state is measured
// before the loop, so the cells changed first do not alter the decision for the rest.
void LayerInven::onClick_SelectGrade(ZubNode::ZubButtonItem* sender) {
    SoundManager::SoundEffectStart(inven_parts::kButtonSound);
    if (currentTab != TAB_EQUIP || !sender) return;
    const int grade = sender->getTag();
    const bool anyUnselected = std::any_of(equipCells.begin(), equipCells.end(), [grade](CellItem* cell) {
        return selectableOfGrade(cell, grade) && !cell->getSelect();
    });
    for (CellItem* cell : equipCells) {
        if (selectableOfGrade(cell, grade)) cell->setSelect(anyUnselected);
    }
    drawSellPrice();
    drawGradeBtns();
}

// A button is lit while its grade still has an unlocked, unselected piece. A grade with no such
// piece is dimmed, also when the list is empty.
void LayerInven::drawGradeBtns() {
    for (ZubNode::ZubSpriteButton* button : nodes.gradeButtons) {
        if (!button || !button->isVisible()) continue;
        const int grade = button->getTag();
        const bool open = std::any_of(equipCells.begin(), equipCells.end(), [grade](CellItem* cell) {
            return selectableOfGrade(cell, grade) && !cell->getSelect();
        });
        button->setColor(open ? inven_parts::kLightText : inven_parts::kDimmedText);
    }
}

void LayerInven::drawSellPrice() {
    // Held counts are the server's: the sum stops at the ends of an int rather than wrapping.
    std::int32_t sum = 0;
    // The addition is done in 64 bits and then clamped: 2147483600 plus 100 gives 2147483647.
    const auto add = [&sum](long long term) { sum = checked_number::clampedValue<std::int32_t>(sum + term); };
    if (currentTab == TAB_EQUIP) {
        for (CellItem* cell : equipCells) {
            if (const InfoEquip* piece = cell->getInfoEquip(); piece && cell->getSelect()) add(piece->getSellPrice());
        }
    } else if (currentTab >= TAB_ITEM && currentTab <= TAB_ITEM2) {
        for (CellItem* cell : cellsOf(currentTab)) {
            if (const InfoItem* item = cell->getInfoItem(); item && cell->getSelect()) {
                // Prices the whole held stack, matching the count that sendSellItem sends. The
                // cast widens the price before the multiplication, so the product is not cut to 32
                // bits.
                add(static_cast<long long>(item->getPrice()) * item->getCount());
            }
        }
    }
    if (nodes.priceLabel) {
        std::string text = ZubUtils::toString(sum);
        nodes.priceLabel->setString(ZubUtils::addCommaToString(text, 3, ','));
    }
}
