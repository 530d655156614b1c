/*
 * Builds the sections of the unit, supporter and zuvuvor filters and works out which of the
 * player's records pass them. Each init method turns fixed row counts into labelled rows and hands
 * them to addSection. On the way back, each view's checked rows go through the joined overload,
 * which unites the matches of single rows, and unitRecordsInEverySection then intersects the
 * sections. So rows within a section widen the result and sections narrow it. Records come from
 * UserInfo at the time of the call; nothing is cached here.
 */
#include <algorithm>
#include <map>
#include <optional>

#include "data/characters/info_monster.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "features/equipment/filter_popup.h"
#include "features/equipment/filter_view.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"

namespace {

// Bands are kEvolutionStep wide, so five rows cover evolution 0 to 25 and the four supporter rows
// 0 to 20.
constexpr int kUnitEvolutionRows = 5;
constexpr int kSupporterEvolutionRows = 4;
// With kLevelStep, fourteen rows end at level 700 and the ten zuvuvor rows at 500; a level above
// the last band is matched by no row.
constexpr int kUnitLevelRows = 14;
constexpr int kZuvuvorLevelRows = 10;
constexpr int kZuvuvorGradeRows = 15;
constexpr int kUnitTribes = 12;
constexpr int kUnitClasses = 5;
// Both steps must agree with the 5 and 50 in FilterView::getConditionCount, or the count beside a
// row would differ from what the row filters.
constexpr int kEvolutionStep = 5;
constexpr int kLevelStep = 50;
constexpr const char* kZuvuvorRarityNames[] = {"C", "B", "A", "S", "SS"};

// The row's type is left unset here. Matching depends on it, so it has to be stamped before use,
// as FilterView::setFilterData does.
FilterData unitFilterRow(std::string text, int value) {
    FilterData row;
    row.text = std::move(text);
    row.value = value;
    return row;
}

// Band 0 starts at 0 and later ones just past the previous top, so neighbours never share a value:
// with step 5, band 1 starts at 6 and band 2 at 11.
int unitBandLow(int band, int step) { return band == 0 ? 0 : step * band + 1; }

// "0~5", "6~10", ... for the first `count` bands of that step.
std::vector<FilterData> unitRangeRows(int count, int step) {
    std::vector<FilterData> rows;
    for (int band = 0; band < count; ++band)
        rows.push_back(unitFilterRow(ZubUtils::format("%d~%d", unitBandLow(band, step), step * (band + 1)), band));
    // A range row's value is its band number, not a bound; unitInBand turns it back into limits.
    return rows;
}

std::vector<FilterData> unitClassRows() {
    std::vector<FilterData> rows;
    for (int classType = 1; classType <= kUnitClasses; ++classType)
        rows.push_back(unitFilterRow(GameManager::GetCharacterClassName(classType), classType));
    return rows;
}

// The sign test matters: band -1 with step 5 would otherwise span -4 to 0 and accept a record at
// 0.
bool unitInBand(int x, int band, int step) { return band >= 0 && x >= unitBandLow(band, step) && x <= step * (band + 1); }

// The value a row's type tests on a hero, or none when heroes have no such section.
std::optional<int> heroFilterValue(const InfoUnit& hero, E_FILTER_TYPE type) {
    switch (type) {
        case FILTER_TYPE_EVOLUTION_RANGE: return hero.getEvolution();
        case FILTER_TYPE_LEVEL_RANGE: return hero.getLevel();
        case FILTER_TYPE_TRIBE: return hero.getTribe();
        case FILTER_TYPE_CLASS: return hero.getClassType();
        default: return std::nullopt;
    }
}

// Here the grade type reads getEvolution() and is compared as an exact number, while heroes have
// their evolution tested in bands. No value means the row matches nothing, which differs from a
// value of 0.
std::optional<int> zuvuvorFilterValue(const InfoMonster& zuvuvor, E_FILTER_TYPE type) {
    switch (type) {
        case FILTER_TYPE_GRADE: return zuvuvor.getEvolution();
        case FILTER_TYPE_LEVEL_RANGE: return zuvuvor.getLevel();
        case FILTER_TYPE_CLASS: return zuvuvor.getClassType();
        case FILTER_TYPE_RARITY: return zuvuvor.getRarity();
        default: return std::nullopt;
    }
}

// The two range types ignore the row's condition; the other types pass it to checkCondition with
// the row's value.
bool unitRowMatches(const FilterData& row, int x) {
    if (row.type == FILTER_TYPE_EVOLUTION_RANGE) return unitInBand(x, row.value, kEvolutionStep);
    if (row.type == FILTER_TYPE_LEVEL_RANGE) return unitInBand(x, row.value, kLevelStep);
    return FilterPopup::checkCondition(row.condition, row.value, x);
}

// The records of the list that match the row, in list order; a row failing the validity rule
// raises one alert and matches nothing.
template <class Record, class Value>
platform::RefVector<Record> unitRecordsMatching(const std::vector<Record*>& records, const FilterData& row, Value value) {
    platform::RefVector<Record> found;
    // The check is made once per row, before the records, so a joined call with two failing rows
    // raises two alerts.
    if (!FilterPopup::checkFilterCondition(row)) {
        PopupManager::getInstance()->showAlertPopup(
            PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_994"),
            ZubUtils::format(Language::Lang("common_150").c_str(), static_cast<int>(row.type)), {}, {});
        return found;
    }
    for (Record* record : records) {
        if (!record) continue;
        const std::optional<int> x = value(*record, row.type);
        if (x && unitRowMatches(row, *x)) found.pushBack(record);
    }
    return found;
}

// Results follow row order and are not deduplicated: a record matching two rows appears twice. The
// intersection below removes such repeats.
template <class Record, class Single>
platform::RefVector<Record> unitRecordsJoined(const std::vector<FilterData>& rows, Single single) {
    platform::RefVector<Record> found;
    for (const FilterData& row : rows)
        for (Record* record : single(row)) found.pushBack(record);
    return found;
}

// Every record of a restricting section's result that is in all restricting sections' results,
// once per table index, the first kept.
template <class Record, class Joined>
platform::RefVector<Record> unitRecordsInEverySection(std::initializer_list<const FilterView*> sections, Joined joined) {
    // A null view or one with nothing checked adds no result and so restricts nothing. When that
    // holds for all sections the answer is empty, not the whole list.
    std::vector<platform::RefVector<Record>> results;
    for (const FilterView* view : sections) {
        const std::vector<FilterData> checked = view ? view->getCheckedDatas() : std::vector<FilterData>{};
        if (!checked.empty()) results.push_back(joined(checked));
    }
    // The map also sets the order of the answer, ascending by getIdx(). If one section yields A
    // and B and another B and C, only B is gathered; its second emplace changes nothing.
    std::map<int, Record*> gathered;
    for (const platform::RefVector<Record>& result : results) {
        for (Record* record : result) {
            const bool everywhere = std::all_of(results.begin(), results.end(), [record](const auto& other) {
                return other.contains(record);
            });
            if (everywhere) gathered.emplace(record->getIdx(), record);
        }
    }
    platform::RefVector<Record> accepted;
    for (const auto& [index, record] : gathered) accepted.pushBack(record);
    return accepted;
}

}  // namespace

