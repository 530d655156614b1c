/*
 * Checks how filter conditions select pieces, and how the shared popups keep, narrow and restore
 * them. Pieces are created through own, which loads a record and adds an owned piece to UserInfo,
 * and results are compared as sorted lists of unique ids. Both UserInfo and the popups live longer
 * than a test, so TearDown removes the pieces and clears both filters.
 */
#include "ui/equipment/filter_popup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "data/equipment/info_item.h"
#include "data/records/info_equip.h"
#include "state/user_info.h"
#include "ui/cells/cell_fixture.h"

namespace {

class FilterPopupTest : public cell_test::CellTest {
protected:
    void TearDown() override {
        for (std::uint32_t id : ids) UserInfo::getInstance().subEquip(id);
        for (FilterPopup::E_FILTER_KIND kind : {FilterPopup::FILTER_EQUIPMENT, FilterPopup::FILTER_DATACHIP}) {
            // A popup that could not be obtained is skipped, so the base fixture is still torn
            // down.
            if (FilterPopup* filter = FilterPopup::shared(kind)) filter->clearFilter();
        }
        CellTest::TearDown();
    }
    std::uint32_t own(int grade, int mainKind) {
        // Ids count up from 1 in each test, which works because TearDown takes the previous test's
        // pieces out again. The same number added to 2000000 gives the record index, so every
        // piece has a record of its own.
        const std::uint32_t id = static_cast<std::uint32_t>(ids.size() + 1);
        loadEquip(2000000 + static_cast<int>(id), mainKind, grade);
        UserInfo::OwnedPiece owned;
        owned.equipIdx = 2000000 + static_cast<int>(id);
        owned.uniqueId = id;
        owned.grade = grade;
        UserInfo::getInstance().addEquip(owned);
        ids.push_back(id);
        return id;
    }
    static std::vector<std::uint32_t> idsOf(const std::vector<InfoEquip*>& pieces) {
        std::vector<std::uint32_t> found;
        for (const InfoEquip* piece : pieces) found.push_back(piece->getUniqueId());
        // Sorting makes the comparison independent of the order in which the filter returns
        // pieces. Expected lists are written in order of creation, which is already ascending.
        std::sort(found.begin(), found.end());
        return found;
    }
    std::vector<std::uint32_t> ids;
};

TEST_F(FilterPopupTest, APieceMustMatchOneConditionOfEveryCategoryNamed) {
    const std::uint32_t fiveWeapon = own(5, 1);
    const std::uint32_t sixWeapon = own(6, 1);
    const std::uint32_t fiveRelic = own(5, 5);
    using F = FilterData;
    struct Case {
        std::vector<FilterData> conditions;
        std::vector<std::uint32_t> passing;
    };
    // Conditions of one category are alternatives, while different categories must all match:
    // grades 5 and 6 together pass everything, but grade 5 with main type 1 leaves only the first
    // weapon. An empty list passes all. Core −1 excludes nothing, whereas core 0 is a real value
    // that none of these pieces has.
    const std::vector<Case> cases = {
        {{}, {fiveWeapon, sixWeapon, fiveRelic}},
        {{{F::GRADE, 5}}, {fiveWeapon, fiveRelic}},
        {{{F::GRADE, 5}, {F::GRADE, 6}}, {fiveWeapon, sixWeapon, fiveRelic}},
        {{{F::GRADE, 5}, {F::TYPE_MAIN, 1}}, {fiveWeapon}},
        {{{F::CORE, -1}}, {fiveWeapon, sixWeapon, fiveRelic}},
        {{{F::CORE, 0}}, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(idsOf(FilterPopup::getFilteredInfo(c.conditions)), c.passing);
}

TEST_F(FilterPopupTest, TickedConditionsFilterUntilClearedAndANarrowingIsPutBack) {
    own(5, 1);
    const std::uint32_t relic = own(5, 6);
    FilterPopup* filter = FilterPopup::shared(FilterPopup::FILTER_EQUIPMENT);
    ASSERT_NE(filter, nullptr);
    EXPECT_TRUE(filter->isClearFilter());
    filter->setCondition({FilterData::GRADE, 5}, true);
    // Ticking the same condition twice must keep a single entry.
    filter->setCondition({FilterData::GRADE, 5}, true);
    EXPECT_EQ(filter->getConditions().size(), 1u);
    EXPECT_FALSE(filter->isClearFilter());

    filter->selectOnlyFilterRelicParts();
    // Both pieces have grade 5, so only the narrowing can have removed the other one.
    EXPECT_EQ(idsOf(filter->getAllFilteredInfo()), std::vector<std::uint32_t>{relic});
    // A second narrowing keeps the player's own choices to put back.
    filter->selectOnlyFilterEquipmentParts();
    filter->recoveryAllEquipFilterdInfo();
    EXPECT_EQ(filter->getConditions(), (std::vector<FilterData>{{FilterData::GRADE, 5}}));
    filter->clearFilter();
    EXPECT_TRUE(filter->isClearFilter());
}

TEST_F(FilterPopupTest, CloseHidesThenRunsTheChangeCallback) {
    FilterPopup* filter = FilterPopup::shared(FilterPopup::FILTER_DATACHIP);
    ASSERT_NE(filter, nullptr);
    // Starts as true so that the final check fails both if the callback runs before the popup is
    // hidden and if it does not run at all.
    bool visibleWhenCalled = true;
    int calls = 0;
    filter->setChangeCallback([&] {
        visibleWhenCalled = filter->isVisible();
        ++calls;
    });
    filter->showPopup();
    EXPECT_TRUE(filter->isVisible());
    filter->onClick_Close();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(visibleWhenCalled);
    // The lambda holds references to locals of this test and the popup outlives them, so it has to
    // be removed before returning.
    filter->setChangeCallback({});
}

TEST_F(FilterPopupTest, TheDataChipFilterPassesHeldChipItemsByTheirChipsGrade) {
    // Item and chip rows share an index, and the grade is written only in the chip row. Filtering
    // for grade 4 must therefore go from item 22 to chip 22 to find it, and drop 21 with grade 3.
    for (const auto& [index, grade] : {std::pair{21, 3}, std::pair{22, 4}}) {
        loadRow("item", R"({"idx": )" + std::to_string(index) +
                            R"(, "type": 3, "inventype": 1, "name": "n", "desc": "d", "value": 0, "price": 0,
                            "continuity_type": 0, "gain_item_type": 0, "gain_item_idx": 0, "is_piece": 0,
                            "use_condition_lv": 0, "is_sell": 0, "is_find": 0})");
        loadRow("equipment_data_chip", R"({"idx": )" + std::to_string(index) + R"(, "type_main": 1, "grade": )" +
                                           std::to_string(grade) +
                                           R"(, "passive_type": 1, "p_pvp1": 0, "effect_icon": 1,
                                           "passive_value": 0.1, "resource_idx": "chip", "option_change_prob": 0.1})");
    }
    FilterPopup* filter = FilterPopup::shared(FilterPopup::FILTER_DATACHIP);
    filter->setCondition({FilterData::GRADE, 4}, true);
    const std::vector<InfoItem*> passing = filter->getAllFilteredDataChipInfo();
    ASSERT_EQ(passing.size(), 1u);
    EXPECT_EQ(passing[0]->getIdx(), 22);
}

}  // namespace
