#include <gtest/gtest.h>

#include <string>

#include "platform/runtime/director.h"
#include "support/language_texts.h"
#include "unit_popup_fixture.h"

namespace {

ZubNode::ZubButtonItem* subTab(UnitPopup* window, int sub) { return window->growSubTabButtons[sub]; }
platform::Node* coverOf(UnitPopup* window, int sub) { return subTab(window, sub)->getChildByName("blind"); }

// A locked sub-tab whose lock record is missing is refused like a closed one, and its toast,
// carrying the missing record's empty message, replaces the one on show.
TEST_F(UnitPopupTest, ASubTabWithoutItsLockRecordIsRefusedWithAnEmptyToast) {
    lockRow(15, 99);
    InfoUnit* hero = addHero(5);
    window->showPopup(hero, 1, false, {hero});
    tap(subTab(window, UnitPopup::GROW_REINFORCE));
    ASSERT_EQ(shownToast(), "Level 99");

    tap(subTab(window, UnitPopup::GROW_EVOLUTION));
    EXPECT_TRUE(PopupManager::getInstance()->isToastPopup());
    EXPECT_EQ(shownToast(), "");
    EXPECT_EQ(window->getGrowSubTab(), UnitPopup::GROW_LEVEL);
    EXPECT_FALSE(window->growSubPages[UnitPopup::GROW_EVOLUTION]->isVisible());
    EXPECT_TRUE(subTab(window, UnitPopup::GROW_EVOLUTION)->isEnabled());
}

struct MissingLock {
    int present;  // the lock whose record is in the table, open
    int presentSub;
    int missingSub;
    const char* missingText;
};

class UnitPopupMissingLockTest : public UnitPopupTest, public testing::WithParamInterface<MissingLock> {
protected:
    void TearDown() override {
        platform::Director::getInstance()->setDisplayStats(false);
        UnitPopupTest::TearDown();
    }
};

// The redraw leaves the cover of a sub-tab whose lock record is missing as it was, and names the
// missing record only while the frame statistics are shown.
TEST_P(UnitPopupMissingLockTest, TheRedrawLeavesTheCoverAndNamesTheRecordOnlyWithTheFrameStatistics) {
    const MissingLock& c = GetParam();
    Language::TextTable texts = testing_support::currentTexts();
    texts["common_2003"] = "No reinforce lock";
    texts["common_2004"] = "No evolution lock";
    Language::SetTextTable(0, texts);
    lockRow(c.present, 0);
    InfoUnit* hero = addHero(5);
    window->showPopup(hero, 1, false, {hero});
    EXPECT_FALSE(coverOf(window, c.presentSub)->isVisible());
    for (bool covered : {true, false}) {
        SCOPED_TRACE(covered);
        coverOf(window, c.missingSub)->setVisible(covered);
        coverOf(window, c.presentSub)->setVisible(true);
        window->redrawGrowTab();
        EXPECT_EQ(coverOf(window, c.missingSub)->isVisible(), covered);
        EXPECT_FALSE(coverOf(window, c.presentSub)->isVisible());
        EXPECT_FALSE(PopupManager::getInstance()->isToastPopup());
    }
    platform::Director::getInstance()->setDisplayStats(true);
    window->redrawGrowTab();
    EXPECT_EQ(shownToast(), c.missingText);
}

INSTANTIATE_TEST_SUITE_P(EachLock, UnitPopupMissingLockTest,
                         testing::Values(MissingLock{14, UnitPopup::GROW_EVOLUTION, UnitPopup::GROW_REINFORCE,
                                                     "No reinforce lock"},
                                         MissingLock{15, UnitPopup::GROW_REINFORCE, UnitPopup::GROW_EVOLUTION,
                                                     "No evolution lock"}));

}  // namespace