void FilterPopup::initUnitFilter() { initHeroSections(kUnitEvolutionRows); }

void FilterPopup::initSupporterFilter() { initHeroSections(kSupporterEvolutionRows); }

// Heroes and supporters differ only in the number of evolution bands. The evolution section is
// kept in gradeView, the same member that holds the zuvuvor grades.
void FilterPopup::initHeroSections(int evolutionBands) {
    gradeView = addSection("common_882", FILTER_TYPE_EVOLUTION_RANGE, unitRangeRows(evolutionBands, kEvolutionStep));
    levelView = addSection("common_580", FILTER_TYPE_LEVEL_RANGE, unitRangeRows(kUnitLevelRows, kLevelStep));
    std::vector<FilterData> tribes;
    // Tribe numbers start at 1, and the same number fetches the name and serves as the value
    // compared with getTribe().
    for (int tribe = 1; tribe <= kUnitTribes; ++tribe)
        tribes.push_back(unitFilterRow(GameManager::GetCharactetTribeName(tribe), tribe));
    tribeView = addSection("common_1388", FILTER_TYPE_TRIBE, tribes);
    classView = addSection("common_1422", FILTER_TYPE_CLASS, unitClassRows());
}

void FilterPopup::initZuvuvorFilter() {
    std::vector<FilterData> grades;
    for (int grade = 1; grade <= kZuvuvorGradeRows; ++grade)
        grades.push_back(unitFilterRow(ZubUtils::format(Language::Lang("common_139").c_str(), grade), grade));
    gradeView = addSection("common_882", FILTER_TYPE_GRADE, grades);
    levelView = addSection("common_580", FILTER_TYPE_LEVEL_RANGE, unitRangeRows(kZuvuvorLevelRows, kLevelStep));
    std::vector<FilterData> rarities;
    // Rarity 1 is "C" and 5 is "SS", hence the index one lower; the bound must not exceed the
    // length of the name array.
    for (int rarity = 1; rarity <= 5; ++rarity) rarities.push_back(unitFilterRow(kZuvuvorRarityNames[rarity - 1], rarity));
    rarityView = addSection("common_2308", FILTER_TYPE_RARITY, rarities);
    classView = addSection("common_1422", FILTER_TYPE_CLASS, unitClassRows());
}

