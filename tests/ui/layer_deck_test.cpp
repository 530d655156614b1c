/*
 * Drives the team tab, LayerDeck, through showing, editing and closing, and checks what reaches
 * its DeckView, the HUD and the log. A Battle in the scene supplies the slot type, the scene's
 * field type decides whether the team may be changed, and closing the tab reports the team's
 * score. The closing cases record log lines through a sink and count them, so they clear the
 * recorded lines before an action whose report they measure afresh. Showing and hiding take time,
 * so steps or settle() separate the actions that depend on them.
 */
#include "ui/layer_deck.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "features/team_editing/deck_view_fixture.h"
#include "net/messages/packet_manager_team_list.h"
#include "platform/core/log.h"
#include "platform/runtime/director.h"
#include "scene/game_scene.h"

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

    // Field 2 allows changes and field 1 does not; both must still show deck 1 of the battle's
    // slot type.
    const struct {
        int field;
        bool editable;
    } cases[] = {{2, true}, {1, false}};
    for (const auto& c : cases) {
        // The field type is set before the tab is shown, because showing is what must bring the
        // editor's mode in line with it.
        GameScene::getInstance()->setCurrentFieldType(c.field);
        tab->showMenuLayer();
        EXPECT_EQ(tab->getDeckView()->deckChangeMode, c.editable) << c.field;
        EXPECT_EQ(tab->getDeckView()->getSlotType(), kDungeon);
        EXPECT_EQ(tab->getDeckView()->getDeck(), user().getDeckInfoByIdx(1));
        tab->hideMenuLayer();
    }

    // A change told by the editor is kept until the tab shows again.
    tab->setDeckChangeMode(true);
    // The loop ended on field 1, where changes are off, and a change reported in that mode is
    // dropped; hence the mode is switched on first.
    tab->getDeckView()->changeDeckCallback(true);
    EXPECT_TRUE(tab->getDeckChanged());
    tab->showMenuLayer();
    EXPECT_FALSE(tab->getDeckChanged());
    settle();

    // The editor's way to town, as its alert's yes runs it, opens this tab again.
    tab->hideMenuLayer();
    // Lets the hide finish, so that the visibility seen after the callback can only come from the
    // callback.
    step(0.2f);
    ASSERT_FALSE(tab->isVisible());
    // Held by value, so the call does not rest on the view's own copy while the tab reopens.
    const std::function<void()> toTown = tab->getDeckView()->getGoTownCallback();
    ASSERT_TRUE(toTown);
    toTown();
    EXPECT_TRUE(tab->isVisible());
    // The tab is visible at once, but isShowing is checked only after the opening has had its
    // time.
    step(0.25f);
    EXPECT_TRUE(tab->isShowing());
}

// The tab on the main scene's HUD, with the log lines the scene's counters write.
class LayerDeckClosingTest : public DeckViewTest {
protected:
    void SetUp() override {
        DeckViewTest::SetUp();
        battle = Battle::create();
        GameScene::getInstance()->addChild(battle);
        battle->setSlotType(kDungeon);
        tab = LayerDeck::create();
        ASSERT_NE(tab, nullptr);
        GameScene::getInstance()->addChild(tab);
        // Installed last, so the log lines of the set-up above are not recorded.
        platform::Log::setSink([this](const platform::LogLine& line) { lines.emplace_back(line.text); });
    }
    void TearDown() override {
        // The sink captures this and writes to lines, so it must be replaced before the fixture is
        // destroyed. Doing it before the base TearDown also keeps the teardown's log lines out.
        platform::Log::setSink({});
        DeckViewTest::TearDown();
    }
    // Counts matching lines, not matches: a line holding the text twice adds one.
    int linesWith(const std::string& text) const {
        int count = 0;
        for (const std::string& line : lines)
            if (line.find(text) != std::string::npos) ++count;
        return count;
    }

    // Both nodes are added to the running scene in SetUp; the fixture keeps plain pointers and
    // deletes neither.
    Battle* battle = nullptr;
    LayerDeck* tab = nullptr;
    std::vector<std::string> lines;
};

TEST_F(LayerDeckClosingTest, ClosingAppliesAChangeOrRedrawsTheScoreAndReportsTheScore) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    ASSERT_NE(hud, nullptr);
    // Read once up front, so every close in the loop must report this same score.
    const std::string score = std::to_string(user().getBattleScore(kDungeon));
    // The rows are an applied change, a close where changes are off, and a close with changes on
    // but none made. Each must draw the score exactly once, so applying a change must not add a
    // second draw.
    const struct {
        int field;
        bool changed;
        int scoreDraws;
    } cases[] = {{2, true, 1}, {1, false, 1}, {2, false, 1}};
    for (const auto& c : cases) {
        lines.clear();
        // The HUD's counter keeps running from row to row, so the check uses the difference.
        const int drawsBefore = hud->getBattleScoreDraws();
        GameScene::getInstance()->setCurrentFieldType(c.field);
        tab->showMenuLayer();
        if (c.changed) tab->getDeckView()->changeDeckCallback(true);
        tab->hideMenuLayer();
        EXPECT_EQ(hud->getBattleScoreDraws() - drawsBefore, c.scoreDraws) << c.field << c.changed;
        EXPECT_EQ(hud->getBattleScoreCountUps(), 0);
        EXPECT_FALSE(tab->getDeckChanged()) << c.field << c.changed;
        EXPECT_EQ(linesWith("pass missions of type 1027: +" + score), 1) << c.field << c.changed;
        EXPECT_EQ(linesWith("portrait condition 10025 re-tested with 0, 0"), 1) << c.field << c.changed;
        // Lets this close finish before the next row shows the tab again.
        settle();
    }

    // A hidden tab does nothing; a change outside deck-change mode is not kept.
    // The battle the applied change started again skips its first frame.
    platform::Director::getInstance()->step(1.0f / 60.0f);
    // The step before this uses up the skipped frame, so this one really advances the battle.
    // Clearing the lines afterwards leaves only what the second hide writes.
    platform::Director::getInstance()->step(0.2f);
    lines.clear();
    tab->hideMenuLayer();
    EXPECT_EQ(linesWith("pass missions of type 1027"), 0);
    tab->setDeckChangeMode(false);
    tab->onChangeDeck(true);
    EXPECT_FALSE(tab->getDeckChanged());
}

