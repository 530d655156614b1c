#include <vector>

#include "features/heroes/unit_popup_fixture.h"
#include "features/team_editing/deck_view_windows.h"

namespace {

// The team editors' information touches reach the hero window through the entry this layer
// installs: a hero or a creature opens in the window, which keeps the list and runs the editor's
// callbacks.
TEST_F(UnitPopupTest, TheTeamEditorsHeroEntryOpensThisWindowOnAHeroOrACreature) {
    const DeckViewWindows& windows = DeckViewWindows::get();
    ASSERT_TRUE(windows.showHeroWindow);
    ASSERT_TRUE(windows.showPetWindow);
    InfoUnit* first = addHero(101);
    InfoUnit* second = addHero(102);
    InfoMonster* creature = addCreature(3001);

    int hidden = 0;
    windows.showHeroWindow(second, 9, true, {first, second}, {}, [&] { ++hidden; });
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(window->getCurrentHero(), second);
    EXPECT_TRUE(window->getIsSupporterView());
    EXPECT_EQ(window->getBrowseList().size(), 2u);
    window->hidePopup();
    EXPECT_EQ(hidden, 1);

    // The creature window: three tabs, the hero-only ones hidden, nothing run back on close.
    windows.showHeroWindow(creature, 14, false, {creature}, {}, {});
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(window->getCurrentHero(), creature);
    EXPECT_FALSE(window->getIsSupporterView());
    EXPECT_FALSE(window->tabButtons[2]->isVisible());
    window->hidePopup();
    EXPECT_EQ(hidden, 1);
}

}  // namespace
