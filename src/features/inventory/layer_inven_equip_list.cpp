/*
 * Builds the equipment grid of the inventory: it chooses the pieces for the current filter and
 * conversion mode, orders them, puts them into a pool of reusable cells and lays those out in a
 * scrolling grid. drawEquipSort sets the contents, and drawListPos must follow it to give the
 * cells their places. Equipment cells outside the view are hidden, so visibility alone does not
 * tell whether such a cell holds a piece.
 */
#include <algorithm>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_data_chip.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "features/equipment/filter_popup.h"
#include "features/inventory/layer_inven.h"
#include "features/inventory/layer_inven_parts.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/ui/scroll_view.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"
#include "ui/cell_item.h"

namespace {

constexpr int kGridColumns = 5;
constexpr float kGridStep = 144.0f;
constexpr float kGridRow = 170.0f;
constexpr float kGridExtra = 80.0f;
constexpr float kEquipGridDrop = 15.0f;
constexpr float kCullBelow = -85.0f;
constexpr float kCullAbove = 170.0f + 10.0f;

bool passesModeFilter(const InfoEquip& piece, int mode, const platform::RefVector<InfoEquip>& coreList) {
    const int grade = piece.getGrade();
    // Compared by pointer, so the core list must hold the same InfoEquip objects as the list being
    // filtered.
    const bool inCore = coreList.contains(&piece);
    switch (mode) {
        case LayerInven::MODE_PIECE:
            // With no core box checked, unlocked grades 3 to 5 pass; a checked box narrows this to
            // grades 3 and 4, without relics, whose core matches.
            if (coreList.empty()) return !piece.getLock() && grade >= 3 && grade <= 5;
            return !piece.getLock() && grade >= 3 && grade <= 4 && !piece.isRelic() && inCore;
        case LayerInven::MODE_COMPONENT:
            if (piece.getLock() || piece.getStorage()) return false;
            if (coreList.empty())
                return grade <= GameManager::GetSettingInt(E_SETTING::EQUIP_LIMIT_LEVOL);
            return grade <= 4 && inCore;
        case LayerInven::MODE_TR_MAT:
            return GameManager::getInstance().equipment().GetInfoEquipChangeEssence(piece.getMainType() & 0xFF, grade) &&
                   !piece.getLock() && !piece.getStorage();
        default: return true;
    }
}

}  // namespace

bool LayerInven::isEquipSort(const InfoEquip* piece) const {
    if (!piece) return false;
    // The low byte of the main type is the kind, so 0x0203 counts as kind 3; a kindFilter of 0
    // lets every kind pass.
    return GameManager::IsEquipClassEnable(piece->getSubType(), classFilter) &&
           (kindFilter == 0 || kindFilter == (piece->getMainType() & 0xFF));
}

void LayerInven::drawEquipSort() {
    FilterPopup* filter = FilterPopup::shared(FilterPopup::kInventorySlot);
    std::vector<InfoEquip*> source;
    if (!filter || filter->isClearFilter()) {
        source = UserInfo::getInstance().getEquip();
        if (nodes.clearFilterButton) nodes.clearFilterButton->setVisible(false);
    } else {
        const platform::RefVector<InfoEquip> filtered = filter->getAllFilteredInfo();
        source.assign(filtered.begin(), filtered.end());
        if (nodes.clearFilterButton) nodes.clearFilterButton->setVisible(true);
    }
    const platform::RefVector<InfoEquip>& coreList = conversionMode == MODE_PIECE ? pieceCoreList : componentCoreList;
    equipList.clear();
    for (InfoEquip* piece : source) {
        if (piece && passesModeFilter(*piece, conversionMode, coreList)) equipList.pushBack(piece);
    }
    if (!equipList.empty()) equipList.stableSort(equipOrderReversed ? &InfoEquip::sortDown : &InfoEquip::sortUp);

    // Every pooled cell is reset first: a shorter list would otherwise leave old cells showing.
    // This also drops the selection, so callers that need one must set it afterwards.
    for (CellItem* cell : equipCells) {
        cell->setVisible(false);
        cell->setReward(0, 0, 0);
        cell->showSelect(false, false);
        cell->setSelect(false);
    }
    std::size_t i = 0;
    platform::ScrollView* view = nodes.scrollViews[TAB_EQUIP];
    for (InfoEquip* piece : equipList) {
        // i counts cells, not pieces, so the pieces skipped here leave no hole in the grid; they
        // do stay in equipList.
        if (piece->getWearer() > 0 || piece->getStorage() || !isEquipSort(piece)) continue;
        // For index 1230000, grade 3 and rare level 2 the tag is 123 - 30000 - 200 = -30077; the
        // division drops the last four digits of the index.
        const int tag = piece->getIndex() / 10000 - 10000 * piece->getGrade() - 100 * piece->getRareLevel();
        piece->setTag(tag);
        CellItem* cell = nullptr;
        if (i < equipCells.size()) {
            cell = equipCells.at(i);
            cell->setInfo(piece);
            cell->setTag(tag);
            cell->setVisible(true);
        } else {
            cell = CellItem::create(CellItem::CELLITEM_OWNED, view, [this](CellItem* tapped) { onClick_CellEquip(tapped); });
            if (!cell) break;
            if (cell->getButton()) cell->getButton()->setScale(0.8f);
            cell->setInfo(piece);
            cell->setTag(tag);
            view->getContainer()->addChild(cell);
            equipCells.pushBack(cell);
        }
        // Named after its piece, so that a scenario can pick one of several of a kind.
        cell->setName(ZubUtils::format("EQUIP_%u", piece->getUniqueId()));
        cell->showBlind(piece->getLock());
        cell->showSelect(conversionMode != MODE_NONE, false);
        ++i;
    }
    if (nodes.emptyLabel) {
        // Visibility is a fair test only here, before scrollViewDidScroll hides cells outside the
        // view.
        const bool any = std::any_of(equipCells.begin(), equipCells.end(), [](CellItem* c) { return c->isVisible(); });
        nodes.emptyLabel->setVisible(!any);
        if (!any) nodes.emptyLabel->setString(Language::Lang("common_1381"));
    }
}

