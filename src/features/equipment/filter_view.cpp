/*
 * Shows one filter section as a grid of check cells and keeps the lasting check state in datas,
 * since cells are reused. After create, setFilterData fills and sizes the section, and the grid
 * asks for cells through the data source methods. A touch changes the cell, then its row, then the
 * all-check mark, and last tells the callback. The number on each cell is counted from UserInfo
 * when the cell is drawn, by section type and by the owner's kind.
 */
#include "features/equipment/filter_view.h"

#include <algorithm>
#include <new>

#include "data/characters/info_monster.h"
#include "data/characters/info_unit.h"
#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_data_chip.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "features/equipment/cell_filter.h"
#include "features/equipment/filter_popup.h"
#include "net/sound_manager.h"
#include "platform/scene/sprite.h"
#include "platform/ui/table_view_cell.h"
#include "state/user_info.h"
#include "toolkit/checked_number.h"
#include "toolkit/zub_grid_view.h"
#include "toolkit/zub_utils.h"

namespace {

// Taken off the cell's width and height, which leaves a thin gap between neighbouring cells.
constexpr float kFilterCellInset = 1.25f;

// Bands are inclusive: the first of a step s is 0..s, band n is sn+1..sn+s.
bool inFilterBand(int x, int band, int step) {
    // For step 50, band 2 accepts 101 to 150; a negative band accepts nothing.
    if (band < 0) return false;
    const int low = band == 0 ? 0 : step * band + 1;
    return x >= low && x <= step * (band + 1);
}

template <class Records, class Test>
int countFilterRecords(const Records& records, Test test) {
    return static_cast<int>(std::count_if(records.begin(), records.end(), [&](const auto* record) {
        return record != nullptr && test(*record);
    }));
}

// Held copies of the data chips of that main type; chips held 0 times add nothing. Item counts are
// the server's unsigned 32-bit numbers, so the sum is taken wide and the line shows at most int's top.
int dataChipQuantity(int typeMain) {
    UserInfo& user = UserInfo::getInstance();
    long long held = 0;
    for (const InfoEquipDataChip* chip : GameManager::getInstance().equipment().GetInfoEquipDataChip().records()) {
        if (chip->getTypeMain() != typeMain) continue;
        if (const InfoItem* item = user.getItem(chip->getIdx())) held += item->getCount();
    }
    return checked_number::clampedValue<int>(held);
}

// The size of a player-state list, whose records come with one reference each for the caller.
int countHeldList(const std::vector<InfoEquip*>& pieces) {
    // Without the release, every drawing of a cell would leave one more reference on each counted
    // piece. Null entries have nothing to release but still count in the size.
    for (InfoEquip* piece : pieces)
        if (piece) piece->release();
    return static_cast<int>(pieces.size());
}

}  // namespace

FilterView* FilterView::create(FilterPopup* owner, float width, int columns) {
    auto* view = new (std::nothrow) FilterView;
    if (!view) return nullptr;
    if (!view->initWithColor(platform::Color4B(0, 0, 0, 0))) {
        // The view is not in the autorelease pool yet, so a failed init has to delete it directly.
        delete view;
        return nullptr;
    }
    // These fields must be set before initUI, which builds the grid from width and columns. At
    // least one column is forced because the layout divides by it.
    view->owner = owner;
    view->width = width;
    view->columns = std::max(columns, 1);
    view->autorelease();
    view->initUI();
    return view;
}

FilterView::~FilterView() {
    // The grid holds plain pointers to this view as delegate and data source; clearing them keeps
    // a grid that outlives the view from calling into a destroyed object.
    if (gridView) {
        gridView->setDelegate(nullptr);
        gridView->setDataSource(nullptr);
    }
}

void FilterView::initUI() {
    setIgnoreAnchorPointForPosition(false);
    // The height is unknown until there are rows, so it starts at zero and setFilterData sets the
    // real size.
    gridView = ZubGridView::create(this, platform::Size(width, 0.0f), columns);
    if (!gridView) return;
    gridView->setDelegate(this);
    gridView->setBounceable(false);
    gridView->setVerticalFillOrder(ZubGridView::VerticalFillOrder::TOP_DOWN);
    gridView->setDirection(platform::ScrollView::Direction::VERTICAL);
    gridView->setIgnoreAnchorPointForPosition(false);
    gridView->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    gridView->setPosition(getContentSize().width / 2.0f, getContentSize().height / 2.0f);
    addChild(gridView);
}

