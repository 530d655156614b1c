// The new arena's supporter bars: one icon per supporter of the deck, the column folding to the
// active icon of the supporter whose skill comes next, and a supporter's icon starting once.
#include <gtest/gtest.h>

#include "platform/scene/clipping_node.h"
#include "scene/arena/arena_overlay_fixture.h"
#include "data/row_json.h"
#include "scene/hud/supporter_cool_time_icon.h"
#include "data/skills/skill_rows.h"

namespace arena_scene_test {
namespace {

// Plays the arena of kind 3 with supporters 103, 104 and 105 in my deck and checks the icons that
// stand for them on both sides. Setting the deck and the operation setting comes first, then the
// match is started, then the tests set the cool-downs and call the scene's handlers directly. Icon
// i belongs to supporter i of its side, and much here relies on that order. Deck and setting
// outlive a test, so TearDown puts both back after leaving the arena. Folding and the icon's pop
// take time, which is why some checks come only after stepFor.
class ArenaSupportersTest : public ArenaOverlayTest {
protected:
    void SetUp() override {
        ArenaOverlayTest::SetUp();
        resources.writePng("res/ui/supporting/supporting_arrow_1.png", 30, 20);
        GameManager::SetSettingValue(E_SETTING::CHARACTER_SUPPORTING_OPERATION_NEW_PVP_5_ARENA, 1);
        DeckInfo* deck = user().getDeckInfoByIdx(kArenaDeck);
        const int supporters[] = {103, 104, 105};
        // The three supporters take the first slots and the rest are set to 0, so nothing from an
        // earlier deck adds a fourth icon.
        for (int slot = 0; slot < DeckInfo::kSupporterSlots; ++slot) deck->setSupporter(slot, slot < 3 ? supporters[slot] : 0);
        for (int id : supporters) deck->setSupporterSkill(id, 1);
    }
    void TearDown() override {
        // The arena goes first, while its deck and setting are still as they were when it was
        // built; the base class comes last, after everything that still needs the user.
        leaveArena();
        DeckInfo* deck = user().getDeckInfoByIdx(kArenaDeck);
        for (int slot = 0; slot < DeckInfo::kSupporterSlots; ++slot) deck->setSupporter(slot, 0);
        GameManager::SetSettingValue(E_SETTING::CHARACTER_SUPPORTING_OPERATION_NEW_PVP_5_ARENA, 0);
        ArenaOverlayTest::TearDown();
    }

