/*
 * Drives the equipment filter popups the way a player would: a test loads records, gives the
 * player pieces or chips, shows the popup of a slot, then taps cells or calls the static filter
 * functions and compares the ids that pass. Checked rows of one section are joined, while the
 * sections that have a checked row must hold together. Sections are built by the first showPopup,
 * so a section getter is of use only after it. Popups are reached through a shared slot and do not
 * belong to the test's stack, so a test that sets applyCallback with captured locals empties it
 * before those locals go. Sound counts are readable only as a difference from a baseline probe.
 */
#include "features/equipment/filter_popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include "data/e_equip_core.h"
#include "data/equipment/info_item.h"
#include "data/records/info_equip.h"
#include "features/equipment/cell_filter.h"
#include "features/equipment/equip_popup_fixture.h"
#include "features/equipment/filter_view.h"
#include "net/sound_manager.h"
#include "platform/audio/audio_engine.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/table_view_cell.h"
#include "state/user_info.h"
#include "toolkit/zub_grid_view.h"
#include "ui/popup_manager.h"

namespace equip_test {
namespace {

// The HUD's filter popups with the texts as their keys ("common_139" and "common_150" as formats).
class FilterPopupTest : public EquipPopupTest {
protected:
    // Mapping a key to itself lets an expectation name the key a label was given. The two formats
    // keep a %d so that the number put into them can be checked too, as in "grade 15".
    void SetUp() override {
        EquipPopupTest::SetUp();
        Language::TextTable texts;
        for (const char* key : {"common_994", "common_882", "common_1242", "common_1545", "common_1422", "common_1298",
                                "common_1448", "common_2310", "common_884", "common_1379", "common_1467", "common_2309",
                                "common_670", "common_705", "common_698", "common_1285", "common_852", "common_638"})
            texts[key] = key;
        texts["common_139"] = "grade %d";
        texts["common_150"] = "common_150 %d";
        Language::SetTextTable(0, texts);
        SoundManager::SetAutoPreload(false);
        // The number is the image's height in pixels, and its width as well except for the text
        // background.
        const std::pair<const char*, int> images[] = {
            {"res/ui/common/popup/common_popup_textbg_2.png", 50}, {"res/ui/common/popup/common_popup_check_bg.png", 40},
            {"res/ui/common/common_check_1.png", 30},              {"res/ui/equip/equip_icon_core_empty.png", 40},
            {"res/ui/equip/equip_icon_core_1.png", 40},            {"res/ui/equip/equip_icon_core_2.png", 40},
            {"res/ui/common/popup/common_popup_btn_1_off.png", 40}, {"res/ui/common/popup/common_popup_btn_1_on.png", 40},
            {"zub/white_pixel.png", 2}};
        // Only the text background has side 50, so that value picks the 700 pixel width: it
        // becomes 700 x 50, while a 40 entry becomes 40 x 40.
        for (const auto& [image, side] : images) resources.writePng(image, side == 50 ? 700 : side, side);
    }

