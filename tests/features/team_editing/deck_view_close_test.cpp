/*
 * Checks that closing the deck view prunes the player's lists of new summons and hides the
 * selection panel.
 */
#include <gtest/gtest.h>

#include <vector>

#include "features/team_editing/deck_view_fixture.h"

namespace deck_test {
namespace {

using DeckCloseTest = DeckViewTest;

TEST_F(DeckCloseTest, ClosingKeepsOnlyTheStillSummonableNewOnes) {
    user().getCharacter(3)->setLevel(1);
    user().getCharacter(3)->setEvolution(1);
    // Hero 5 is made the summonable one, with level 0, evolution 0 and 10 pieces.
    InfoUnit* summonable = user().getCharacter(5);
    summonable->setLevel(0);
    summonable->setEvolution(0);
    summonable->setPiece(10, false);
    ASSERT_TRUE(summonable->isSummon());
    ASSERT_FALSE(user().getCharacter(3)->isSummon());
    ASSERT_NE(user().getZuvuvor(12), nullptr);
    user().getZuvuvor(12)->setLevel(1);
    ASSERT_FALSE(user().getZuvuvor(12)->isSummon());
    // 99 has no record: it stays for the screen that adds it.
    user().setNewSummonCharacterList({3, 5, 99});
    user().setNewSummonZuvuvorList({12, 98});
    view->show(kDungeon, true);
    settle();
    view->close();
    // 3 and 12 can no longer be summoned and drop out, while 5 and 99 keep their order.
    EXPECT_EQ(user().getNewSummonCharacterList(), (std::vector<int>{5, 99}));
    EXPECT_EQ(user().getNewSummonZuvuvorList(), (std::vector<int>{98}));
    EXPECT_FALSE(view->getParts().selectPanel->isVisible());
}

}  // namespace
}  // namespace deck_test