platform::RefVector<InfoUnit> FilterPopup::getFilteredUnitInfo(const FilterData& row) {
    return unitRecordsMatching(UserInfo::getInstance().getCharacter(), row, heroFilterValue);
}

platform::RefVector<InfoUnit> FilterPopup::getFilteredUnitInfo(const std::vector<FilterData>& rows) {
    // The lambda selects the single-row overload and captures nothing, which works because these
    // overloads are static.
    return unitRecordsJoined<InfoUnit>(rows, [](const FilterData& row) { return getFilteredUnitInfo(row); });
}

// Supporters are taken from the same getCharacter() list as heroes, with no further test.
platform::RefVector<InfoUnit> FilterPopup::getFilteredSupporterInfo(const FilterData& row) { return getFilteredUnitInfo(row); }

platform::RefVector<InfoUnit> FilterPopup::getFilteredSupporterInfo(const std::vector<FilterData>& rows) {
    return getFilteredUnitInfo(rows);
}

platform::RefVector<InfoMonster> FilterPopup::getFilteredMonInfo(const FilterData& row) {
    return unitRecordsMatching(UserInfo::getInstance().getZuvuvor(), row, zuvuvorFilterValue);
}

platform::RefVector<InfoMonster> FilterPopup::getFilteredMonInfo(const std::vector<FilterData>& rows) {
    return unitRecordsJoined<InfoMonster>(rows, [](const FilterData& row) { return getFilteredMonInfo(row); });
}

platform::RefVector<InfoUnit> FilterPopup::getAllFilteredUnitInfo() const {
    return unitRecordsInEverySection<InfoUnit>({gradeView, levelView, tribeView, classView},
                                               [](const std::vector<FilterData>& rows) { return getFilteredUnitInfo(rows); });
}

platform::RefVector<InfoUnit> FilterPopup::getAllFilteredSupporterInfo() const { return getAllFilteredUnitInfo(); }

// Rarity takes the place of the heroes' tribe section.
platform::RefVector<InfoMonster> FilterPopup::getAllFilteredMonInfo() const {
    return unitRecordsInEverySection<InfoMonster>({gradeView, levelView, rarityView, classView},
                                                  [](const std::vector<FilterData>& rows) { return getFilteredMonInfo(rows); });
}
