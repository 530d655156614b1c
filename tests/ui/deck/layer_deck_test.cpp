/*
 * Checks the team tab against a running battle: which team it shows, when it may be edited, and
 * how long it remembers a change. The battle and its slot type are set up before the tab is
 * created.
 */
#include "ui/deck/layer_deck.h"

#include <gtest/gtest.h>

#include "battle/battle.h"
#include "scene/game_scene.h"
#include "ui/deck/deck_view_fixture.h"

namespace deck_test {
namespace {

using LayerDeckTest = DeckViewTest;

TEST_F(LayerDeckTest, TheTeamTabEditsTheRunningContentsTeamOnlyInTown) {
    Battle* battle = Battle::create();
    GameScene::getInstance()->addChild(battle);
    battle->setSlotType(kDungeon);
    LayerDeck* tab = LayerDeck::create();
    ASSERT_NE(tab, nullptr);
    GameScene::getInstance()->addChild(tab);
    ASSERT_NE(tab->getDeckView(), nullptr);

    // Field type 2 makes the team editable and 1 does not; the slot type and deck stay the same.
    const struct {
        int field;
        bool editable;
    } cases[] = {{2, true}, {1, false}};
    for (const auto& c : cases) {
        GameScene::getInstance()->setCurrentFieldType(c.field);
        tab->showMenuLayer();
        EXPECT_EQ(tab->getDeckView()->deckChangeMode, c.editable) << c.field;
        EXPECT_EQ(tab->getDeckView()->getSlotType(), kDungeon);
        EXPECT_EQ(tab->getDeckView()->getDeck(), user().getDeckInfoByIdx(1));
        tab->hideMenuLayer();
    }

    // A change told by the editor is kept until the tab shows again.
    tab->setDeckChangeMode(true);
    tab->getDeckView()->changeDeckCallback(true);
    EXPECT_TRUE(tab->getDeckChanged());
    tab->showMenuLayer();
    EXPECT_FALSE(tab->getDeckChanged());
    settle();
}

}  // namespace
}  // namespace deck_test
