/*
 * Fills the popup's equipment and data chip sections and turns their checked rows into lists of
 * records. For pieces, the rows of one section are gathered into one list, and
 * piecesInEverySection then keeps the pieces found in the list of each section that has a check.
 * Data chips have a single section, so their matches need only be freed of duplicates. The save,
 * select and recovery methods let a caller narrow the checks to some main types for a while and
 * then put the earlier checks back; they share savedDatas, whose four entries follow the order
 * grade, type, core, class.
 */
#include <map>
#include <optional>
#include <set>

#include "data/equipment/equipment_tables.h"
#include "data/equipment/info_equip_data_chip.h"
#include "data/equipment/info_item.h"
#include "data/game_manager.h"
#include "data/records/info_equip.h"
#include "features/equipment/filter_popup.h"
#include "features/equipment/filter_view.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"

namespace {

// Grades 1 to 15 fill three grid rows of five cells.
constexpr int kFilterGradeRows = 15;
constexpr int kFilterClasses = 5;
// The main-type rows' labels, by value.
constexpr const char* kFilterEquipTypeKeys[] = {"common_2309", "common_670", "common_705", "common_698",
                                                "common_1285", "common_852", "common_638"};

// The row keeps the default equality condition and the default type, grade. The real type is given
// to addSection beside the rows, so a row fresh from here would test the grade if handed straight
// to a query.
FilterData filterRow(std::string text, int value) {
    FilterData row;
    row.text = std::move(text);
    row.value = value;
    return row;
}

// The value doubles as the index into the label table, so first must lie between 0 and 6: 1 gives
// the six equipment types, 0 the seven chip types.
std::vector<FilterData> equipTypeRows(int first) {
    std::vector<FilterData> rows;
    for (int value = first; value <= 6; ++value)
        rows.push_back(filterRow(Language::Lang(kFilterEquipTypeKeys[value]), value));
    return rows;
}

// Raised for every record an invalid row is tried on.
void alertInvalidFilterRow(const FilterData& row) {
    PopupManager::getInstance()->showAlertPopup(
        PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_994"),
        ZubUtils::format(Language::Lang("common_150").c_str(), static_cast<int>(row.type)), {}, {});
}

// A piece's value for the row's type; none when the type does not apply to pieces.
std::optional<int> pieceFilterValue(const InfoEquip& piece, const FilterData& row) {
    switch (row.type) {
        case FILTER_TYPE_GRADE: return piece.getGrade();
        case FILTER_TYPE_REINFORCE: return piece.getReinforceLevel();
        case FILTER_TYPE_CLASS: {
            const std::vector<int> classes = EquipmentTables::GetEquipClass(piece.getSubType());
            // A piece can suit several classes, so the row's own class is returned when it is
            // among them. With classes 2 and 4, a row for 4 compares 4 with 4 and matches, while a
            // row for 3 compares 3 with 0 and fails. This relies on class rows starting at 1.
            return std::find(classes.begin(), classes.end(), row.value) != classes.end() ? row.value : 0;
        }
        // The low byte alone is the type the rows use: 0x0103 counts as 3.
        case FILTER_TYPE_EQUIP_TYPE: return piece.getMainType() & 0xFF;
        case FILTER_TYPE_CORE: return static_cast<int>(piece.getCoreType());
        default: return std::nullopt;
    }
}

// The pieces of the given lists that are in every non-empty one, each once.
platform::RefVector<InfoEquip> piecesInEverySection(const std::vector<platform::RefVector<InfoEquip>>& lists,
                                                    const std::vector<bool>& restricting) {
    // Keyed by unique id, so a piece met in several lists is kept once. With grades giving A and
    // B, types giving B and C and nothing else checked, A and C each fail one list and B, met
    // twice, is stored once.
    std::map<std::uint32_t, InfoEquip*> gathered;
    for (const platform::RefVector<InfoEquip>& list : lists) {
        for (InfoEquip* piece : list) {
            bool everywhere = true;
            for (std::size_t n = 0; n < lists.size() && everywhere; ++n) {
                // The two vectors run in parallel. A section without checks has an empty list, and
                // skipping it here stops it from refusing all pieces; a checked section that
                // matched nothing is not skipped and does refuse them.
                if (!restricting[n]) continue;
                everywhere = std::find(lists[n].begin(), lists[n].end(), piece) != lists[n].end();
            }
            if (everywhere) gathered.emplace(piece->getUniqueId(), piece);
        }
    }
    platform::RefVector<InfoEquip> accepted;
    for (const auto& [uniqueId, piece] : gathered) accepted.pushBack(piece);
    return accepted;
}

}  // namespace

