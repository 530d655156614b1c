/*
 * Checks the team editor's hero, supporter and creature filter popups against a small fixed roster
 * whose values sit on the edges of the evolution and level bands. A test shows a popup to have its
 * sections built, checks rows by tapping nothing but by writing the row data, and reads back the
 * ids or the counts. Rows of a section are joined, and the sections with a checked row must hold
 * together; counts ignore what is checked. TearDown clears the three shared popups and the
 * creature list, so no choice is carried over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/characters/info_monster.h"
#include "data/characters/info_unit.h"
#include "features/equipment/cell_filter.h"
#include "features/equipment/equip_popup_fixture.h"
#include "features/equipment/filter_popup.h"
#include "features/equipment/filter_view.h"
#include "net/sound_manager.h"
#include "platform/ui/table_view_cell.h"
#include "toolkit/zub_grid_view.h"

namespace equip_test {
namespace {

// The team editor's three filter popups over four heroes and three creatures. Heroes h1..h4:
// evolution 5, 6, 10, 25; level 50, 51, 120, 701; tribe 3, 3, 1, 3; class 1, 2, 2, 2.
class UnitFilterTest : public EquipPopupTest {
protected:
    // Only tribe 3 and class 2 get readable texts, which is enough to show that a row's position
    // matches its value.
    void SetUp() override {
        EquipPopupTest::SetUp();
        Language::TextTable texts;
        for (const char* key : {"common_994", "common_882", "common_580", "common_1388", "common_1422", "common_2308",
                                "common_884", "common_1379", "common_1467"})
            texts[key] = key;
        texts["common_139"] = "grade %d";
        texts["common_150"] = "common_150 %d";
        texts["common_562"] = "tribe3";
        texts["common_417"] = "class2";
        Language::SetTextTable(0, texts);
        SoundManager::SetAutoPreload(false);
        resources.writePng("res/ui/common/popup/common_popup_textbg_2.png", 700, 50);
        for (const char* image : {"res/ui/common/popup/common_popup_check_bg.png", "res/ui/common/common_check_1.png",
                                  "res/ui/common/popup/common_popup_btn_1_off.png",
                                  "res/ui/common/popup/common_popup_btn_1_on.png"})
            resources.writePng(image, 40, 40);
        resources.writePng("zub/white_pixel.png", 2, 2);
        // The values lie on both sides of band edges: evolution 5 ends the first band and 6 starts
        // the second, level 50 and 51 do the same, and level 701 is one past the last hero band.
        const struct {
            int id, evolution, level, tribe, classType;
        } heroes[] = {{1, 5, 50, 3, 1}, {2, 6, 51, 3, 2}, {3, 10, 120, 1, 2}, {4, 25, 701, 3, 2}};
        std::vector<InfoUnit*> records;
        for (const auto& h : heroes) {
            auto* hero = new InfoUnit();
            hero->setIdx(h.id);
            hero->setEvolution(h.evolution);
            hero->setLevel(h.level);
            hero->setTribe(h.tribe);
            hero->setClassType(h.classType);
            records.push_back(hero);
        }
        user().setCharacters(std::move(records));
        // Creatures c11..c13: evolution 0, 3, 3; level 501, 40, 460; rarity 1, 5, 5; class 1, 1, 4.
        const struct {
            int id, evolution, level, rarity, classType;
        } creatures[] = {{11, 0, 501, 1, 1}, {12, 3, 40, 5, 1}, {13, 3, 460, 5, 4}};
        std::vector<InfoMonster*> kept;
        for (const auto& c : creatures) {
            auto* creature = new InfoMonster();
            creature->setIdx(c.id);
            creature->setEvolution(c.evolution);
            creature->setLevel(c.level);
            creature->setRarity(c.rarity);
            creature->setClassType(c.classType);
            kept.push_back(creature);
        }
        user().setZuvuvors(std::move(kept));
    }
    // Clears what this class added before the base class takes down its own part, the reverse of
    // the order in SetUp.
    void TearDown() override {
        for (const char* slot : {FilterPopup::kDeckUnitSlot, FilterPopup::kDeckSupporterSlot, FilterPopup::kDeckCreatureSlot})
            if (FilterPopup* filter = FilterPopup::shared(slot)) filter->clearFilter();
        user().setZuvuvors({});
        EquipPopupTest::TearDown();
    }

    static FilterPopup* shown(const char* slot) {
        FilterPopup* filter = FilterPopup::shared(slot);
        EXPECT_NE(filter, nullptr);
        if (filter) filter->showPopup();
        return filter;
    }
    // Writes a marker for blanks instead of leaving them out, so that one comparison covers the
    // texts, their positions and the padding.
    static std::vector<std::string> textsOf(const FilterView* view) {
        std::vector<std::string> texts;
        for (const FilterData& row : view->getAllDatas()) texts.push_back(row.isBlank() ? "<blank>" : row.text);
        return texts;
    }
    // Checks the rows with those values, as touches would, and tells the popup.
    static void check(FilterView* view, std::initializer_list<int> values) {
        // Works on a copy, so the flags reach the view only through setAllDatas. Rows with other
        // values keep the flag they had.
        std::vector<FilterData> rows = view->getAllDatas();
        for (FilterData& row : rows)
            if (std::find(values.begin(), values.end(), row.value) != values.end()) row.checked = true;
        view->setAllDatas(rows);
        // Storing the rows is followed by a redraw to bring the cells in line with them.
        view->redrawCells();
    }
    // Takes a list of pointers to records that have getIdx, heroes and creatures alike. The ids
    // come back sorted, so the tests don't depend on the order of the result.
    template <class Records>
    static std::vector<int> idsOf(const Records& records) {
        std::vector<int> ids;
        for (const auto* record : records) ids.push_back(record->getIdx());
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    static std::string countText(const FilterView* view, int row) {
        platform::TableViewCell* cell = view->getGridView()->cellAtIndex(row);
        const auto* shownCell = cell ? dynamic_cast<CellFilter*>(cell->getChildByName(CellFilter::kName)) : nullptr;
        return shownCell ? textOf(shownCell->getSubLabel()) : "<none>";
    }
};

TEST_F(UnitFilterTest, EachKindBuildsItsSectionsOnTheFirstShowAndHidesTheInfoBar) {
    FilterPopup* heroes = FilterPopup::shared(FilterPopup::kDeckUnitSlot);
    ASSERT_NE(heroes, nullptr);
    EXPECT_EQ(heroes->getGradeView(), nullptr);
    // Without sections nothing can be checked, so the result is empty and not the whole roster.
    EXPECT_TRUE(heroes->getAllFilteredUnitInfo().empty());
    heroes->showPopup();
    ASSERT_NE(heroes->getTribeView(), nullptr);
    // Evolution bands are five wide and the first also takes in 0: row 1 covers 6 to 10, row 4
    // covers 21 to 25.
    EXPECT_EQ(textsOf(heroes->getGradeView()), (std::vector<std::string>{"0~5", "6~10", "11~15", "16~20", "21~25"}));
    const std::vector<std::string> levels = textsOf(heroes->getLevelView());
    EXPECT_EQ(levels.front(), "0~50");
    // Level bands are fifty wide, so row 13 starts at 13 * 50 + 1 = 651 and ends at 700.
    EXPECT_EQ(levels[13], "651~700");
    EXPECT_EQ(textsOf(heroes->getTribeView())[2], "tribe3");
    EXPECT_EQ(heroes->getTribeView()->getAllDatas().size(), 15u);
    EXPECT_EQ(textsOf(heroes->getClassView())[1], "class2");

    // Supporters have one evolution band fewer than heroes, and a blank takes its place to fill
    // the grid row.
    FilterPopup* supporters = shown(FilterPopup::kDeckSupporterSlot);
    EXPECT_EQ(textsOf(supporters->getGradeView()),
              (std::vector<std::string>{"0~5", "6~10", "11~15", "16~20", "<blank>"}));
    // The grade slot holds whatever section comes in its place, here the evolution bands, while
    // creatures have single grades in it.
    EXPECT_EQ(supporters->getGradeView()->getFilterType(), FILTER_TYPE_EVOLUTION_RANGE);

    FilterPopup* creatures = shown(FilterPopup::kDeckCreatureSlot);
    const std::vector<std::string> grades = textsOf(creatures->getGradeView());
    ASSERT_EQ(grades.size(), 15u);
    EXPECT_EQ(grades.front(), "grade 1");
    EXPECT_EQ(grades.back(), "grade 15");
    const std::vector<std::string> creatureLevels = textsOf(creatures->getLevelView());
    // Ten level rows end at 500, as the last one starts at 9 * 50 + 1 = 451. Heroes go on to 700.
    ASSERT_EQ(creatureLevels.size(), 10u);
    EXPECT_EQ(creatureLevels.back(), "451~500");
    EXPECT_EQ(textsOf(creatures->getRarityView()), (std::vector<std::string>{"C", "B", "A", "S", "SS"}));
    EXPECT_EQ(creatures->getClassView()->getAllDatas().size(), 5u);
    EXPECT_EQ(creatures->getTribeView(), nullptr);

    for (FilterPopup* filter : {heroes, supporters, creatures}) {
        ASSERT_NE(filter->getInfoLabel(), nullptr);
        // The label's parent is the info bar. The label still exists, so only the visibility of
        // the bar tells these kinds from the equipment ones.
        EXPECT_FALSE(filter->getInfoLabel()->getParent()->isVisible());
    }
}

// The band, tribe and rarity sections are reached through their slots only, even where the slot is filled.
TEST_F(UnitFilterTest, FilterViewGivesOnlyTheGradeClassTypeAndCoreSlots) {
    FilterPopup* heroes = shown(FilterPopup::kDeckUnitSlot);
    FilterPopup* creatures = shown(FilterPopup::kDeckCreatureSlot);
    ASSERT_NE(heroes->getLevelView(), nullptr);
    ASSERT_NE(heroes->getTribeView(), nullptr);
    ASSERT_NE(creatures->getRarityView(), nullptr);
    ASSERT_EQ(heroes->getGradeView()->getFilterType(), FILTER_TYPE_EVOLUTION_RANGE);
    for (FilterPopup* filter : {heroes, creatures}) {
        // The level, tribe and rarity types give null although such sections are built, the
        // main-type and core types because these popups have none. The evolution type gives null
        // even where the grade slot holds its bands.
        for (E_FILTER_TYPE type : {FILTER_TYPE_EVOLUTION_RANGE, FILTER_TYPE_REINFORCE, FILTER_TYPE_LEVEL_RANGE,
                                   FILTER_TYPE_TRIBE, FILTER_TYPE_RARITY, FILTER_TYPE_EQUIP_TYPE, FILTER_TYPE_CORE}) {
            SCOPED_TRACE(type);
            EXPECT_EQ(filter->getFilterView(type), nullptr);
        }
        // The lookup goes by slot and not by the type of the rows: asking for the grade returns
        // the hero popup's evolution bands.
        EXPECT_EQ(filter->getFilterView(FILTER_TYPE_GRADE), filter->getGradeView());
        EXPECT_EQ(filter->getFilterView(FILTER_TYPE_CLASS), filter->getClassView());
        EXPECT_NE(filter->getClassView(), nullptr);
    }
}

TEST_F(UnitFilterTest, CheckedRowsJoinWithinASectionAndEveryRestrictingSectionMustHold) {
    // Evolution and level values are band indexes, tribe values the tribe number itself. In the
    // second case bands 0 and 1 admit heroes 1 and 2, who are both of tribe 3; hero 4 shares the
    // tribe but has level 701. With nothing checked the result is empty, not everyone.
    const struct {
        const char* what;
        std::vector<int> evolutions;
        std::vector<int> levels;
        std::vector<int> tribes;
        std::vector<int> expected;
    } cases[] = {
        {"only 6~10", {1}, {}, {}, {2, 3}},
        {"0~50, 51~100 and tribe 3", {}, {0, 1}, {3}, {1, 2}},
        {"every level row: level 701 is in none", {}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, {}, {1, 2, 3}},
        {"evolution 0~5 holds 5, not 6", {0}, {}, {}, {1}},
        {"nothing checked", {}, {}, {}, {}},
    };
    FilterPopup* heroes = shown(FilterPopup::kDeckUnitSlot);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        heroes->clearFilter();
        // Sets each flag to true or false, so an earlier case leaves nothing behind, and passes
        // over blanks whatever their value. No redraw is needed, as the filter reads the row data
        // and not the cells.
        const auto checkAll = [](FilterView* view, const std::vector<int>& values) {
            std::vector<FilterData> rows = view->getAllDatas();
            for (FilterData& row : rows)
                row.checked = !row.isBlank() && std::find(values.begin(), values.end(), row.value) != values.end();
            view->setAllDatas(rows);
        };
        checkAll(heroes->getGradeView(), c.evolutions);
        checkAll(heroes->getLevelView(), c.levels);
        checkAll(heroes->getTribeView(), c.tribes);
        EXPECT_EQ(idsOf(heroes->getAllFilteredUnitInfo()), c.expected);
    }
    // The supporter popup has no 21~25 band: with every band checked hero 4 (evolution 25) is out.
    FilterPopup* supporters = shown(FilterPopup::kDeckSupporterSlot);
    // Checking all the bands is still a restriction, because a record outside them matches no row.
    supporters->getGradeView()->checkAll(true);
    EXPECT_EQ(idsOf(supporters->getAllFilteredSupporterInfo()), (std::vector<int>{1, 2, 3}));
    // The result holds a reference to each record for as long as it lives.
    const InfoUnit* first = user().getCharacter().front();
    const unsigned held = first->getReferenceCount();
    {
        // The inner scope ends the list's life before the last check: the count is one higher
        // while it exists and back to the old number afterwards.
        const platform::RefVector<InfoUnit> passed = supporters->getAllFilteredSupporterInfo();
        EXPECT_EQ(first->getReferenceCount(), held + 1);
    }
    EXPECT_EQ(first->getReferenceCount(), held);
}

TEST_F(UnitFilterTest, RowCountsCountTheWholeListWhateverOtherSectionsHoldChecked) {
    FilterPopup* heroes = shown(FilterPopup::kDeckUnitSlot);
    // Reads grade cells 0, 1 and 4, the tribe 3 cell and the first two level cells, all from the
    // drawn labels.
    const auto counts = [&] {
        return std::vector<std::string>{countText(heroes->getGradeView(), 0), countText(heroes->getGradeView(), 1),
                                        countText(heroes->getGradeView(), 4), countText(heroes->getTribeView(), 2),
                                        countText(heroes->getLevelView(), 0), countText(heroes->getLevelView(), 1)};
    };
    // Levels 50 and 51 fall on either side of the first band's edge.
    const std::vector<std::string> expected{"(1)", "(2)", "(1)", "(3)", "(1)", "(1)"};
    EXPECT_EQ(counts(), expected);
    // Heroes 3 and 4 now fall outside the checked levels. Were the counts taken from the filtered
    // list, tribe 3 would drop from 3 to 2.
    check(heroes->getLevelView(), {0, 1});
    heroes->refreshAll();
    EXPECT_EQ(counts(), expected);
    // Shows that the rows are really checked, so the unchanged counts above are not those of an
    // empty filter.
    EXPECT_FALSE(heroes->isClearFilter());

    // Creature 11 (evolution 0, level 501) is in no grade and no level row.
    FilterPopup* creatures = shown(FilterPopup::kDeckCreatureSlot);
    // Creatures 12 and 13 have grade 3 and levels 40 and 460, so both sections count two of the
    // three.
    EXPECT_EQ(creatures->getGradeView()->getAllConditionCount(), 2);
    EXPECT_EQ(creatures->getLevelView()->getAllConditionCount(), 2);
    EXPECT_EQ(creatures->getRarityView()->getConditionCount(5), 2);
    // Rarity 5 admits creatures 12 and 13, class 1 admits 11 and 12, so only 12 meets both.
    check(creatures->getRarityView(), {5});
    check(creatures->getClassView(), {1});
    EXPECT_EQ(idsOf(creatures->getAllFilteredMonInfo()), (std::vector<int>{12}));
}

TEST_F(UnitFilterTest, SingleRowsNeedNoPopupAndAnInvalidRowAlertsAndMatchesNothing) {
    // The condition is left at its default, which compares for equality here: class 2 gives heroes
    // 2, 3 and 4.
    FilterData row;
    row.type = FILTER_TYPE_CLASS;
    row.value = 2;
    platform::RefVector<InfoUnit> byClass = FilterPopup::getFilteredUnitInfo(row);
    EXPECT_EQ(byClass.size(), 3u);
    FilterData rarity;
    rarity.type = FILTER_TYPE_RARITY;
    rarity.value = 5;
    // The list form joins its rows: rarity 5 finds creatures 12 and 13, and class 2 adds none.
    EXPECT_EQ(FilterPopup::getFilteredMonInfo(std::vector<FilterData>{rarity, row}).size(), 2u);
    EXPECT_FALSE(PopupManager::getInstance()->isAlertPopup());

    // A class row does not accept GREATER, so the same row that found three heroes now finds
    // nothing and raises the alert.
    row.condition = FILTER_CONDITION_GREATER;
    EXPECT_TRUE(FilterPopup::getFilteredSupporterInfo(row).empty());
    ASSERT_TRUE(PopupManager::getInstance()->isAlertPopup());
    EXPECT_EQ(PopupManager::getInstance()->getAlertContentLable()->getString(), "common_150 5");
    PopupManager::getInstance()->hideAlertPopup();
}

TEST_F(UnitFilterTest, ConfirmHidesThePopupAndCallsTheOwnersCallback) {
    FilterPopup* heroes = shown(FilterPopup::kDeckUnitSlot);
    int applied = 0;
    heroes->applyCallback = [&] { ++applied; };
    tap(heroes->getConfirmButton());
    EXPECT_EQ(applied, 1);
    EXPECT_FALSE(heroes->isVisible());
    // Empties the callback while the local counter it refers to still exists.
    heroes->applyCallback = nullptr;
}

}  // namespace
}  // namespace equip_test