void LayerInven::createEquipSortUI() {
    nodes.sortButton = ZubNode::ZubSpriteButton::create("res/ui/common/common_toggle_2.png",
                                                        [this](ZubNode::ZubButtonItem* sender) { onClick_Sort(sender); });
    if (!nodes.sortButton) return;
    nodes.sortButton->setTextureSize(platform::Size(136.0f, 52.0f));
    nodes.sortButton->setContentSize(platform::Size(136.0f, 52.0f));
    nodes.sortButton->setTag(4);
    inven_parts::pressScale(nodes.sortButton);
    ZubNode::ZubLabel* text = inven_parts::label(Language::Lang("common_1351"), 20.0f, platform::Color3B::WHITE);
    if (text) {
        text->setColor(inven_parts::kTopRowText);
        text->enableOutline(platform::Color4B::BLACK, 1);
    }
    inven_parts::place(nodes.sortButton, text, 68.0f, 52.0f * 0.52f);
    addChild(nodes.sortButton, 1);
    redrawTap();
}

void LayerInven::onClick_Sort(ZubNode::ZubButtonItem*) {
    SoundManager::SoundEffectStart(inven_parts::kButtonSound);
    if (currentTab == TAB_DATACHIP) dataChipOrderReversed = !dataChipOrderReversed;
    else if (currentTab == TAB_EQUIP) equipOrderReversed = !equipOrderReversed;
    drawList();
}

void LayerInven::redrawTap() {
    if (!nodes.sortButton || !nodes.filterButton) return;
    const float right = nodes.filterButton->getBoundingBox().getMaxX();
    const bool cleared = nodes.clearFilterButton && nodes.clearFilterButton->isVisible();
    // A visible clear button needs room: with the filter button ending at x 300, the sort button
    // goes to 510 instead of 370.
    nodes.sortButton->setPosition(right + (cleared ? 210.0f : 70.0f), getContentSize().height - 115.0f);
}

bool LayerInven::dataChipBefore(const CellItem* a, const CellItem* b, bool reversed) {
    const InfoEquipDataChip* x = const_cast<CellItem*>(a)->getInfoDataChip();
    const InfoEquipDataChip* y = const_cast<CellItem*>(b)->getInfoDataChip();
    // Cells without a chip go last in both directions. Two such cells compare as equal, which a
    // sort needs for a consistent order.
    if (!x || !y) return x && !y;
    if (x->getGrade() != y->getGrade()) return reversed ? x->getGrade() < y->getGrade() : x->getGrade() > y->getGrade();
    return reversed ? x->getIdx() > y->getIdx() : x->getIdx() < y->getIdx();
}

void LayerInven::drawListPos() {
    if (currentTab < 0 || currentTab >= kTabs) return;
    platform::ScrollView* view = nodes.scrollViews[currentTab];
    platform::RefVector<CellItem>& cells = cellsOf(currentTab);
    const bool equipTab = currentTab == TAB_EQUIP;
    // Culling hides equipment cells that still belong to the grid, so on that tab a cell counts by
    // its piece; counting visible ones would drop whatever is scrolled away.
    const auto counted = [equipTab](CellItem* cell) {
        return equipTab ? cell->getInfoEquip() != nullptr : cell->isVisible();
    };
    const int n = static_cast<int>(std::count_if(cells.begin(), cells.end(), counted));
    const float row = n == 0 ? 0.0f : kGridRow;
    // 12 pieces on the equipment tab take (12 - 1) / 5 + 1 = 3 rows, so 510 + 80 + 15 = 605. With
    // none, row is 0 and the height is 95.
    const float height = row * static_cast<float>((n - 1) / kGridColumns + 1) + kGridExtra + (equipTab ? kEquipGridDrop : 0.0f);
    const float width = view->getViewSize().width;
    view->setContainerSize(platform::Size(width, height));
    view->setContentOffset(view->getMinContainerOffset());
    int k = 0;
    for (CellItem* cell : cells) {
        if (!counted(cell)) continue;
        // Column 2 is the centre: for a width of 720, k = 7 falls in row 1 at x 360 and, with a
        // height of 605 on the equipment tab, y 335.
        const float x = width / 2.0f + static_cast<float>(k % kGridColumns - 2) * kGridStep;
        const float y = height - row / 2.0f - row * static_cast<float>(k / kGridColumns) - (equipTab ? kEquipGridDrop : 0.0f);
        cell->setPosition(x, y);
        ++k;
    }
    // Run after the cells have moved, since culling goes by their new positions.
    if (equipTab) scrollViewDidScroll(view);
}

void LayerInven::scrollViewDidScroll(platform::ScrollView* view) {
    if (!view || view != nodes.scrollViews[TAB_EQUIP]) return;
    const float offset = view->getContentOffset().y;
    const float top = view->getViewSize().height + kCullAbove;
    for (CellItem* cell : equipCells) {
        // With an offset of -200 a cell at 100 lies at -100 and is hidden. Only cells holding a
        // piece are shown again, so an empty cell is not brought back by scrolling.
        const float y = offset + cell->getPositionY();
        if (y < kCullBelow || y > top) cell->setVisible(false);
        else if (cell->getInfoEquip()) cell->setVisible(true);
    }
}