// The order of the calls is the order on screen. Core rows carry an icon path as their text, and
// -1 is the value of a piece without a core.
void FilterPopup::initEquipmentFilter() {
    std::vector<FilterData> grades;
    for (int grade = 1; grade <= kFilterGradeRows; ++grade)
        grades.push_back(filterRow(ZubUtils::format(Language::Lang("common_139").c_str(), grade), grade));
    gradeView = addSection("common_882", FILTER_TYPE_GRADE, grades);
    typeView = addSection("common_1242", FILTER_TYPE_EQUIP_TYPE, equipTypeRows(1));
    coreView = addSection("common_1545", FILTER_TYPE_CORE,
                          {filterRow("res/ui/equip/equip_icon_core_empty.png", -1),
                           filterRow(GameManager::GetEquipCorePath(EQUIP_CORE::MATERIAL), 0),
                           filterRow(GameManager::GetEquipCorePath(EQUIP_CORE::HIGH_MATERIAL), 1)});
    std::vector<FilterData> classes;
    for (int heroClass = 1; heroClass <= kFilterClasses; ++heroClass)
        classes.push_back(filterRow(GameManager::GetCharacterClassName(heroClass), heroClass));
    classView = addSection("common_1422", FILTER_TYPE_CLASS, classes);
}

void FilterPopup::initDataChipFilter() { typeView = addSection("common_1242", FILTER_TYPE_EQUIP_TYPE, equipTypeRows(0)); }

platform::RefVector<InfoEquip> FilterPopup::getFilteredInfo(const FilterData& row) {
    platform::RefVector<InfoEquip> found;
    const bool valid = checkFilterCondition(row);
    for (InfoEquip* piece : UserInfo::getInstance().getEquip()) {
        if (!piece) continue;
        const std::optional<int> x = pieceFilterValue(*piece, row);
        // A type that pieces do not have, such as tribe, is passed over before the validity test,
        // so it matches nothing and raises no alert.
        if (!x) continue;
        if (!valid) {
            alertInvalidFilterRow(row);
            continue;
        }
        if (checkCondition(row.condition, row.value, *x)) found.pushBack(piece);
    }
    return found;
}

// Duplicates arise when, for example, a piece suits two checked classes; getAllFilteredInfo
// removes them through piecesInEverySection.
platform::RefVector<InfoEquip> FilterPopup::getFilteredInfo(const std::vector<FilterData>& rows) {
    platform::RefVector<InfoEquip> found;
    for (const FilterData& row : rows)
        for (InfoEquip* piece : getFilteredInfo(row)) found.pushBack(piece);
    return found;
}

// With nothing checked the result is empty, just as when nothing matches; isClearFilter tells the
// two cases apart.
platform::RefVector<InfoEquip> FilterPopup::getAllFilteredInfo() const {
    std::vector<platform::RefVector<InfoEquip>> lists;
    std::vector<bool> restricting;
    for (const FilterView* view : {gradeView, typeView, coreView, classView}) {
        const std::vector<FilterData> checked = view ? view->getCheckedDatas() : std::vector<FilterData>{};
        lists.push_back(getFilteredInfo(checked));
        restricting.push_back(!checked.empty());
    }
    return piecesInEverySection(lists, restricting);
}