TEST_F(LayerDeckClosingTest, TheOpenTabFollowsTheDeckListTheReadsReplace) {
    GameScene::getInstance()->setCurrentFieldType(2);
    tab->showMenuLayer();
    DeckView* editor = tab->getDeckView();
    ASSERT_EQ(editor->getDeck(), user().getDeckInfoByIdx(1));
    // The player data read while the tab is up: deck 1 now holds heroes 4 and 5.
    server.route("GET", "/v0/user/hero/slot/all/list/77",
                 support::ScriptedReply{200, support::finishedBuffer([](flatbuffers::FlatBufferBuilder& fbb) {
                                            // Slot 1 comes back with units 4 and 5, which makes
                                            // unit 4 the first of the team, as getUnit(0) confirms
                                            // below.
                                            std::vector<flatbuffers::Offset<proto::proto_userHeroSlotInfo>> teams{
                                                proto::Createproto_userHeroSlotInfo(
                                                    fbb, 1, flatbuffers::Offset<flatbuffers::String>(), 4, 5)};
                                            return proto::Createproto_userHeroSlotAllDirect(fbb, &teams, nullptr,
                                                                                            nullptr);
                                        })});
    PacketManager::TeamList::readUserHeroSlotAllList({});
    settle();
    ASSERT_EQ(user().getDeckInfoByIdx(1)->getUnit(0), 4);
    // Compares pointers with a new lookup: the read replaces the deck list, so an editor still
    // holding the DeckInfo it was opened with would point at a deck no longer in use.
    EXPECT_EQ(editor->getDeck(), user().getDeckInfoByIdx(1));
    // Hero 5 is in the new team and hero 1 only in the old one, so the pair shows that the
    // equipped marks were refreshed too.
    EXPECT_TRUE(editor->isEquip(DeckView::TAB_UNIT, 5));
    EXPECT_FALSE(editor->isEquip(DeckView::TAB_UNIT, 1));
    // Closing redraws the shown team's score from the deck the player state holds now.
    tab->hideMenuLayer();
    tab->showMenuLayer();
    EXPECT_EQ(editor->getDeck(), user().getDeckInfoByIdx(1));
    tab->hideMenuLayer();
}

TEST_F(LayerDeckClosingTest, TheTeamsScoreAddsItsSupportersPetAndCreature) {
    weighBattleScores();
    givePet(9, 2);
    user().getZuvuvor(12)->setLevel(1);
    DeckInfo* deck = user().getDeckInfoByIdx(1);
    deck->setSupporter(0, 4);
    deck->setPet(9);
    deck->setZuvuvor(12);
    // The order matters: index 3 is the pet's score, which is subtracted at the end of the case.
    const std::uint32_t parts[] = {scoreOf(user().getCharacter(1)), scoreOf(user().getCharacter(2)),
                                   scoreOf(user().getCharacter(4)), scoreOf(user().getPet(9)),
                                   scoreOf(user().getZuvuvor(12))};
    std::uint32_t expected = 0;
    for (std::uint32_t part : parts) {
        // A part worth 0 could be left out of the total unnoticed, so each must be positive.
        ASSERT_GT(part, 0u);
        expected += part;
    }
    // The tab's close reports the content's team; the editor shows the saved team's score.
    GameScene::getInstance()->setCurrentFieldType(1);
    tab->showMenuLayer();
    settle();
    tab->hideMenuLayer();
    EXPECT_EQ(linesWith("pass missions of type 1027: +" + std::to_string(expected)), 1);
    view->show(kDungeon, true);
    step(1.5f);
    EXPECT_EQ(view->getParts().battleScoreLabel->getString(), std::to_string(expected));

    // Without a pet nothing is added for it.
    deck->setPet(0);
    // linesWith counts over everything recorded, so the first close's report is dropped before the
    // second is measured.
    lines.clear();
    tab->showMenuLayer();
    tab->hideMenuLayer();
    EXPECT_EQ(linesWith("pass missions of type 1027: +" + std::to_string(expected - parts[3])), 1);
}

TEST_F(LayerDeckClosingTest, TheHeroesDotFollowsTheTeamsGrowth) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    DeckInfo* deck = user().getDeckInfoByIdx(1);
    // Hero 3, owned now, holds the pieces of its first evolution and the gold for it.
    setLock(14, true);
    user().getCharacter(3)->setLevel(1);
    // Without a possible evolution the rows expecting a dot would have nothing to show, so this
    // precondition ends the case early.
    ASSERT_TRUE(user().getCharacter(3)->isUpgradeEvolutionEnable());
    // Putting hero 3 in the third slot lights the dot, and 0 empties the slot and clears it. The
    // last row repeats the first to show that the dot comes back after being cleared.
    const struct {
        int slot2;
        bool dot;
    } cases[] = {{3, true}, {0, false}, {3, true}};
    for (const auto& c : cases) {
        deck->setUnit(2, c.slot2);
        // The alarms are recomputed by this call, so it must follow setUnit for the dot to reflect
        // the new team.
        tab->setLayerUnitAlarms();
        EXPECT_EQ(hud->getBottomAlarm(1), c.dot) << c.slot2;
    }
}

}  // namespace
}  // namespace deck_test
