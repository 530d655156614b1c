/*
 * Checks that in the popup's information mode a touch opens a detail window and sends no slot
 * change. The hooks in DeckViewWindows are replaced by fakes that store their arguments and
 * callbacks in opened; the tests compare these with the player state and run a callback by hand
 * where its effect matters. The hooks are shared state, so SetUp keeps the installed set and
 * TearDown puts it back.
 */
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/characters/info_pet.h"
#include "features/team_editing/deck_view_windows.h"
#include "features/team_editing/unit_deck_popup_fixture.h"

namespace unit_deck_test {
namespace {

// What the information mode asked of the windows above the popup.
struct OpenedWindow {
    std::string kind;
    int id = 0;
    // No test expects -1, so a team type that was not filled in shows up.
    int teamType = -1;
    bool supporterTab = false;
    // Ids in the order the popup handed them over; empty for a pet window, which gets no list.
    std::vector<int> browsed;
    // The callbacks are stored without being run; an empty function means the popup passed none.
    std::function<void(int)> evolved;
    std::function<void()> hidden;
};

class UnitDeckPopupInfoTest : public UnitDeckPopupFlowTest {
protected:
    void SetUp() override {
        UnitDeckPopupFlowTest::SetUp();
        if (HasFatalFailure()) return;
        // A copy, taken before the reference on the next line is used to overwrite the shared set.
        installed = DeckViewWindows::get();
        DeckViewWindows& windows = DeckViewWindows::get();
        windows.showHeroWindow = [this](InfoUnit* hero, int teamType, bool supporterTab,
                                        const std::vector<InfoUnit*>& list, std::function<void(int)> evolved,
                                        std::function<void()> hidden) {
            OpenedWindow window{"hero", hero->getIdx(), teamType, supporterTab, {}, std::move(evolved), std::move(hidden)};
            // Ids are taken at once, so later changes to the records cannot alter what was
            // recorded.
            for (const InfoUnit* listed : list) window.browsed.push_back(listed->getIdx());
            opened.push_back(std::move(window));
        };
        windows.showPetWindow = [this](InfoPet* pet, int teamType, std::function<void()> hidden) {
            opened.push_back(OpenedWindow{"pet", pet->getIdx(), teamType, false, {}, {}, std::move(hidden)});
        };
    }
    void TearDown() override {
        // The fakes hold this, so they are removed before the fixture goes away.
        DeckViewWindows::get() = installed;
        UnitDeckPopupFlowTest::TearDown();
    }
    // The mode button hides once the mode is on, which serves as proof that the tap was taken.
    void infoMode() {
        tapNode(popup->getInfoModeButton());
        ASSERT_FALSE(popup->getInfoModeButton()->isVisible());
    }
    // Keeps the order of the player's heroes, so comparing with it also checks the browsing order.
    static std::vector<int> heroIds() {
        std::vector<int> ids;
        for (const InfoUnit* hero : user().getCharacter()) ids.push_back(hero->getIdx());
        return ids;
    }

    DeckViewWindows installed;
    std::vector<OpenedWindow> opened;
};

// Hero 4 is free in the list and hero 2 holds the second place of the default team, so one touch
// comes from each side.
TEST_F(UnitDeckPopupInfoTest, InformationTouchesOpenTheHeroWindowInsteadOfPicking) {
    open(kTenHero);
    infoMode();
    tapListCell(4);
    // A placed hero's slot cell opens its window too.
    tapCell(popup->getSlotCells().at(1));
    settle();
    EXPECT_TRUE(unitSlotChanges().empty());
    ASSERT_EQ(opened.size(), 2u);
    for (const OpenedWindow& window : opened) {
        EXPECT_EQ(window.kind, "hero");
        EXPECT_EQ(window.teamType, kTenHero);
        EXPECT_FALSE(window.supporterTab);
        EXPECT_EQ(window.browsed, heroIds());
        EXPECT_TRUE(window.evolved);
        EXPECT_TRUE(window.hidden);
    }
    EXPECT_EQ(opened[0].id, 4);
    EXPECT_EQ(opened[1].id, 2);

    // Closing the window redraws the team from the player state.
    user().getDeckInfo(kTenHero)->setUnit(2, 4);
    // The fake window never closes by itself, so the test runs its callback. Index 2 was empty in
    // the reply; hero 4 can only appear there if the slots are read again from the deck.
    opened[0].hidden();
    ASSERT_NE(popup->getSlotCells().at(2)->getInfo(), nullptr);
    EXPECT_EQ(popup->getSlotCells().at(2)->getInfo()->getIdx(), 4);
}

TEST_F(UnitDeckPopupInfoTest, EachTabOpensItsOwnWindowWithItsListAndCallbacks) {
    auto* pet = new InfoPet();
    pet->setIdx(50);
    pet->setEvolution(1);
    user().setPets({pet});
    user().getZuvuvor(30)->setLevel(1);
    open(kTenHero);
    infoMode();

    openTab(UnitDeckPopup::TAB_SUPPORTER);
    tapListCell(5);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].id, 5);
    EXPECT_TRUE(opened[0].supporterTab);

