/*
 * Drives the hero and creature window through its real buttons and reads back which unit, tab or
 * sub-tab it shows. The arrow tests share one browse list and one lineup; each case opens the
 * window on a chosen unit, taps an arrow and compares the id now shown. Further tests cover the
 * small form with its caption, the rule that picks the starting tab, the layout and locks of the
 * tabs, and sounds. Order matters: a callback set before the first show is lost, and several
 * results depend on whether the window was hidden or still open when it was shown again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/heroes/hero_popups.h"
#include "features/team_editing/deck_view_windows.h"
#include "state/deck_info_10_arena.h"
#include "unit_popup_fixture.h"

namespace {

// Browse list 5, 7, 9, 11, 13 with 9 not released; team 1 has 11 in slot 0 and 5 in slot 1.
class UnitPopupArrowTest : public UnitPopupTest {
protected:
    // The lineup puts 11 before 5, against browse order, and skips 7, so a walk that ignored the
    // lineup gives other answers: right from 7 would reach 11 instead of 13. Hero 9 is the one
    // entry that tells the walks that drop unreleased heroes from those that keep them.
    void SetUp() override {
        UnitPopupTest::SetUp();
        for (int id : {5, 7, 9, 11, 13}) addHero(id, id != 9);
        UserInfo& user = UserInfo::getInstance();
        user.setContentDeckIdx(1, 0);
        user.getDeckInfo(1)->setUnit(0, 11);
        user.getDeckInfo(1)->setUnit(1, 5);
    }

    // Gives null for an id that was never added. The callers pass the result straight on, so ask
    // only for the five ids of SetUp.
    InfoUnit* heroOf(int id) const {
        for (InfoUnit* hero : heroes) {
            if (hero->getIdx() == id) return hero;
        }
        return nullptr;
    }
    // Opens the window on one hero, presses one arrow and gives the id shown afterwards. The
    // callback is set again on every call and adds to the same counter, so the count covers all
    // presses of a test.
    int shownAfter(int teamType, int from, bool right) {
        window->showPopup(heroOf(from), teamType, false, heroes);
        // Building the frame on the first show empties the callback; openers set theirs after.
        window->setArrowBtnCallback([this] { ++arrowCalls; });
        tap(right ? window->rightArrowButton : window->leftArrowButton);
        return window->getCurrentHero()->getIdx();
    }

    // GoogleTest builds a new fixture object for each test, so this starts at zero without a reset
    // in SetUp.
    int arrowCalls = 0;
};

// The lineup's 11 and 5 lead, then 7 and 13 follow in browse order, and 9 drops out. Right from 7
// gives 13, left from 7 gives 5, left from 11 wraps to 13 and right from 13 wraps to 11. For team
// 12 the step from 7 lands on 9, released or not.
TEST_F(UnitPopupArrowTest, TheArrowsWalkTheLineupFirstThenTheRestOfTheReleasedHeroes) {
    struct Case {
        int teamType;
        int from;
        bool right;
        int shown;
    };
    // The order of team 1 is 11, 5, 7, 13; team 12 steps through the list as given.
    for (const Case& c : {Case{1, 7, true, 13}, Case{1, 7, false, 5}, Case{1, 11, false, 13}, Case{1, 13, true, 11},
                          Case{12, 7, true, 9}}) {
        SCOPED_TRACE(std::to_string(c.teamType) + " from " + std::to_string(c.from) + (c.right ? " right" : " left"));
        EXPECT_EQ(shownAfter(c.teamType, c.from, c.right), c.shown);
    }
    // Five cases with one tap each: one call per press, and none from showing the window.
    EXPECT_EQ(arrowCalls, 5);
}

// The ten-hero arena counts all ten of its slots; a supporter steps through the lineup's supporters
// first, and the tribe tower, which keeps none, leaves the released heroes in browse order.
TEST_F(UnitPopupArrowTest, TheTenHeroArenaAndTheSupportersOrderTheirOwnLineupFirst) {
    UserInfo& user = UserInfo::getInstance();
    DeckInfo* arena = user.getDeckInfo10Arena();
    // The arena deck hangs on the UserInfo singleton, so the test empties it before placing its
    // own heroes and once more at the end. Id 0 marks an empty slot.
    const auto emptyArena = [arena] {
        for (int slot = 0; slot < DeckInfo10Arena::kArenaUnitSlots; ++slot) arena->setUnit(slot, 0);
    };
    emptyArena();
    // The higher slot is filled first to show that slot number decides, not the order of the
    // calls: slot 2 puts 7 ahead of 13 in slot 7. The heroes left over, 5 and 11, follow in browse
    // order, so right from 13 gives 5 and right from 11 wraps to 7.
    arena->setUnit(7, 13);
    arena->setUnit(2, 7);
    // Supporter slot 0 holds 13 and slot 3 holds 11, so they lead in that order and the gap
    // between them is skipped. Then come 5 and 7, and left from 13 wraps to 7.
    user.getDeckInfo(1)->setSupporter(3, 11);
    user.getDeckInfo(1)->setSupporter(0, 13);
    struct Case {
        int teamType;
        bool supporter;
        int from;
        bool right;
        int shown;
    };
    // Team 9: 7, 13, 5, 11. Supporters of team 1: 13, 11, 5, 7. Team 30: 5, 7, 11, 13.
    for (const Case& c : {Case{9, false, 13, true, 5}, Case{9, false, 11, true, 7}, Case{9, false, 7, false, 11},
                          Case{1, true, 11, true, 5}, Case{1, true, 13, false, 7}, Case{1, true, 7, true, 13},
                          Case{30, true, 7, true, 11}, Case{30, true, 13, true, 5}}) {
        SCOPED_TRACE(std::to_string(c.teamType) + (c.supporter ? " supporter" : "") + " from " +
                     std::to_string(c.from) + (c.right ? " right" : " left"));
        // The supporter flag goes in with each show, so one open window can switch between the
        // unit order and the supporter order from case to case.
        window->showPopup(heroOf(c.from), c.teamType, c.supporter, heroes);
        tap(c.right ? window->rightArrowButton : window->leftArrowButton);
        EXPECT_EQ(window->getCurrentHero()->getIdx(), c.shown);
    }
    emptyArena();
}

// Creatures 3001, 3002 (not released), 3003: the monster park leads with its placed creatures and
// drops the unreleased; any other lineup leads with its own creature and keeps them all.
TEST_F(UnitPopupArrowTest, CreaturesLeadWithTheParksOrTheLineupsOwn) {
    InfoMonster* first = addCreature(3001);
    addCreature(3002)->setRelease(0);
    addCreature(3003);
    // Copies the pointers as InfoUnit*, the element type showPopup takes; the creatures themselves
    // are not copied.
    const std::vector<InfoUnit*> creatureList(creatures.begin(), creatures.end());
    UserInfo& user = UserInfo::getInstance();
    // The park and the lineup both name 3003, the last of the browse list, so its move to the
    // front is visible. The park's walk has two entries, 3003 and 3001, which is why left and
    // right from 3003 both give 3001. The lineup's walk keeps 3002, so right from 3001 reaches it.
    user.setMonParkSlot(2, 3003);
    user.getDeckInfo(1)->setZuvuvor(3003);
    struct Case {
        int teamType;
        int from;
        bool right;
        int shown;
    };
    // Team 14: 3003, 3001. Team 1: 3003, 3001, 3002.
    for (const Case& c : {Case{14, 3001, true, 3003}, Case{14, 3003, true, 3001}, Case{14, 3003, false, 3001},
                          Case{1, 3001, true, 3002}, Case{1, 3002, true, 3003}, Case{1, 3003, false, 3002}}) {
        SCOPED_TRACE(std::to_string(c.teamType) + " from " + std::to_string(c.from) + (c.right ? " right" : " left"));
        // Starts at a real creature, so the window never receives null even if no id matches.
        InfoUnit* from = first;
        for (InfoUnit* creature : creatureList) {
            if (creature->getIdx() == c.from) from = creature;
        }
        window->showPopup(from, c.teamType, false, creatureList);
        tap(c.right ? window->rightArrowButton : window->leftArrowButton);
        EXPECT_EQ(window->getCurrentHero()->getIdx(), c.shown);
    }
    user.setMonParkSlot(2, 0);
}

// In a list of one, a step either way wraps back to the same hero. The callback must still run, so
// openers cannot take a call as proof that the hero changed.
TEST_F(UnitPopupArrowTest, TheArrowCallbackRunsOnEveryPressAlsoWhenTheHeroStays) {
    const std::vector<InfoUnit*> alone{heroOf(7)};
    window->showPopup(heroOf(7), 1, false, alone);
    window->setArrowBtnCallback([this] { ++arrowCalls; });
    tap(window->rightArrowButton);
    tap(window->leftArrowButton);
    EXPECT_EQ(window->getCurrentHero()->getIdx(), 7);
    EXPECT_EQ(arrowCalls, 2);
}

// The small form starts at the first of its list, 5; left wraps to the last, 11, and right comes
// back to 5. The window is hidden before the small form opens, yet the skill tab chosen earlier
// survives, whereas a full show of a hidden window picks the tab anew.
TEST_F(UnitPopupArrowTest, TheMiniFormWalksItsListRoundWithoutChangingTheTab) {
    window->showPopup(heroOf(7), 1, false, heroes);
    tap(window->tabButtons[UnitPopup::TAB_SKILL]);
    window->hidePopup();
    window->showMiniPopup(std::vector<InfoUnit*>{heroOf(5), heroOf(7), heroOf(11)}, false);
    EXPECT_TRUE(window->getMiniPopup());
    EXPECT_EQ(window->getCurrentHero()->getIdx(), 5);
    tap(window->leftArrowButton);
    EXPECT_EQ(window->getCurrentHero()->getIdx(), 11);
    tap(window->rightArrowButton);
    EXPECT_EQ(window->getCurrentHero()->getIdx(), 5);
    EXPECT_EQ(window->getCurrentTab(), UnitPopup::TAB_SKILL);
    EXPECT_FALSE(window->tabButtons[UnitPopup::TAB_GROW]->isVisible());
}

// An empty list is refused before anything is touched. A window not yet shown stays hidden without
// a hero; an open one keeps its full form and hero 7.
TEST_F(UnitPopupArrowTest, AMiniFormWithNobodyToShowLeavesTheWindowAsItWas) {
    window->showMiniPopup(std::vector<InfoUnit*>{}, false);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(window->getCurrentHero(), nullptr);
    window->showPopup(heroOf(7), 1, false, heroes);
    window->showMiniPopup(std::vector<InfoUnit*>{}, true);
    EXPECT_FALSE(window->getMiniPopup());
    EXPECT_EQ(window->getCurrentHero()->getIdx(), 7);
}

// The team editor opens a guild member's hero in the small form with the read's text as caption;
// the next opening of the window hides the caption again.
TEST_F(UnitPopupArrowTest, TheSmallFormOpenedForAMembersHeroShowsItsCaptionUntilTheNextOpening) {
    const DeckViewWindows& windows = DeckViewWindows::get();
    // The entry is a callable that has to be set before use; the assertion ends the test here
    // instead of calling an unset one.
    ASSERT_TRUE(windows.showMiniHeroWindow);
    windows.showMiniHeroWindow(heroOf(7), true, "the owner's note");
    EXPECT_TRUE(window->getMiniPopup());
    EXPECT_TRUE(window->getIsForCvC());
    EXPECT_EQ(window->getCurrentHero()->getIdx(), 7);
    // The pointer is kept across all later openings: the label is hidden and shown again, so its
    // visibility is what tells whether a caption is on.
    ZubNode::ZubLabel* caption = window->getCaptionLabel();
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->isVisible());
    EXPECT_EQ(caption->getString(), "the owner's note");
    window->hidePopup();
    window->showMiniPopup(heroOf(5), false);
    EXPECT_FALSE(caption->isVisible());
    // Brings the caption back so that the full form, like the small form above, has something to
    // hide.
    windows.showMiniHeroWindow(heroOf(7), true, "again");
    window->hidePopup();
    window->showPopup(heroOf(7), 1, false, heroes);
    EXPECT_FALSE(caption->isVisible());
}

// The supporter flag chooses the tab only when the window goes from hidden to shown: skill for a
// supporter, grow otherwise. Calling showPopup on an open window leaves the tab alone, so
// hidePopup has to come between to get the grow tab.
TEST_F(UnitPopupArrowTest, AFullShowOfTheHiddenWindowOpensASupporterOnTheSkillTab) {
    window->showPopup(heroOf(7), 1, true, heroes);
    EXPECT_EQ(window->getCurrentTab(), UnitPopup::TAB_SKILL);
    EXPECT_TRUE(window->getIsSupporterView());
    // Still shown: the tab stays whatever the flag says.
    window->showPopup(heroOf(7), 1, false, heroes);
    EXPECT_EQ(window->getCurrentTab(), UnitPopup::TAB_SKILL);
    window->hidePopup();
    window->showPopup(heroOf(7), 1, false, heroes);
    EXPECT_EQ(window->getCurrentTab(), UnitPopup::TAB_GROW);
}

// The test body opens nothing, so whatever is found here was built in advance. Popups are found
// through getPopup, the overlays as direct children of the HUD.
TEST_F(UnitPopupTest, TheHudBuildsTheWindowItsPopupsAndOverlaysHidden) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    EXPECT_FALSE(window->isVisible());
    for (const char* name : {UnitSelectPopup::kName, UnitEvolutionPopup::kName}) {
        ASSERT_NE(hud->getPopup(name), nullptr) << name;
        EXPECT_FALSE(hud->getPopup(name)->isVisible()) << name;
    }
    for (const char* name : {UpgradeEffect::kName, SummonUnitEffect::kName}) {
        platform::Node* overlay = hud->getChildByName(name);
        ASSERT_NE(overlay, nullptr) << name;
        EXPECT_EQ(overlay->getLocalZOrder(), 300) << name;
    }
}

// Tab bar and grow sub-tabs by kind.
TEST_F(UnitPopupTest, ACreatureShowsThreeWideTabsAndTwoSubTabs) {
    InfoMonster* creature = addCreature(3001);
    window->showPopup(creature, 1, false, {creature});
    struct Tab {
        int tab;
        bool shown;
        float x;
    };
    // Tabs 2 and 3 are hidden and tab 4 takes the third place. Centres lie about 235.33 apart and
    // buttons are 233 wide, which leaves a gap of about 2.33. The zeros of the hidden tabs are
    // placeholders that are never compared.
    for (const Tab& t : {Tab{0, true, 127.67f}, Tab{1, true, 363.00f}, Tab{2, false, 0}, Tab{3, false, 0},
                         Tab{4, true, 598.34f}}) {
        SCOPED_TRACE(t.tab);
        ZubNode::ZubButtonItem* button = window->tabButtons[t.tab];
        EXPECT_EQ(button->isVisible(), t.shown);
        if (!t.shown) continue;
        EXPECT_FLOAT_EQ(button->getContentSize().width, 233.0f);
        EXPECT_NEAR(button->getPositionX(), t.x, 0.01f);
    }
    // The two sub-tabs sit edge to edge: 245 plus the width of 234 is 479.
    ZubNode::ZubButtonItem* level = window->growSubTabButtons[UnitPopup::GROW_LEVEL];
    ZubNode::ZubButtonItem* evolution = window->growSubTabButtons[UnitPopup::GROW_EVOLUTION];
    EXPECT_FLOAT_EQ(level->getContentSize().width, 234.0f);
    EXPECT_FLOAT_EQ(level->getPositionX(), 245.0f);
    EXPECT_FLOAT_EQ(evolution->getContentSize().width, 234.0f);
    EXPECT_FLOAT_EQ(evolution->getPositionX(), 479.0f);
    EXPECT_TRUE(imageOf(evolution).ends_with("res/ui/unit/unit_popup_tap_3_off.png")) << imageOf(evolution);
    EXPECT_FALSE(window->growSubTabButtons[UnitPopup::GROW_REINFORCE]->isVisible());
    EXPECT_FALSE(window->growSubTabButtons[UnitPopup::GROW_COSTUME_STAT]->isVisible());
    // No lock row is added here. A hero would be refused the evolution sub-tab in that state; a
    // creature has no covers and may open it.
    for (int sub : {UnitPopup::GROW_EVOLUTION, UnitPopup::GROW_REINFORCE}) {
        EXPECT_FALSE(window->growSubTabButtons[sub]->getChildByName("blind")->isVisible()) << sub;
    }
    // A creature is never refused; the chosen sub-tab shows its "on" picture.
    tap(evolution);
    EXPECT_EQ(window->getGrowSubTab(), UnitPopup::GROW_EVOLUTION);
    EXPECT_TRUE(imageOf(evolution).ends_with("res/ui/unit/unit_popup_tap_3_on.png")) << imageOf(evolution);
}

TEST_F(UnitPopupTest, AHeroShowsFourTabsAndItsSubTabsBehindTheirLocks) {
    // Row 14 governs evolution and is open at 0; row 15 governs reinforcement and asks for 99,
    // which hero 5 does not reach. The refused tap names that level in its toast and leaves the
    // level sub-tab on show, then the open sub-tab switches.
    lockRow(14, 0);
    lockRow(15, 99);
    InfoUnit* hero = addHero(5);
    window->showPopup(hero, 1, false, {hero});
    constexpr float kX[] = {98, 274, 450, 626};
    for (int tab = 0; tab < 4; ++tab) {
        SCOPED_TRACE(tab);
        EXPECT_TRUE(window->tabButtons[tab]->isVisible());
        EXPECT_FLOAT_EQ(window->tabButtons[tab]->getContentSize().width, 176.0f);
        EXPECT_FLOAT_EQ(window->tabButtons[tab]->getPositionX(), kX[tab]);
    }
    EXPECT_FALSE(window->tabButtons[UnitPopup::TAB_SEAL]->isVisible());
    EXPECT_FLOAT_EQ(window->growSubTabButtons[UnitPopup::GROW_LEVEL]->getPositionX(), 128.0f);
    EXPECT_FLOAT_EQ(window->growSubTabButtons[UnitPopup::GROW_EVOLUTION]->getPositionX(), 284.0f);

    ZubNode::ZubButtonItem* reinforce = window->growSubTabButtons[UnitPopup::GROW_REINFORCE];
    EXPECT_TRUE(reinforce->getChildByName("blind")->isVisible());
    EXPECT_FALSE(window->growSubTabButtons[UnitPopup::GROW_EVOLUTION]->getChildByName("blind")->isVisible());
    tap(reinforce);
    EXPECT_EQ(shownToast(), "Level 99");
    EXPECT_EQ(window->getGrowSubTab(), UnitPopup::GROW_LEVEL);
    tap(window->growSubTabButtons[UnitPopup::GROW_EVOLUTION]);
    EXPECT_EQ(window->getGrowSubTab(), UnitPopup::GROW_EVOLUTION);
}

// Without a record the sub-tab counts as closed, not as open: the tap changes nothing, and the
// toast text is empty as there is no message to show.
TEST_F(UnitPopupTest, ASubTabWithoutALockRecordKeepsTheShownSubTabAndNamesNoLock) {
    InfoUnit* hero = addHero(5);
    window->showPopup(hero, 1, false, {hero});
    tap(window->growSubTabButtons[UnitPopup::GROW_EVOLUTION]);
    EXPECT_EQ(window->getGrowSubTab(), UnitPopup::GROW_LEVEL);
    EXPECT_EQ(shownToast(), "");
}

TEST_F(UnitPopupTest, TheCloseButtonSoundsItsTapAndHidesTheWindow) {
    InfoUnit* hero = addHero(5);
    window->showPopup(hero, 1, false, {hero});
    // The tap runs inside the lambda so that the sound is looked for around this press alone.
    EXPECT_TRUE(soundsButton([&] { tap(window->closeButton); }));
    EXPECT_FALSE(window->isVisible());
}

TEST_F(UnitPopupTest, TheTopPanelsEffectsAndTheGuideHandPlayTheirSoundEvents) {
    InfoUnit* hero = addHero(5);
    window->showPopup(hero, 1, false, {hero});
    // The effects are started by hand on track 1, without a loop, so no level-up or reply is
    // needed. Stepping 0.75 seconds inside the lambda carries each animation past its sound event
    // while plays is watching.
    for (const auto& [name, effect] : {std::pair{"battle power", window->battlePowerEffect},
                                       std::pair{"battle up", window->battleUpEffect},
                                       std::pair{"guide hand", window->levelUpGuideHand}}) {
        SCOPED_TRACE(name);
        ASSERT_NE(effect, nullptr);
        EXPECT_TRUE(plays(kChime, [&] {
            effect->setVisible(true);
            effect->setAnimation(1, "animation", false);
            step(0.75f);
        }));
    }
}

}  // namespace