    // The supporter's remaining cool-down set to `rest` seconds.
    static void restFor(Character& supporter, float rest) {
        const int skill = supporter.supporterSkillSlot;
        // The stored value is the time already passed, counting up to the skill's full cool-down.
        // For 5 seconds left of 20 it is set to 15, and for a rest of 0 to the full 20, which
        // means ready.
        supporter.setSkillCoolTime(skill, supporter.getSkillCooltime(skill) - rest);
    }
};

TEST_F(ArenaSupportersTest, ThreeSupportersStandInTheBarAndTheStripAndFoldToTheNextOne) {
    ArenaScene* arena = startedMatch(3, {101}, {102});
    ASSERT_NE(arena, nullptr);
    ASSERT_NE(arena->supporterBar, nullptr);
    ASSERT_EQ(arena->mySupporters.size(), 3u);
    const platform::RefVector<SupporterCoolTimeIcon> icons = arena->supportIcons();
    ASSERT_EQ(icons.size(), 3u);
    // The first icon sits on the bar itself and the others on the strip, so folding has to treat
    // them differently.
    EXPECT_EQ(icons.at(0)->getParent(), arena->supporterBar);
    EXPECT_EQ(icons.at(1)->getParent(), arena->mySupporterStrip);
    EXPECT_EQ(icons.at(2)->getParent(), arena->mySupporterStrip);
    for (std::size_t i = 0; i < icons.size(); ++i) EXPECT_EQ(icons.at(i)->getCharacter(), arena->mySupporters[i]);
    // The second strip icon stands one step below the first.
    EXPECT_LT(icons.at(2)->getPositionY(), icons.at(1)->getPositionY());
    ASSERT_NE(arena->mySupporterArrow, nullptr);
    EXPECT_TRUE(arena->mySupporterArrow->isVisible());
    // The sign of the vertical scale tells the arrow's state: -2 while the bar is open, 2 once it
    // is folded.
    EXPECT_FLOAT_EQ(arena->mySupporterArrow->getScaleY(), -2.0f);
    EXPECT_FALSE(arena->activeSupporterIcon->isVisible());
    EXPECT_TRUE(arena->supporterBar->isVisible());

    const float rests[] = {5.0f, 2.0f, 0.0f};
    for (std::size_t i = 0; i < 3; ++i) restFor(*arena->mySupporters[i], rests[i]);
    arena->onClick_SupportArrow(arena->mySupporterArrow);
    EXPECT_FLOAT_EQ(arena->mySupporterArrow->getScaleY(), 2.0f);
    // Of the waits 5, 2 and 0 the second supporter is chosen: its 2 is less than 5, and the 0 of
    // the third is passed over.
    EXPECT_EQ(arena->activeSupporterIcon->getCharacter(), arena->mySupporters[1]);
    EXPECT_TRUE(arena->activeSupporterIcon->isVisible());
    // The bar's own icon is hidden at once. The strip's icons are checked after the slide has had
    // its 0.55 seconds.
    EXPECT_FALSE(icons.at(0)->isShown());
    stepFor(0.55f);
    EXPECT_EQ(arena->mySupporterStrip->getPosition(), arena->mySupporterCollapsedPosition);
    for (const SupporterCoolTimeIcon* icon : icons) EXPECT_FALSE(icon->isShown());

    // Touching an icon unfolds the bar again.
    arena->onClickSupporterIcon();
    EXPECT_FLOAT_EQ(arena->mySupporterArrow->getScaleY(), -2.0f);
    EXPECT_FALSE(arena->activeSupporterIcon->isVisible());
    for (const SupporterCoolTimeIcon* icon : icons) EXPECT_TRUE(icon->isShown());
}

TEST_F(ArenaSupportersTest, ASupportersIconStartsOnceWhileItRuns) {
    ArenaScene* arena = startedMatch(3, {101}, {102});
    ASSERT_NE(arena, nullptr);
    ASSERT_EQ(arena->mySupporters.size(), 3u);
    Character* third = arena->mySupporters[2];
    SupporterCoolTimeIcon* icon = arena->supportIcons().at(2);
    // Starts the icon alone, without a hit and without asking whether the skill can be used.
    arena->playSupporterSkillIcon(third);
    EXPECT_TRUE(icon->isSkillActive());
    // The pop takes 0.3 s from the frame after the start.
    stepFor(0.35f);
    EXPECT_NEAR(icon->getScale(), 0.75f, 0.001f);
    // A repeated start must be ignored while the icon is active, or the scale would leave the 0.75
    // it has settled on.
    arena->playSupporterSkillIcon(third);
    EXPECT_NEAR(icon->getScale(), 0.75f, 0.001f);
    // The supporter's own report frees the icon again.
    arena->setSupporterSkillActivate(third, false);
    EXPECT_FALSE(icon->isSkillActive());
    // My heroes' hits ask the supporters; one whose skill cannot be used starts nothing.
    Character* hero = arena->myTeam.front();
    // The callback has to be set before it is called below, so a missing one ends the test here.
    ASSERT_TRUE(hero->hitCallback);
    hero->hitCallback();
    EXPECT_FALSE(icon->isSkillActive());
}

TEST_F(ArenaSupportersTest, AHitOfMyHeroStartsTheIconOfTheSupporterWhoseSkillIsReady) {
    // The supporters' first skills, so that a ready one can be used.
    for (int id = 103; id <= 105; ++id) loadRow("character_skill", loader_test::rowJson(skill_rows::hero(id, 1), {}));
    // The new skill rows have to reach the user's heroes before the match builds fighters from
    // them, so the data is loaded again ahead of startedMatch.
    user().loadGameData();
    for (int id = 103; id <= 105; ++id) {
        InfoUnit* hero = user().getCharacter(id);
        ASSERT_NE(hero, nullptr);
        hero->setEvolution(1);
    }
    ArenaScene* arena = startedMatch(3, {101}, {102});
    ASSERT_NE(arena, nullptr);
    ASSERT_EQ(arena->mySupporters.size(), 3u);
    const float rests[] = {5.0f, 2.0f, 0.0f};
    // Just the third supporter has no time left, so it is the one a hit may start; the other two
    // have 5 and 2 seconds to go.
    for (std::size_t i = 0; i < 3; ++i) restFor(*arena->mySupporters[i], rests[i]);
    Character* third = arena->mySupporters[2];
    // Checked apart from the hit, so that a skill that cannot be used is not mistaken for a
    // callback that does nothing.
    ASSERT_TRUE(third->isSkillEnable(third->supporterSkillSlot)) << "the third supporter's skill is usable";
    const platform::RefVector<SupporterCoolTimeIcon> icons = arena->supportIcons();
    Character* hero = arena->myTeam.front();
    ASSERT_TRUE(hero->hitCallback);
    hero->hitCallback();
    EXPECT_TRUE(icons.at(2)->isSkillActive());
    EXPECT_FALSE(icons.at(0)->isSkillActive());
    EXPECT_FALSE(icons.at(1)->isSkillActive());
    stepFor(0.35f);
    EXPECT_NEAR(icons.at(2)->getScale(), 0.75f, 0.001f);
    // A second hit while it runs starts nothing new.
    const std::size_t running = icons.at(2)->getNumberOfRunningActions();
    hero->hitCallback();
    // No frame passes between the hit and these checks, so a new pop might not have touched the
    // scale yet. The unchanged number of running actions shows that none was added.
    EXPECT_EQ(icons.at(2)->getNumberOfRunningActions(), running);
    EXPECT_NEAR(icons.at(2)->getScale(), 0.75f, 0.001f);
}

TEST_F(ArenaSupportersTest, TheOpponentsSupportersWaitHiddenOnceEachAndOnlyHeroesAmongThem) {
    // My own supporters do not matter here, so the deck is set up around a single hero and the
    // supporters under test are handed over with the opponent's data.
    myDeck({101});
    ArenaScene* arena = openArena(3);
    ASSERT_NE(arena, nullptr);
    arena->setMyData();
    platform::RefVector<InfoUnit> supporters = opponentTeam({{103, 2}, {103, 2}, {104, 4}});
    // Index 2 is hero 104, as the doubled 103 takes up the first two places. Its support skill 3
    // is looked for in supporterSkillSlot at the end.
    supporters.at(2)->setSupportSkill(3);
    // Not a hero id: no fighter.
    auto* outsider = new InfoUnit();
    outsider->setIdx(170);
    supporters.pushBack(outsider);
    static_cast<platform::Ref*>(outsider)->release();
    arena->setEnemyData(777, "Rival", 0, 0, 1234, 0, 0, 0, opponentTeam({{102, 1}}), {}, {}, {}, supporters);
    // Four records go in and two fighters come out: the second 103 is a duplicate and 170 is no
    // hero, while 104 keeps its place behind 103.
    ASSERT_EQ(arena->enemySupporters.size(), 2u);
    const int ids[] = {103, 104};
    const int slots[] = {2, 4};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(ids[i]);
        Character* supporter = arena->enemySupporters[i];
        EXPECT_EQ(supporter->getInfo()->getIdx(), ids[i]);
        EXPECT_TRUE(supporter->supporter);
        EXPECT_FALSE(supporter->isVisible());
        EXPECT_EQ(supporter->getPosition(), platform::Vec2(300, 200));
        EXPECT_EQ(supporter->getDirection(), CharacterNode::DIRECTION_RIGHT);
        EXPECT_FALSE(supporter->getMyCharacter());
        // The supporter keeps the slot from its record, 2 and 4 here, and not its position in the
        // list.
        EXPECT_EQ(supporter->getEquip(), slots[i]);
        // The supporter points at the scene's own team lists, not at copies, so it sees later
        // changes. Seen from the opponent, myTeam is the arena's enemyTeam and the other way
        // round.
        EXPECT_EQ(supporter->myTeam, &arena->enemyTeam);
        EXPECT_EQ(supporter->enemyTeam, &arena->myTeam);
    }
    EXPECT_EQ(arena->enemySupporters[1]->supporterSkillSlot, 3);
}

TEST_F(ArenaSupportersTest, TheFinishStopsTheIconsAndOtherArenasHaveNoBar) {
    ArenaScene* arena = startedMatch(3, {101}, {102});
    ASSERT_NE(arena, nullptr);
    SupporterCoolTimeIcon* icon = arena->supportIcons().at(0);
    // The icon is made active by hand, so that finishBattle has something to stop.
    icon->IsActivateSkill(true);
    arena->finishBattle(1);
    EXPECT_FALSE(icon->isSkillActive());
    // Stopping also takes the ready state away, so a finished match shows no icon waiting to be
    // started.
    EXPECT_FALSE(icon->isReady());
    leaveArena();
    ArenaScene* ranked = startedMatch(0, {101}, {102});
    ASSERT_NE(ranked, nullptr);
    // The setting is still on and the deck still has its supporters, so it is the kind of arena
    // alone that leaves the bar out. Code that reads supporterBar has to allow for null.
    EXPECT_EQ(ranked->supporterBar, nullptr);
    EXPECT_TRUE(ranked->supportIcons().empty());
}

TEST_F(ArenaSupportersTest, TheActiveIconShowsTheSupporterWhoseSkillComesNext) {
    struct Case {
        float rests[3];
        std::size_t chosen;
    };
    // The smallest wait above 0 wins; a candidate at exactly 0 stays and a tie keeps the earlier one.
    const Case cases[] = {{{0.0f, 3.0f, 0.0f}, 0}, {{5.0f, 2.0f, 0.0f}, 1}, {{3.0f, 1.0f, 2.0f}, 1}, {{4.0f, 4.0f, 0.0f}, 0}};
    ArenaScene* arena = startedMatch(3, {101}, {102});
    ASSERT_NE(arena, nullptr);
    ASSERT_EQ(arena->mySupporters.size(), 3u);
    for (const Case& test : cases) {
        // Folds the three waits into one number to name the case in a failure: 5, 2 and 0 give
        // 520.
        SCOPED_TRACE(test.rests[0] * 100 + test.rests[1] * 10 + test.rests[2]);
        // One match serves all cases, since each pass overwrites all three waits. No time is
        // stepped before the choice, so the values are exactly those of the table.
        for (std::size_t i = 0; i < 3; ++i) restFor(*arena->mySupporters[i], test.rests[i]);
        arena->setActiveSupportIcon();
        EXPECT_EQ(arena->activeSupporterIcon->getCharacter(), arena->mySupporters[test.chosen]);
        EXPECT_TRUE(arena->activeSupporterIcon->isVisible());
    }
}

TEST_F(ArenaSupportersTest, TheOpponentsBarFoldsOnItsOwnAndItsSupportersReportToItsIcons) {
    myDeck({101});
    ArenaScene* arena = openArena(3);
    ASSERT_NE(arena, nullptr);
    arena->setMyData();
    arena->setEnemyData(777, "Rival", 0, 0, 1234, 0, 0, 0, opponentTeam({{102, 1}}), {}, {}, {},
                        opponentTeam({{103, 1}, {104, 2}}));
    // This test opens the arena itself, so it also builds the bars itself. That comes after both
    // sides have their data, because the icons are made for the supporters already there.
    arena->initSupportUI();
    arena->startRankArena();
    stepFor(1.05f);
    ASSERT_EQ(arena->enemySupporters.size(), 2u);
    const platform::RefVector<SupporterCoolTimeIcon> theirs = arena->enemySupportIcons();
    ASSERT_EQ(theirs.size(), 2u);
    EXPECT_EQ(theirs.at(0)->getParent(), arena->supporterBar);
    EXPECT_EQ(theirs.at(1)->getParent(), arena->enemySupporterStrip);
    for (std::size_t i = 0; i < theirs.size(); ++i) EXPECT_EQ(theirs.at(i)->getCharacter(), arena->enemySupporters[i]);
    ASSERT_NE(arena->enemySupporterArrow, nullptr);
    EXPECT_FLOAT_EQ(arena->enemySupporterArrow->getScaleY(), -2.0f);

    // Touching one of the opponent's icons folds its bar and leaves mine open.
    arena->onClickEnemySupporterIcon();
    // The two sides fold independently: the opponent's arrow turns to 2 while mine stays at -2.
    EXPECT_FLOAT_EQ(arena->enemySupporterArrow->getScaleY(), 2.0f);
    EXPECT_FLOAT_EQ(arena->mySupporterArrow->getScaleY(), -2.0f);
    EXPECT_TRUE(arena->activeEnemySupporterIcon->isVisible());
    EXPECT_FALSE(arena->activeSupporterIcon->isVisible());
    EXPECT_FALSE(theirs.at(0)->isShown());
    for (SupporterCoolTimeIcon* icon : arena->supportIcons()) EXPECT_TRUE(icon->isShown());

    Character* second = arena->enemySupporters[1];
    // The fighter passed in selects the icon: the second supporter starts icon 1, and neither its
    // neighbour nor any of mine reacts.
    arena->playEnemySupporterSkillIcon(second);
    EXPECT_TRUE(theirs.at(1)->isSkillActive());
    EXPECT_FALSE(theirs.at(0)->isSkillActive());
    for (SupporterCoolTimeIcon* icon : arena->supportIcons()) EXPECT_FALSE(icon->isSkillActive());
    arena->setEnemySupporterSkillActivate(second, false);
    EXPECT_FALSE(theirs.at(1)->isSkillActive());
}

TEST_F(ArenaSupportersTest, ACopyOfTheIconsOutlivesTheRebuildForTheNextMatch) {
    ArenaScene* arena = startedMatch(3, {101}, {102});
    ASSERT_NE(arena, nullptr);
    // A copy of the list, not a reference to the scene's. It holds its own references, so the old
    // icons stay alive when the scene replaces its list.
    const auto held = arena->supportIcons();
    ASSERT_EQ(held.size(), 3u);
    // These pointers are kept just to compare identity: the rebuild must use the same bar, strip,
    // active icon and arrow again and replace only the icons in the list.
    const platform::Node* bar = arena->supporterBar;
    const platform::Node* strip = arena->mySupporterStrip;
    const SupporterCoolTimeIconPreview* active = arena->activeSupporterIcon;
    const ZubNode::ZubSpriteButton* arrow = arena->mySupporterArrow;
    // The next opponent of an auto run rebuilds the bars in the same scene.
    arena->initSupportUI();
    EXPECT_EQ(arena->supporterBar, bar);
    EXPECT_EQ(arena->mySupporterStrip, strip);
    EXPECT_EQ(arena->activeSupporterIcon, active);
    EXPECT_EQ(arena->mySupporterArrow, arrow);
    // The match had the bar on show; after the rebuild it is hidden again.
    EXPECT_FALSE(arena->supporterBar->isVisible());
    const platform::RefVector<SupporterCoolTimeIcon> fresh = arena->supportIcons();
    ASSERT_EQ(fresh.size(), 3u);
    for (std::size_t i = 0; i < held.size(); ++i) {
        SCOPED_TRACE(i);
        // The old icons are still alive in the copy, so a new one cannot have been given the same
        // address and the comparison is sound.
        EXPECT_NE(fresh.at(i), held.at(i));
        // The rebuild has taken the old icon off its parent, yet it still knows its supporter.
        EXPECT_EQ(held.at(i)->getParent(), nullptr);
        EXPECT_EQ(held.at(i)->getCharacter(), arena->mySupporters[i]);
    }
}

TEST_F(ArenaSupportersTest, SupportersTurnedOffForTheNewArenaGiveNoBar) {
    // SetUp has turned the setting on, so it is switched off here before the match builds its
    // bars. Kind and deck stay as in the other tests, which leaves the setting as the one
    // difference.
    GameManager::SetSettingValue(E_SETTING::CHARACTER_SUPPORTING_OPERATION_NEW_PVP_5_ARENA, 0);
    ArenaScene* arena = startedMatch(3, {101}, {102});
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(arena->supporterBar, nullptr);
    EXPECT_TRUE(arena->supportIcons().empty());
    EXPECT_TRUE(arena->enemySupportIcons().empty());
}

}  // namespace
}  // namespace arena_scene_test