// Works on its own copy, so the caller's rows keep their types. For example, 14 rows in 4 columns
// leave a rest of 2; two blanks bring them to 16, which makes 4 grid rows and, at the default row
// height of 80, a height of 320.
void FilterView::setFilterData(E_FILTER_TYPE type, const std::vector<FilterData>& rows) {
    filterType = type;
    datas = rows;
    for (FilterData& row : datas) row.type = type;
    const std::size_t rest = datas.size() % static_cast<std::size_t>(columns);
    if (rest != 0) {
        for (std::size_t n = rest; n < static_cast<std::size_t>(columns); ++n) {
            FilterData blank;
            blank.type = type;
            blank.value = FilterData::kBlankValue;
            datas.push_back(blank);
        }
    }
    const float gridRows = static_cast<float>(datas.size() / static_cast<std::size_t>(columns));
    const platform::Size size(width, rowHeight * gridRows);
    setContentSize(size);
    // The new content size moves the centre, so the grid is resized and placed again before it
    // reloads.
    if (!gridView) return;
    gridView->setViewSize(size);
    gridView->setPosition(size.width / 2.0f, size.height / 2.0f);
    gridView->reloadData();
}

platform::Size FilterView::cellSizeForTable(ZubGridView*) {
    return platform::Size(width / static_cast<float>(columns), rowHeight);
}

std::int64_t FilterView::numberOfCellsInTableView(ZubGridView*) { return static_cast<std::int64_t>(datas.size()); }

platform::TableViewCell* FilterView::tableCellAtIndex(ZubGridView* grid, std::int64_t index) {
    platform::TableViewCell* cell = grid ? grid->dequeueCell() : nullptr;
    // A dequeued cell may already carry its check from an earlier row; it is found by name and
    // refilled, and only a cell without one gets a new check.
    CellFilter* check = cell ? dynamic_cast<CellFilter*>(cell->getChildByName(CellFilter::kName)) : nullptr;
    if (!cell) cell = platform::TableViewCell::create();
    if (!check) {
        check = CellFilter::create();
        // A cell without a check is still returned to the grid; the touch handler ignores it.
        if (!check) return cell;
        check->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
        const float cellWidth = width / static_cast<float>(columns);
        check->setCellSize(platform::Size(cellWidth - kFilterCellInset, rowHeight - kFilterCellInset));
        check->setPosition(cellWidth * 0.5f, rowHeight * 0.5f);
        cell->addChild(check);
    }
    // A negative index becomes a huge unsigned number, fails the bound test and is drawn as a
    // blank.
    const auto row = static_cast<std::size_t>(index);
    if (row < datas.size() && !datas[row].isBlank()) {
        const FilterData& data = datas[row];
        // For the core type the row's text goes to setMainImg, so it has to name an image and not
        // be a label.
        if (filterType == FILTER_TYPE_CORE) {
            check->setMainImg(data.text);
        } else {
            check->setMainText(data.text);
        }
        // The count scans the player's lists on each drawing of the cell; redrawCells does not
        // refresh it.
        check->setSubText(ZubUtils::format("(%d)", getConditionCount(data.value)));
        // Taking the check from the row keeps it right when the cell was last used for another
        // row.
        check->setCheck(data.checked);
    } else {
        // A filler of the last grid row is an empty cell; a reused cell keeps nothing of its row.
        check->setMainText("");
        check->setSubText("");
        check->setCheck(false);
    }
    // The tag is how tableCellTouched finds the row. Blanks get it too, or a reused cell would
    // still point at its former row.
    check->setTag(static_cast<int>(index));
    return cell;
}

void FilterView::tableCellTouched(ZubGridView*, platform::TableViewCell* cell) {
    CellFilter* check = cell ? dynamic_cast<CellFilter*>(cell->getChildByName(CellFilter::kName)) : nullptr;
    if (!check || check->getTag() < 0) return;
    const auto row = static_cast<std::size_t>(check->getTag());
    if (row >= datas.size() || datas[row].isBlank()) return;
    SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
    check->setCheck(!check->isChecked());
    // The cell is flipped first because checkIsCheckAll reads the cells, and the row is stored
    // before the callback so that a listener calling getCheckedDatas sees the new state.
    datas[row].checked = check->isChecked();
    checkIsCheckAll();
    if (changeCallback) changeCallback(this);
}

CellFilter* FilterView::shownCell(std::size_t row) const {
    platform::TableViewCell* cell = gridView ? gridView->cellAtIndex(static_cast<std::int64_t>(row)) : nullptr;
    return cell ? dynamic_cast<CellFilter*>(cell->getChildByName(CellFilter::kName)) : nullptr;
}

// Null when there is no title bar or either named child is absent; callers then skip the mark.
platform::Node* FilterView::getSelectMark() const {
    platform::Node* back = titleBar ? titleBar->getChildByName("spSelectBg") : nullptr;
    return back ? back->getChildByName("spSelect") : nullptr;
}

// Rows without a shown cell are changed too and take the check when they are next drawn. The mark
// is set directly, and the callback gets null here, whereas a single touch passes this view.
void FilterView::checkAll(bool on) {
    for (std::size_t row = 0; row < datas.size(); ++row) {
        if (datas[row].isBlank()) continue;
        if (CellFilter* cell = shownCell(row)) cell->setCheck(on);
        datas[row].checked = on;
    }
    if (platform::Node* mark = getSelectMark()) mark->setVisible(on);
    if (changeCallback) changeCallback(nullptr);
}