    openTab(UnitDeckPopup::TAB_ZUVUVOR);
    tapListCell(30);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1].kind, "hero");
    EXPECT_EQ(opened[1].id, 30);
    EXPECT_FALSE(opened[1].supporterTab);
    // The popup lists creatures by rarity while the player state has its own order, so both sides
    // are sorted and only the members are compared.
    std::vector<int> creatures;
    for (const InfoUnit* creature : user().getZuvuvor()) creatures.push_back(creature->getIdx());
    std::sort(creatures.begin(), creatures.end());
    std::vector<int> browsed = opened[1].browsed;
    std::sort(browsed.begin(), browsed.end());
    EXPECT_EQ(browsed, creatures);
    // The creature window runs nothing back.
    EXPECT_FALSE(opened[1].evolved);
    EXPECT_FALSE(opened[1].hidden);

    openTab(UnitDeckPopup::TAB_PET);
    ASSERT_EQ(popup->getEquipType(), UnitDeckPopup::TAB_PET);
    // Matched by record, because listCellShowing looks at unit records only.
    CellUnit* petCell = nullptr;
    for (CellUnit* cell : popup->getListCells())
        if (cell->isVisible() && cell->getInfoPet() == pet) petCell = cell;
    ASSERT_NE(petCell, nullptr);
    popup->onClick_UnitListSelect(petCell);
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[2].kind, "pet");
    EXPECT_EQ(opened[2].id, 50);
    // The pet window is given team type 0, although the popup was opened for slot type 9.
    EXPECT_EQ(opened[2].teamType, 0);
    EXPECT_TRUE(opened[2].hidden);
    settle();
    EXPECT_TRUE(unitSlotChanges().empty());
    EXPECT_TRUE(lastSlotChange().empty());
}

// The park shows its creatures on the first tab, so no tab is opened before the touch.
TEST_F(UnitDeckPopupInfoTest, TheMonsterParkBrowsesItsCreatures) {
    answerPark({12, 0, 0, 0, 0});
    user().getZuvuvor(30)->setLevel(1);
    open(kPark);
    infoMode();
    tapListCell(30);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].teamType, kPark);
    std::vector<int> creatures;
    for (const InfoUnit* creature : user().getZuvuvor()) creatures.push_back(creature->getIdx());
    std::vector<int> browsed = opened[0].browsed;
    std::sort(creatures.begin(), creatures.end());
    std::sort(browsed.begin(), browsed.end());
    EXPECT_EQ(browsed, creatures);
    settle();
    EXPECT_TRUE(unitSlotChanges().empty());
}

// Without a window installed the touch does nothing but say so.
TEST_F(UnitDeckPopupInfoTest, AMissingWindowOnlyLogs) {
    // Drops the fakes as well; TearDown still restores the set saved in SetUp.
    DeckViewWindows::get() = DeckViewWindows{};
    open(kTenHero);
    infoMode();
    tapListCell(4);
    settle();
    EXPECT_TRUE(unitSlotChanges().empty());
    EXPECT_EQ(linesWith("no hero window"), 1);
}

}  // namespace
}  // namespace unit_deck_test
