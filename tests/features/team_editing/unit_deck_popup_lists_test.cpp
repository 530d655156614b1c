/*
 * Checks the order of the Zuvuvor list, the cover over the supporter list, the text on the next
 * supporter slot and the icons of the information mode. The first three tests repeat one cycle on
 * the same popup: open it, compare, then hide it and settle before the next case. The last opens
 * it once and compares the same cells with the mode on and off. Settings and routes are put in
 * place before the opening that should show them.
 */
#include <string>
#include <vector>

#include "data/characters/character_rows.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/row_json.h"
#include "features/team_editing/unit_deck_popup_fixture.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/sprite.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"

namespace unit_deck_test {
namespace {

// Returns the ids in cell order. Any visible cell with a unit record counts, so the Zuvuvor list
// has to be the one on show.
std::vector<int> shownZuvuvors(const UnitDeckPopup* popup) {
    std::vector<int> ids;
    for (const CellUnit* cell : popup->getListCells())
        if (cell->isVisible() && cell->getInfo() != nullptr) ids.push_back(cell->getInfo()->getIdx());
    return ids;
}

// The fixture's Zuvuvors 12, 30, 7 and 2 have the rarities 4, 5, 5 and 3.
TEST_F(UnitDeckPopupFlowTest, ZuvuvorsAreListedByRarityThenIdAndThePlacedOneLeadsTheBrowsing) {
    struct Case {
        const char* name;
        int slotType;
        std::vector<int> browsed;
    };
    // Zuvuvors 7 and 30 share rarity 5, so the lower id comes first; 12 with rarity 4 and 2 with
    // rarity 3 follow. Placing 12 moves it to the front of the browsing list only; the cells keep
    // their order.
    const Case cases[] = {
        {"ten-hero arena with Zuvuvor 12 placed", kTenHero, {12, 7, 30, 2}},
        {"monster park", kPark, {7, 30, 12, 2}},
    };
    // Only the ten-hero reply names Zuvuvor 12; the park keeps its empty default.
    answerTenHeroTeam({1, 2, 0, 0, 0}, {0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, 12);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(c.slotType);
        if (c.slotType == kTenHero) openTab(UnitDeckPopup::TAB_ZUVUVOR);
        EXPECT_EQ(shownZuvuvors(popup), (std::vector<int>{7, 30, 12, 2}));
        std::vector<int> browsed;
        for (InfoUnit* record : popup->getZuvuvorList()) {
            browsed.push_back(record->getIdx());
            // The list hands out each record with a reference that the caller gives back, so the
            // id is read before the release.
            static_cast<platform::Ref*>(record)->release();
        }
        EXPECT_EQ(browsed, c.browsed);
        popup->hidePopup();
        settle();
    }
}

// Three heroes reach evolution 3 (setting 351); setting 350 asks for more or fewer of them.
TEST_F(UnitDeckPopupFlowTest, TheSupporterListIsCoveredUntilEnoughHeroesEvolve) {
    const platform::Color3B light(247, 245, 235);
    const platform::Color3B yellow(246, 206, 44);
    // The covered case runs first, so the second pass also shows that the cover comes off again on
    // the same popup.
    for (const bool covered : {true, false}) {
        SCOPED_TRACE(covered ? "four needed" : "two needed");
        GameManager::SetSettingValue(E_SETTING::CHARACTER_SUPPORTING_OPENCONDITION_CHARACTER_COUNT, covered ? 4.0f : 2.0f);
        open(kTenHero);
        openTab(UnitDeckPopup::TAB_SUPPORTER);
        ASSERT_EQ(popup->getEquipType(), UnitDeckPopup::TAB_SUPPORTER);
        const platform::LayerColor* blind = popup->getSupporterBlind();
        EXPECT_EQ(blind->isVisible(), covered);
        const CellUnit* free = listCellShowing(6);
        ASSERT_NE(free, nullptr);
        // Hero 6 is in no team and qualifies, so only the cover decides whether the cell can be
        // touched.
        EXPECT_EQ(free->getButton()->isEnabled(), !covered);
        if (covered) {
            std::vector<ZubNode::ZubLabel*> lines;
            for (platform::Node* child : blind->getChildren())
                if (auto* label = dynamic_cast<ZubNode::ZubLabel*>(child)) lines.push_back(label);
            // The labels are found by type in child order; the second one holds the count.
            ASSERT_EQ(lines.size(), 2u);
            ZubNode::ZubLabel* count = lines[1];
            ASSERT_EQ(count->getString(), "common_2284 3");
            ASSERT_NE(count->getLetter(0), nullptr);
            EXPECT_EQ(count->getLetter(0)->getColor(), light);
            // In "common_2284 3" the key takes letters 0 to 10, the space is 11 and the number is
            // 12, so this checks that the number has its own colour.
            ASSERT_NE(count->getLetter(12), nullptr);
            EXPECT_EQ(count->getLetter(12)->getColor(), yellow);
        }
        popup->hidePopup();
        settle();
    }
}

// The fixture opens supporter slots 1 to 3 (slot 3 asks one hero at evolution 5); slot 4 asks five
// heroes at evolution 6, slot 5 five at evolution 7 (setting 358 is slot 5's count).
TEST_F(UnitDeckPopupFlowTest, TheNextSupporterSlotShowsWhatOpensIt) {
    struct Case {
        const char* name;
        float slotFiveCount;
        int open;
        const char* nextText;
    };
    // With three slots open, slot 4 comes next and its text gives evolution 6, then the count 5. A
    // count of 0 for slot 5 is met by any player, and all five slots then read as open, slot 4
    // included, though its own condition has not changed.
    const Case cases[] = {
        {"three open", 5.0f, 3, "common_2288 6 5"},
        {"all five open", 0.0f, 5, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameManager::SetSettingValue(E_SETTING::CHARACTER_SUPPORTING_OPENCONDITION_CHARACTER_COUNT5, c.slotFiveCount);
        open(kTenHero);
        openTab(UnitDeckPopup::TAB_SUPPORTER);
        ASSERT_EQ(popup->getSlotCells().size(), 5u);
        for (int i = 0; i < 5; ++i) {
            const CellUnit* cell = popup->getSlotCells().at(static_cast<std::size_t>(i));
            EXPECT_EQ(cell->isDimmed(), i >= c.open) << i;
            // Only the first closed slot explains itself: with three open, indexes 3 and 4 are
            // dimmed, but only index 3 carries the text.
            const bool next = c.nextText != nullptr && i == c.open;
            EXPECT_EQ(cell->isDimmedTextVisible(), next) << i;
            if (next) {
                EXPECT_EQ(cell->getDimmedText(), c.nextText);
            }
        }
        popup->hidePopup();
        settle();
    }
}

// In the information mode a cell offers its icon when it shows a record not drawn as placed; a
// list hero also has to be released.
TEST_F(UnitDeckPopupFlowTest, TheInformationIconsSkipPlacedEmptyAndUnreleasedCells) {
    // An unreleased hero still gets a list cell, which is what lets the missing icon be checked.
    loadRow("character", loader_test::rowJson(character_rows::hero(7), {{"order", "1"}, {"is_release", "0"}}));
    user().loadGameData();
    open(kTenHero);
    tapNode(popup->getInfoModeButton());
    struct Case {
        const char* name;
        const CellUnit* cell;
        bool icon;
    };
    // Slot 0 holds hero 1, so the same hero shows an icon in the slot and none in the list, where
    // the cell is drawn as placed.
    const Case cases[] = {
        {"free released hero", listCellShowing(4), true},
        {"hero placed in the team", listCellShowing(1), false},
        {"unreleased hero", listCellShowing(7), false},
        {"filled slot", popup->getSlotCells().at(0), true},
        {"empty slot", popup->getSlotCells().at(2), false},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.cell, nullptr) << c.name;
        EXPECT_EQ(c.cell->isInfoIconVisible(), c.icon) << c.name;
    }
    tapNode(popup->getInfoModeDoneButton());
    // The same cells are checked again, so those that had an icon must have lost it.
    for (const Case& c : cases) EXPECT_FALSE(c.cell->isInfoIconVisible()) << c.name;
}

}  // namespace
}  // namespace unit_deck_test