// Reads the cells, not datas, so cells must be up to date before the call. A row with no shown
// cell counts as unchecked, blanks are passed over, and the loop stops at the first unchecked row.
void FilterView::checkIsCheckAll() {
    platform::Node* mark = getSelectMark();
    if (!mark) return;
    bool every = true;
    for (std::size_t row = 0; row < datas.size() && every; ++row) {
        if (datas[row].isBlank()) continue;
        const CellFilter* cell = shownCell(row);
        every = cell != nullptr && cell->isChecked();
    }
    mark->setVisible(every);
}

// Brings the cells in line after datas was replaced through setAllDatas; it does not call the
// callback.
void FilterView::redrawCells() {
    for (std::size_t row = 0; row < datas.size(); ++row) {
        if (datas[row].isBlank()) continue;
        if (CellFilter* cell = shownCell(row)) cell->setCheck(datas[row].checked);
    }
}

// The copies keep type, value and condition, which is what the FilterPopup filter methods work
// from. Touches and checkAll both pass over blanks, so neither can put one in this list.
std::vector<FilterData> FilterView::getCheckedDatas() const {
    std::vector<FilterData> checked;
    for (const FilterData& row : datas)
        if (row.checked) checked.push_back(row);
    return checked;
}

// Adds up the counts of all rows, whether checked or not.
int FilterView::getAllConditionCount() const {
    int total = 0;
    for (const FilterData& row : datas) total += getConditionCount(row.value);
    return total;
}

// The value is an exact number or a band number, depending on the section type. Without an owner
// the count is of equipment, and the storage flag affects equipment counts only.
int FilterView::getConditionCount(int value) const {
    const E_FILFTER kind = owner ? owner->getKind() : FILFTER_EQUIPMENT;
    const bool heroes = kind == FILFTER_UNIT || kind == FILFTER_SUPPORTER;
    const bool creatures = kind == FILFTER_ZUVUVOR;
    UserInfo& user = UserInfo::getInstance();
    const int storage = storageFilter ? 1 : 0;
    const auto& heroList = user.getCharacter();
    const auto& creatureList = user.getZuvuvor();
    switch (filterType) {
        case FILTER_TYPE_GRADE:
            // A grade row compares getEvolution() exactly: value 3 counts only evolution 3, while
            // in the range type below band 3 counts 16 to 20.
            if (heroes) return countFilterRecords(heroList, [value](const InfoUnit& r) { return r.getEvolution() == value; });
            if (creatures)
                return countFilterRecords(creatureList, [value](const InfoMonster& r) { return r.getEvolution() == value; });
            return countHeldList(user.getEquipByGrade(value, storage));
        case FILTER_TYPE_EVOLUTION_RANGE:
            if (heroes)
                return countFilterRecords(heroList,
                                          [value](const InfoUnit& r) { return inFilterBand(r.getEvolution(), value, 5); });
            if (creatures)
                return countFilterRecords(
                    creatureList, [value](const InfoMonster& r) { return inFilterBand(r.getEvolution(), value, 5); });
            // Equipment has no evolution or level bands, so those types give 0 for it.
            return 0;
        case FILTER_TYPE_REINFORCE:
            return countHeldList(user.getEquipByReinforce(value, storage));
        case FILTER_TYPE_LEVEL_RANGE:
            if (heroes)
                return countFilterRecords(heroList, [value](const InfoUnit& r) { return inFilterBand(r.getLevel(), value, 50); });
            if (creatures)
                return countFilterRecords(creatureList,
                                          [value](const InfoMonster& r) { return inFilterBand(r.getLevel(), value, 50); });
            return 0;
        case FILTER_TYPE_TRIBE:
            return heroes ? countFilterRecords(heroList, [value](const InfoUnit& r) { return r.getTribe() == value; }) : 0;
        case FILTER_TYPE_CLASS:
            if (heroes) return countFilterRecords(heroList, [value](const InfoUnit& r) { return r.getClassType() == value; });
            if (creatures)
                return countFilterRecords(creatureList, [value](const InfoMonster& r) { return r.getClassType() == value; });
            return countHeldList(user.getEquipByClassType(value, storage));
        case FILTER_TYPE_RARITY:
            // Rarity is counted over the zuvuvor list whatever the owner's kind.
            return countFilterRecords(creatureList, [value](const InfoMonster& r) { return r.getRarity() == value; });
        case FILTER_TYPE_EQUIP_TYPE:
            // Data chips are counted by held copies: two kinds held 3 and 4 times give 7, not 2.
            if (kind == FILFTER_DATACHIP) return dataChipQuantity(value);
            return countHeldList(user.getEquipByEquipType(value, storage));
        case FILTER_TYPE_CORE:
            return countHeldList(user.getEquipByCoreType(value, storage));
    }
    return 0;
}