// Keeps one snapshot; a second save replaces the first. A section that is not built is stored as
// an empty list.
void FilterPopup::saveAllEquipFilterdInfo() {
    const FilterView* views[] = {gradeView, typeView, coreView, classView};
    for (std::size_t n = 0; n < savedDatas.size(); ++n)
        savedDatas[n] = views[n] ? views[n]->getAllDatas() : std::vector<FilterData>{};
}

// Needs an earlier save, since otherwise the sections would be given empty row lists. The snapshot
// is kept, so it can be restored again.
void FilterPopup::recoveryAllEquipFilterdInfo() {
    FilterView* views[] = {gradeView, typeView, coreView, classView};
    for (std::size_t n = 0; n < savedDatas.size(); ++n) {
        if (!views[n]) continue;
        views[n]->setAllDatas(savedDatas[n]);
        views[n]->redrawCells();
    }
}

// Leaves the main types from first to last, both included, as the only checked rows. It saves the
// checks before touching them; a second call before recovery would save the already narrowed
// checks in their place.
void FilterPopup::selectOnlyMainTypes(int first, int last) {
    saveAllEquipFilterdInfo();
    for (FilterView* view : {gradeView, typeView, coreView, classView})
        if (view) view->checkAll(false);
    if (typeView) {
        std::vector<FilterData> rows = typeView->getAllDatas();
        for (FilterData& row : rows)
            if (row.value >= first && row.value <= last) row.checked = true;
        // The rows were changed in a local copy, so they have to be handed back to the section. A
        // blank cell's value of -255 falls outside both ranges in use and stays unchecked.
        typeView->setAllDatas(rows);
    }
    for (FilterView* view : {gradeView, typeView, coreView, classView})
        if (view) view->redrawCells();
}

void FilterPopup::selectOnlyFilterEquipmentParts() { selectOnlyMainTypes(1, 4); }

void FilterPopup::selectOnlyFilterRelicParts() { selectOnlyMainTypes(5, 6); }

// Goes through the item records and keeps those whose index has a chip entry in the equipment
// tables; other items are skipped before the validity test and raise no alert.
platform::RefVector<InfoItem> FilterPopup::getFilteredDataChipInfo(const FilterData& row) {
    platform::RefVector<InfoItem> found;
    const EquipmentTables& tables = GameManager::getInstance().equipment();
    const bool valid = checkFilterCondition(row);
    for (InfoItem* item : UserInfo::getInstance().getItem().records()) {
        const InfoEquipDataChip* chip = tables.GetInfoEquipDataChip(item->getIdx());
        if (!chip) continue;
        if (!valid) {
            alertInvalidFilterRow(row);
            continue;
        }
        // Chips are compared by main type alone. A row of another type is compared with 0, so one
        // asking for equality with 0 accepts all chips and one asking for 3 accepts none.
        const int x = row.type == FILTER_TYPE_EQUIP_TYPE ? chip->getTypeMain() : 0;
        if (checkCondition(row.condition, row.value, x)) found.pushBack(item);
    }
    return found;
}

platform::RefVector<InfoItem> FilterPopup::getFilteredDataChipInfo(const std::vector<FilterData>& rows) {
    platform::RefVector<InfoItem> found;
    for (const FilterData& row : rows)
        for (InfoItem* item : getFilteredDataChipInfo(row)) found.pushBack(item);
    return found;
}

platform::RefVector<InfoItem> FilterPopup::getAllFilteredDataChipInfo() const {
    // Keyed by item index, so a chip item matched by more than one row is listed once. With no
    // type section or nothing checked the result is empty.
    std::map<int, InfoItem*> gathered;
    if (typeView) {
        for (InfoItem* item : getFilteredDataChipInfo(typeView->getCheckedDatas())) gathered.emplace(item->getIdx(), item);
    }
    platform::RefVector<InfoItem> found;
    for (const auto& [index, item] : gathered) found.pushBack(item);
    return found;
}