    static FilterPopup* shown(const char* slot) {
        FilterPopup* filter = FilterPopup::shared(slot);
        // EXPECT is used because a gtest ASSERT can't stand in a function that returns a value.
        // The null check below keeps a missing popup from being shown.
        EXPECT_NE(filter, nullptr);
        if (filter) filter->showPopup();
        return filter;
    }
    // The grid holds a plain table cell per row, with the CellFilter as its named child. The
    // result is null when the grid has no cell at that row or the child is not a CellFilter, so
    // loops over rows have to allow for null.
    static CellFilter* cellOf(const FilterView* view, int row) {
        platform::TableViewCell* cell = view->getGridView()->cellAtIndex(row);
        return cell ? dynamic_cast<CellFilter*>(cell->getChildByName(CellFilter::kName)) : nullptr;
    }
    // Sections pad their last grid row with blank entries that sit in the same list as the real
    // rows. Subtracting this count from the list's size gives the number of real rows.
    static int blanks(const FilterView* view) {
        const auto& rows = view->getAllDatas();
        return static_cast<int>(std::count_if(rows.begin(), rows.end(), [](const FilterData& r) { return r.isBlank(); }));
    }
    // A section without a select mark counts as not shown, the same as one whose mark is hidden.
    static bool allCheckShown(const FilterView* view) {
        const platform::Node* mark = view->getSelectMark();
        return mark && mark->isVisible();
    }
    // Keeps the order of the list, so a test can check the order itself or pass the result through
    // sorted when order doesn't matter.
    static std::vector<std::uint32_t> idsOf(const platform::RefVector<InfoEquip>& pieces) {
        std::vector<std::uint32_t> found;
        for (const InfoEquip* piece : pieces) found.push_back(piece->getUniqueId());
        return found;
    }
    // Takes the ids by value and sorts that copy, which leaves the caller's list as it was.
    static std::vector<std::uint32_t> sorted(std::vector<std::uint32_t> ids) {
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // How many sounds started since the last call.
    static int soundsPlayed() {
        platform::AudioEngine& audio = platform::AudioEngine::getInstance();
        // The id handed to the probe serves as the count, so the result has a fixed share that
        // comes from the probe itself. Callers call once to drop earlier sounds, once more for the
        // quiet value, and subtract that from later results.
        const int probe = audio.play2d("probe.mp3");
        // Without the reset the next result would include the sounds already reported here.
        audio.reset();
        return probe;
    }
    // Sets only what the filter functions compare. The text and the checked flag stay at their
    // defaults, as for a row that was never drawn.
    static FilterData row(E_FILTER_TYPE type, E_FILTER_CONDITION condition, int value) {
        FilterData made;
        made.type = type;
        made.condition = condition;
        made.value = value;
        return made;
    }
};

// Builds nothing until showPopup: the grade getter is null before it and filled after it. Later
// expectations then compare the section layout of three slots.
TEST_F(FilterPopupTest, TheFirstShowBuildsTheSectionsOfTheKind) {
    FilterPopup* filter = FilterPopup::shared(FilterPopup::kInventorySlot);
    ASSERT_NE(filter, nullptr);
    EXPECT_TRUE(filter->isClearFilter());
    EXPECT_EQ(filter->getGradeView(), nullptr);
    filter->showPopup();
    ASSERT_NE(filter->getGradeView(), nullptr);

    // Heights follow from five cells to a grid row of 80: 15 grades take three rows, 240; 6 types
    // and 4 blanks make ten cells in two rows, 160; 3 cores and 2 blanks fill one row, 80.
    const struct {
        const FilterView* view;
        int rows;
        int blankCells;
        float height;
        const char* firstText;
    } sections[] = {
        {filter->getGradeView(), 15, 0, 240.0f, "grade 1"},
        {filter->getTypeView(), 6, 4, 160.0f, "common_670"},
        {filter->getCoreView(), 3, 2, 80.0f, "res/ui/equip/equip_icon_core_empty.png"},
        {filter->getClassView(), 5, 0, 80.0f, nullptr},
    };
    for (const auto& s : sections) {
        SCOPED_TRACE(s.height);
        ASSERT_NE(s.view, nullptr);
        // The list's size includes the padding, so the blanks come off first: for the types 10 - 4
        // = 6.
        EXPECT_EQ(static_cast<int>(s.view->getAllDatas().size()) - blanks(s.view), s.rows);
        EXPECT_EQ(blanks(s.view), s.blankCells);
        EXPECT_FLOAT_EQ(s.view->getContentSize().height, s.height);
        // A null firstText means the section's first text is not compared, as for the classes.
        if (s.firstText) {
            EXPECT_EQ(s.view->getAllDatas()[0].text, s.firstText);
        }
    }
    // Grades start at 1 and indexes at 0, so index 14 is grade 15.
    EXPECT_EQ(filter->getGradeView()->getAllDatas()[14].text, "grade 15");
    std::vector<std::string> icons;
    // Reads the textures from the drawn cells rather than from the row data, so this fails if a
    // row names the right icon but its cell draws another.
    for (int row = 0; row < 3; ++row) icons.push_back(textureOf(cellOf(filter->getCoreView(), row)->getMainImage(), ""));
    EXPECT_EQ(icons, (std::vector<std::string>{"res/ui/equip/equip_icon_core_empty.png", "res/ui/equip/equip_icon_core_1.png",
                                               "res/ui/equip/equip_icon_core_2.png"}));
    EXPECT_FALSE(cellOf(filter->getCoreView(), 0)->getMainLabel()->isVisible()) << "core rows show icons, no label";
    EXPECT_FLOAT_EQ(filter->getBackground()->getContentSize().width, 724.0f);
    EXPECT_FLOAT_EQ(filter->getBackground()->getContentSize().height, 1168.0f);
    EXPECT_FLOAT_EQ(filter->getGradeView()->getTitleBar()->getPositionY(), 1078.0f);
    EXPECT_EQ(textOf(filter->getInfoLabel()), "common_1298");
    // A kind without a section for the asked type answers null; where there is one, the lookup and
    // the named getter give the same view.
    EXPECT_EQ(filter->getFilterView(FILTER_TYPE_RARITY), nullptr);
    EXPECT_EQ(filter->getFilterView(FILTER_TYPE_CORE), filter->getCoreView());
    filter->hidePopup();

    // The slot decides the info text as well as the sections, so the storage list and the chip
    // list each show a text of their own.
    EXPECT_EQ(textOf(shown(FilterPopup::kStorageListSlot)->getInfoLabel()), "common_1448");
    FilterPopup* chips = shown(FilterPopup::kInventoryListSlot);
    const FilterView* chipTypes = chips->getTypeView();
    ASSERT_NE(chipTypes, nullptr);
    // Ten cells with three blanks leave seven real chip types, in contrast to the six types of the
    // equipment popup.
    EXPECT_EQ(chipTypes->getAllDatas().size(), 10u);
    EXPECT_EQ(blanks(chipTypes), 3);
    EXPECT_EQ(chips->getGradeView(), nullptr);
    EXPECT_EQ(textOf(chips->getInfoLabel()), "common_2310");
}

TEST_F(FilterPopupTest, BlankCellsAreDrawnEmptyWithTheOffBackground) {
    const std::string off = "res/ui/common/popup/common_popup_btn_1_off.png";
    FilterPopup* filter = shown(FilterPopup::kInventorySlot);
    FilterView* types = filter->getTypeView();
    ASSERT_NE(types, nullptr);
    // Takes an inclusive range of rows. The ASSERT inside leaves only the lambda, so the test
    // itself goes on after a missing cell.
    const auto expectBlank = [&](int first, int last) {
        for (int row = first; row <= last; ++row) {
            SCOPED_TRACE(row);
            CellFilter* cell = cellOf(types, row);
            ASSERT_NE(cell, nullptr);
            // A blank cell stays visible: it keeps its place in the grid with the off background
            // and empty labels, instead of being hidden.
            EXPECT_TRUE(cell->isVisible());
            EXPECT_FALSE(cell->isChecked());
            EXPECT_EQ(textureOf(cell->getBackground()->getSprite(), ""), off);
            EXPECT_EQ(textOf(cell->getMainLabel()), "");
            EXPECT_EQ(textOf(cell->getSubLabel()), "");
        }
    };
    // Six main types fill one grid row and a blank-padded second.
    expectBlank(6, 9);

    // Ten checked rows drawn first: the cells the shorter list draws blank again hold none of them.
    std::vector<FilterData> rows;
    for (int value = 1; value <= 10; ++value) {
        FilterData made = row(FILTER_TYPE_EQUIP_TYPE, FILTER_CONDITION_EQUAL, value);
        made.text = "type " + std::to_string(value);
        made.checked = true;
        rows.push_back(made);
    }
    // Ten rows fill two grid rows exactly, so no blank is added and cell 9 is drawn as a real,
    // checked row.
    types->setFilterData(FILTER_TYPE_EQUIP_TYPE, rows);
    EXPECT_TRUE(cellOf(types, 9)->isChecked());
    // Keeps values 1 to 7. The view pads the list back to ten cells, so cell 6 still shows "type
    // 7" while cells 7 to 9, checked a moment ago, have to lose their text and their check.
    rows.resize(7);
    types->setFilterData(FILTER_TYPE_EQUIP_TYPE, rows);
    EXPECT_EQ(textOf(cellOf(types, 6)->getMainLabel()), "type 7");
    expectBlank(7, 9);
    filter->hidePopup();
}

// Inventory and storage look at the same four pieces but count different ones: three are outside
// storage and one is in it. The chip section adds up held amounts instead of counting records.
TEST_F(FilterPopupTest, CountsFollowTheStorageFlagAndAddHeldChips) {
    addRecord(3001, 1, 2, 7);
    for (std::uint32_t id : {1u, 2u, 3u, 4u}) own(3001, id, 7);
    user().getEquip(4)->setStorage(true);
    // Cell 6 is grade 7, the grade of the four pieces. Piece 4 carries the storage flag, so the
    // inventory shows 3 and the storage list 1.
    EXPECT_EQ(textOf(cellOf(shown(FilterPopup::kInventorySlot)->getGradeView(), 6)->getSubLabel()), "(3)");
    EXPECT_EQ(textOf(cellOf(shown(FilterPopup::kStorageListSlot)->getGradeView(), 6)->getSubLabel()), "(1)");

    // The three chips share main type 1, so its row has to show 3 + 2 + 0 = 5, a sum of amounts
    // and not the number of chips.
    for (const auto& [index, held] : {std::pair{21, 3}, std::pair{22, 2}, std::pair{23, 0}}) {
        loadItem(index);
        loadRow("equipment_data_chip", R"({"idx": )" + std::to_string(index) + R"(, "type_main": 1, "grade": 1,
            "passive_type": 1, "p_pvp1": 0, "effect_icon": 1, "passive_value": 0.1, "resource_idx": "chip",
            "option_change_prob": 0.1})");
        user().setItem(index, static_cast<std::uint32_t>(held));
    }
    // Row 1 of the chip section is main type 1.
    FilterPopup* chips = shown(FilterPopup::kInventoryListSlot);
    EXPECT_EQ(textOf(cellOf(chips->getTypeView(), 1)->getSubLabel()), "(5)");
    // Counts are unsigned 32-bit: a sum past the top of an int shows that top, never a negative number.
    user().setItem(22, 4'000'000'000u);
    // The new amount shows up once the popup has been refreshed. The sum is now 3 + 4000000000 + 0
    // = 4000000003, which is above 2147483647 and is therefore shown as that limit.
    chips->refreshAll();
    EXPECT_EQ(textOf(cellOf(chips->getTypeView(), 1)->getSubLabel()), "(2147483647)");
    user().setItem(22, 2);

    // The chip filter lists the chips of the checked main type, held or not.
    tap(cellOf(chips->getTypeView(), 1));
    // Chip 23 is held zero times and still has to pass: the filter selects by record, while the
    // amounts matter only to the counts.
    std::vector<int> passed;
    for (const InfoItem* item : chips->getAllFilteredDataChipInfo()) passed.push_back(item->getIdx());
    std::sort(passed.begin(), passed.end());
    EXPECT_EQ(passed, (std::vector<int>{21, 22, 23}));
    // Main type 0 is checked in addition to type 1. Rows of a section are joined, so a row without
    // matches takes nothing away.
    tap(cellOf(chips->getTypeView(), 0));
    EXPECT_EQ(chips->getAllFilteredDataChipInfo().size(), 3u) << "main type 0 has no chip";
    chips->clearFilter();

    // Drops the sounds of the taps above; the second call then gives the value for a quiet
    // stretch.
    soundsPlayed();
    const int quiet = soundsPlayed();
    // AT_LEAST is no valid condition for a main-type row, so the result is empty and each of the
    // three chips raises its own alert with one sound.
    EXPECT_TRUE(FilterPopup::getFilteredDataChipInfo(row(FILTER_TYPE_EQUIP_TYPE, FILTER_CONDITION_AT_LEAST, 0)).empty());
    EXPECT_EQ(soundsPlayed() - quiet, 3) << "the alert is raised for each chip tried";
    PopupManager::getInstance()->hideAlertPopup();
}

// Follows one popup through check, close, show, reset and confirm. The steps build on each other's
// state, so their order matters.
TEST_F(FilterPopupTest, SectionsJoinTheirCheckedRowsAndEverySectionWithOneMustHold) {
    addRecord(3001, 1, 2, 5);
    addRecord(3002, 4, 11, 6);
    addRecord(3003, 1, 3, 6);
    addRecord(3004, 1, 2, 7);
    own(3001, 11, 5);
    own(3002, 12, 6);
    own(3003, 13, 6);
    own(3004, 14, 7);
    // The popup is shown after the pieces have been given to the player, so its sections are drawn
    // from the finished list.
    FilterPopup* filter = shown(FilterPopup::kInventorySlot);
    int applied = 0;
    bool hiddenWhenApplied = false;
    // The callback notes whether the popup was already hidden when it ran, which can't be told any
    // more after the tap has returned.
    filter->applyCallback = [&] {
        ++applied;
        hiddenWhenApplied = !filter->isVisible();
    };
    FilterView* grades = filter->getGradeView();
    FilterView* classes = filter->getClassView();
    // Cells 4 and 5 are grades 5 and 6, cell 1 of the classes is class 2.
    tap(cellOf(grades, 4));
    tap(cellOf(grades, 5));
    tap(cellOf(classes, 1));
    // The grades let 11, 12 and 13 through. Class 2 then drops 13, whose sub type 3 does not allow
    // it, and 14 is already out with grade 7.
    EXPECT_EQ(sorted(idsOf(filter->getAllFilteredInfo())), (std::vector<std::uint32_t>{11, 12}));
    EXPECT_EQ(filter->getInfoLabel()->getTag(), FilterPopup::kInfoBlinking);
    EXPECT_FALSE(filter->isClearFilter());

    // Tapping a blank cell changes nothing and plays nothing.
    FilterView* cores = filter->getCoreView();
    soundsPlayed();
    const int quiet = soundsPlayed();
    // The core section has three real rows, so cell 4 is one of its two blanks.
    tap(cellOf(cores, 4));
    EXPECT_EQ(soundsPlayed(), quiet);
    EXPECT_TRUE(cores->getCheckedDatas().empty());

    // Class row 1 is already checked from above and is left out here, since another tap would
    // uncheck it. The mark may appear only after the last of the other four.
    for (int row : {0, 2, 3, 4}) {
        EXPECT_FALSE(allCheckShown(classes)) << row;
        tap(cellOf(classes, row));
    }
    EXPECT_TRUE(allCheckShown(classes));
    // Unchecking a single row is enough to take the all-check mark away, although four rows remain
    // checked.
    tap(cellOf(classes, 3));
    EXPECT_FALSE(allCheckShown(classes));

    // The close button hides and keeps the rows; the next show draws them checked again.
    tap(filter->getBackground()->getChildByName("CLOSE"));
    EXPECT_FALSE(filter->isVisible());
    // Closing is not confirming: the callback stays uncalled even though rows are checked.
    EXPECT_EQ(applied, 0);
    filter->showPopup();
    EXPECT_EQ(grades->getCheckedDatas().size(), 2u);
    EXPECT_TRUE(cellOf(grades, 5)->isChecked());
    EXPECT_EQ(filter->getInfoLabel()->getTag(), FilterPopup::kInfoBlinking);

    tap(filter->getResetButton());
    EXPECT_TRUE(filter->isClearFilter());
    // Looks at the cells as well as the filter state, since a reset that cleared only the data
    // would leave old checks on screen.
    for (const FilterView* view : {grades, filter->getTypeView(), cores, classes}) {
        EXPECT_FALSE(allCheckShown(view));
        for (std::size_t r = 0; r < view->getAllDatas().size(); ++r) {
            // Rows for which the grid has no cell are skipped, because cellOf gives null for them.
            if (const CellFilter* cell = cellOf(view, static_cast<int>(r))) {
                EXPECT_FALSE(cell->isChecked());
            }
        }
    }
    EXPECT_EQ(filter->getInfoLabel()->getTag(), FilterPopup::kInfoSteady);
    EXPECT_EQ(applied, 0);

    // Confirming with nothing checked still calls the callback once, so an owner learns of a
    // cleared filter too. The popup is hidden before the call.
    tap(filter->getConfirmButton());
    EXPECT_EQ(applied, 1);
    EXPECT_TRUE(hiddenWhenApplied);
    // The callback holds references to two locals of this test and must not stay in the shared
    // popup after they are gone.
    filter->applyCallback = {};
}

TEST_F(FilterPopupTest, TheAllCheckChecksItsSectionAndThePartsSelectionIsPutBack) {
    FilterPopup* filter = shown(FilterPopup::kInventorySlot);
    FilterView* types = filter->getTypeView();
    tap(types->getTitleBar()->getChildByName("spSelectBg")->getChildByName("ALL_CHECK"));
    // All six real types are checked and the four blanks are not, although they lie in the same
    // list.
    EXPECT_EQ(types->getCheckedDatas().size(), 6u);
    EXPECT_EQ(filter->getInfoLabel()->getTag(), FilterPopup::kInfoBlinking);
    tap(types->getTitleBar()->getChildByName("spSelectBg")->getChildByName("ALL_CHECK"));
    EXPECT_TRUE(filter->isClearFilter());
    EXPECT_EQ(filter->getInfoLabel()->getTag(), FilterPopup::kInfoSteady);

    // Member pointers let both selections run through the same steps: types 1 to 4 are the
    // equipment parts, 5 and 6 the relic parts.
    const struct {
        const char* what;
        void (FilterPopup::*select)();
        std::vector<int> types;
    } selections[] = {
        {"equipment parts", &FilterPopup::selectOnlyFilterEquipmentParts, {1, 2, 3, 4}},
        {"relic parts", &FilterPopup::selectOnlyFilterRelicParts, {5, 6}},
    };
    const std::vector<FilterView*> sections{filter->getGradeView(), types, filter->getCoreView(), filter->getClassView()};
    // Copies the full row lists, checked flags included, so that comparing two snapshots shows a
    // difference in a single check.
    const auto allRows = [&] {
        std::vector<std::vector<FilterData>> rows;
        for (const FilterView* view : sections) rows.push_back(view->getAllDatas());
        return rows;
    };
    for (const auto& s : selections) {
        SCOPED_TRACE(s.what);
        // The player's own choice in every section: one grade, the last main type, one core and every class.
        tap(cellOf(filter->getGradeView(), 2));
        // Cell 5 is type 6. The equipment selection has to drop it, while the relic selection
        // includes it, so putting back the player's choice is tested both ways.
        tap(cellOf(types, 5));
        tap(cellOf(filter->getCoreView(), 0));
        tap(filter->getClassView()->getTitleBar()->getChildByName("spSelectBg")->getChildByName("ALL_CHECK"));
        const std::vector<std::vector<FilterData>> before = allRows();
        (filter->*s.select)();
        std::vector<int> checked;
        for (const FilterData& r : types->getCheckedDatas()) checked.push_back(r.value);
        EXPECT_EQ(checked, s.types);
        // A parts selection replaces the whole filter, so the grade, core and class choices have
        // to be empty while it is in force.
        for (const FilterView* view : {filter->getGradeView(), filter->getCoreView(), filter->getClassView()}) {
            EXPECT_TRUE(view->getCheckedDatas().empty());
            EXPECT_FALSE(allCheckShown(view));
        }
        // Type values start at 1 and are drawn in order, so type 1 is cell 0 and type 5 is cell 4.
        EXPECT_TRUE(cellOf(types, s.types.front() - 1)->isChecked());
        // The selection is no change of the player's: the info line stays still and no all-check shows.
        EXPECT_EQ(filter->getInfoLabel()->getTag(), FilterPopup::kInfoSteady);
        EXPECT_FALSE(allCheckShown(types));

        // Puts back the rows saved when the selection was made. The checks below look at the cells
        // too, as the selection had redrawn them.
        filter->recoveryAllEquipFilterdInfo();
        EXPECT_EQ(allRows(), before);
        EXPECT_TRUE(cellOf(filter->getGradeView(), 2)->isChecked());
        EXPECT_TRUE(cellOf(types, 5)->isChecked());
        EXPECT_FALSE(cellOf(types, 0)->isChecked());
        // Taps toggle, so without this the second round would uncheck the player's rows instead of
        // checking them.
        filter->clearFilter();
    }
}

// Each row type reads its own value of a piece: a main-type row the kind, not the sub type; a core
// row the core; a class row the classes the sub type allows. A type pieces have no value for
// matches nothing and raises no alert, however its condition stands.
TEST_F(FilterPopupTest, EachRowTypeReadsItsOwnValueOfThePiece) {
    // Main type, sub type and grade follow the record's id. Piece 1 has main type 1 and sub type
    // 2, so a main-type row with value 2 shows whether the sub type is read by mistake.
    addRecord(3001, 1, 2, 5);
    addRecord(3002, 5, 11, 6);
    addRecord(3003, 3, 3, 6);
    // The core cases below tell the stored values apart: NONE is matched by -1, MATERIAL by 0 and
    // HIGH_MATERIAL by 1.
    own(3001, 1, 5)->setCoreType(EQUIP_CORE::NONE);
    InfoEquip* relic = own(3002, 2, 6);
    relic->setReinforceLevel(3);
    relic->setCoreType(EQUIP_CORE::HIGH_MATERIAL);
    InfoEquip* third = own(3003, 3, 6);
    third->setReinforceLevel(1);
    third->setCoreType(EQUIP_CORE::MATERIAL);
    // The class rows show that one piece can match several values: sub type 11 passes for classes
    // 2, 3 and 5, sub type 2 for class 2 and sub type 3 for class 3. The last three rows have
    // types a piece has no value for.
    const struct {
        FilterData row;
        std::vector<std::uint32_t> passed;
    } cases[] = {
        {row(FILTER_TYPE_GRADE, FILTER_CONDITION_EQUAL, 6), {2, 3}},
        {row(FILTER_TYPE_REINFORCE, FILTER_CONDITION_EQUAL, 3), {2}},
        {row(FILTER_TYPE_CLASS, FILTER_CONDITION_EQUAL, 2), {1, 2}},
        {row(FILTER_TYPE_CLASS, FILTER_CONDITION_EQUAL, 3), {2, 3}},
        {row(FILTER_TYPE_CLASS, FILTER_CONDITION_EQUAL, 5), {2}},
        {row(FILTER_TYPE_EQUIP_TYPE, FILTER_CONDITION_EQUAL, 1), {1}},
        {row(FILTER_TYPE_EQUIP_TYPE, FILTER_CONDITION_EQUAL, 2), {}},
        {row(FILTER_TYPE_EQUIP_TYPE, FILTER_CONDITION_EQUAL, 5), {2}},
        {row(FILTER_TYPE_CORE, FILTER_CONDITION_EQUAL, -1), {1}},
        {row(FILTER_TYPE_CORE, FILTER_CONDITION_EQUAL, 0), {3}},
        {row(FILTER_TYPE_CORE, FILTER_CONDITION_EQUAL, 1), {2}},
        {row(FILTER_TYPE_TRIBE, FILTER_CONDITION_EQUAL, 3), {}},
        {row(FILTER_TYPE_RARITY, FILTER_CONDITION_GREATER, 0), {}},
        {row(FILTER_TYPE_LEVEL_RANGE, FILTER_CONDITION_EQUAL, -1), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.row.type << " value " << c.row.value);
        EXPECT_EQ(sorted(idsOf(FilterPopup::getFilteredInfo(c.row))), c.passed);
        // The level-range row with -1 is one that checkFilterCondition rejects, yet no alert
        // appears: a type without a value for the piece matches nothing before its condition
        // matters.
        EXPECT_FALSE(PopupManager::getInstance()->isAlertPopup());
    }
}

TEST_F(FilterPopupTest, ASingleRowFiltersWithoutAPopupAndAnInvalidRowAlertsForEachPieceTried) {
    addRecord(3001, 1, 2, 5);
    // Levels run against the ids: piece 1 gets 6, piece 7 gets 0. Those below 5 are pieces 3 to 7.
    for (std::uint32_t id = 1; id <= 7; ++id) own(3001, id, 5)->setReinforceLevel(static_cast<int>(7 - id));
    // Collects the expected ids by walking the player's own list, so the comparison checks order
    // without assuming what that order is.
    std::vector<std::uint32_t> below;
    for (const InfoEquip* piece : user().getEquip()) {
        if (piece->getReinforceLevel() < 5) below.push_back(piece->getUniqueId());
    }
    ASSERT_EQ(below.size(), 5u);
    EXPECT_EQ(idsOf(FilterPopup::getFilteredInfo(row(FILTER_TYPE_REINFORCE, FILTER_CONDITION_LESS, 5))), below)
        << "in the player state's order";
    EXPECT_EQ(idsOf(FilterPopup::getFilteredInfo(row(FILTER_TYPE_GRADE, FILTER_CONDITION_AT_LEAST, 5))).size(), 7u);
    // The vector form lists a piece once per row it matches.
    EXPECT_EQ(FilterPopup::getFilteredInfo(std::vector<FilterData>{row(FILTER_TYPE_GRADE, FILTER_CONDITION_EQUAL, 5),
                                                                  row(FILTER_TYPE_CORE, FILTER_CONDITION_EQUAL, -1)})
                  .size(),
              14u);

    soundsPlayed();
    const int quiet = soundsPlayed();
    // GREATER is not allowed for a main-type row. The condition is checked anew for each piece,
    // hence seven sounds for seven pieces.
    EXPECT_TRUE(FilterPopup::getFilteredInfo(row(FILTER_TYPE_EQUIP_TYPE, FILTER_CONDITION_GREATER, 2)).empty());
    EXPECT_EQ(soundsPlayed() - quiet, 7) << "the alert is raised for each of the seven pieces tried";
    PopupManager* popups = PopupManager::getInstance();
    ASSERT_TRUE(popups->isAlertPopup());
    // Title and content are joined into one string so that a failure prints both at once.
    EXPECT_EQ(textOf(popups->getAlertTitleLable()) + "|" + textOf(popups->getAlertContentLable()),
              "common_994|common_150 7");
    popups->hideAlertPopup();

    // A value of -1 is valid for a core row, where it means no core, but not for a level range. A
    // reinforce row accepts even a negative value, as the last rule shows.
    const struct {
        FilterData row;
        bool valid;
    } rules[] = {
        {row(FILTER_TYPE_CLASS, FILTER_CONDITION_AT_MOST, 2), false},
        {row(FILTER_TYPE_CORE, FILTER_CONDITION_EQUAL, -1), true},
        {row(FILTER_TYPE_LEVEL_RANGE, FILTER_CONDITION_EQUAL, -1), false},
        {row(FILTER_TYPE_EVOLUTION_RANGE, FILTER_CONDITION_GREATER, 0), true},
        {row(FILTER_TYPE_REINFORCE, FILTER_CONDITION_GREATER, -4), true},
    };
    for (const auto& r : rules) EXPECT_EQ(FilterPopup::checkFilterCondition(r.row), r.valid) << r.row.type;
}

// A row's value is the left side of the comparison and the piece's value the right one, so "greater"
// keeps the pieces above the row's value.
TEST_F(FilterPopupTest, EachConditionComparesThePieceWithTheRowValue) {
    addRecord(3001, 1, 2, 5);
    // Each id equals the reinforce level, so the expected ids below can be read as levels.
    for (std::uint32_t id : {4u, 5u, 6u}) own(3001, id, 5)->setReinforceLevel(static_cast<int>(id));
    // With row value 5, GREATER keeps level 6 because 5 < 6, and AT_MOST keeps 4 and 5. Were the
    // two sides swapped, GREATER and LESS would trade results.
    const struct {
        E_FILTER_CONDITION condition;
        std::vector<std::uint32_t> passed;
    } cases[] = {
        {FILTER_CONDITION_EQUAL, {5}},        {FILTER_CONDITION_GREATER, {6}},        {FILTER_CONDITION_LESS, {4}},
        {FILTER_CONDITION_AT_LEAST, {5, 6}}, {FILTER_CONDITION_AT_MOST, {4, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition);
        EXPECT_EQ(sorted(idsOf(FilterPopup::getFilteredInfo(row(FILTER_TYPE_REINFORCE, c.condition, 5)))), c.passed);
    }
}

// The info line fades out and in while a row is checked anywhere in the popup, and stands still
// and lit no more once nothing is.
TEST_F(FilterPopupTest, TheInfoLineBlinksWhileAnyRowIsCheckedAndSettlesWhenNoneIs) {
    const platform::Color3B dim(169, 178, 193);
    const platform::Color3B lit(247, 245, 235);
    FilterPopup* filter = shown(FilterPopup::kInventorySlot);
    ZubNode::ZubLabel* info = filter->getInfoLabel();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getColor(), dim);
    tap(cellOf(filter->getGradeView(), 2));
    EXPECT_EQ(info->getTag(), FilterPopup::kInfoBlinking);
    EXPECT_EQ(info->getColor(), lit);
    pass(1.0f);
    // One second into the two-second fade the opacity should be near 127. The bound of 200 leaves
    // room for how time is stepped.
    EXPECT_LT(info->getOpacity(), 200) << "half way through the two-second fade-out";
    // Brings the total to three seconds: the fade-out is over and the line is on its way back.
    pass(2.0f);
    EXPECT_GT(info->getOpacity(), 50) << "fading in again";

    // The all-check of another section switched on and off leaves the grade row: still blinking.
    const platform::Node* allTypes =
        filter->getTypeView()->getTitleBar()->getChildByName("spSelectBg")->getChildByName("ALL_CHECK");
    // Switching on and off empties the type section again. A popup that looked only at the section
    // just changed would stop the blinking here, though the grade row is still checked.
    tap(allTypes);
    tap(allTypes);
    EXPECT_EQ(info->getTag(), FilterPopup::kInfoBlinking);
    EXPECT_EQ(info->getColor(), lit);

    // The second tap on the same cell unchecks the last row left.
    tap(cellOf(filter->getGradeView(), 2));
    EXPECT_EQ(info->getTag(), FilterPopup::kInfoSteady);
    EXPECT_EQ(info->getColor(), dim);
    // Settling must restore full opacity, since the fade can be stopped at any point on its way.
    EXPECT_EQ(info->getOpacity(), 255);
    // A fade that still ran would have lowered the opacity after this second.
    pass(1.0f);
    EXPECT_EQ(info->getOpacity(), 255) << "the fade is stopped";
}

// The frame's close, reset and confirm buttons and a section's all-check each sound the tap before
// they act.
TEST_F(FilterPopupTest, TheFrameButtonsAndTheAllCheckSoundTheirTap) {
    FilterPopup* filter = shown(FilterPopup::kInventorySlot);
    int applied = 0;
    filter->applyCallback = [&] { ++applied; };
    FilterView* types = filter->getTypeView();
    // The steps run in this order and rely on it: reset has the checks of the all-check to clear,
    // and confirm shows the popup that close has hidden. Buttons are functions so that each is
    // looked up only when its turn comes.
    const struct {
        const char* name;
        std::function<const platform::Node*()> button;
        std::function<bool()> acted;
    } taps[] = {
        {"all-check", [&] { return types->getTitleBar()->getChildByName("spSelectBg")->getChildByName("ALL_CHECK"); },
         [&] { return types->getCheckedDatas().size() == 6u; }},
        {"reset", [&] { return filter->getResetButton(); }, [&] { return filter->isClearFilter(); }},
        {"close", [&] { return filter->getBackground()->getChildByName("CLOSE"); },
         [&] { return !filter->isVisible() && applied == 0; }},
        {"confirm",
         [&] {
             filter->showPopup();
             return filter->getConfirmButton();
         },
         [&] { return !filter->isVisible() && applied == 1; }},
    };
    for (const auto& t : taps) {
        // The button is fetched outside the sound check, so that showing the popup for the confirm
        // step is not part of what is listened to.
        const platform::Node* button = t.button();
        EXPECT_TRUE(soundsButton([&] { tap(button); })) << t.name;
        // The tap has to do its work as well as sound, so a button that only plays its sound fails
        // here.
        EXPECT_TRUE(t.acted()) << t.name;
    }
    filter->applyCallback = {};
}

}  // namespace
}  // namespace equip_test
