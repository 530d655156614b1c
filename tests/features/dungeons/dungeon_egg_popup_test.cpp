// The egg dungeon popup the HUD keeps, opened as the entrance opens it: the read's record, counts
// and season time, the pet egg list, and the sweep button of each state.
#include <gtest/gtest.h>

#include "battle/battle.h"
#include "data/characters/character_tables.h"
#include "data/game_manager.h"
#include "features/dungeons/dungeon_pet_popup_fixture.h"
#include "platform/skeleton/skeleton_animation.h"
#include "data/guide/guide_tables.h"
#include "state/contents_timer.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"

namespace {

using namespace dungeon_pet_test;

class DungeonEggPopupTest : public DungeonPetPopupTest {};

// The case runs through one opening: what the read writes into the user's timers and counts, then
// what the popup draws from them, then how the season label changes as frames pass.
TEST_F(DungeonEggPopupTest, TheReadShowsTheEggRecordTheSeasonAndSelectsTheFirstEgg) {
    // The read replaces just the first of these three values. The 10 becomes 86400, while the
    // total time 5000 and the use count 4 must still stand afterwards.
    user().setTimer(5, 10, 5000, 4);
    answerStandardRead();
    DungeonEggPopup* popup = open(egg());
    ASSERT_NE(popup, nullptr);
    const ContentsTimer* season = user().getTimer(5);
    ASSERT_NE(season, nullptr);
    EXPECT_EQ(season->getCoolTime(), 86400);
    EXPECT_EQ(season->getTotalTime(), 5000);
    EXPECT_EQ(season->getUseCount(), 4);
    EXPECT_EQ(popup->getBestRecord(), 12345);
    EXPECT_EQ(popup->getSweepAmount(), 7);
    EXPECT_EQ(popup->getBestLabel()->getString(), "12,345");
    ASSERT_NE(popup->getBestEffect(), nullptr);
    EXPECT_TRUE(popup->getBestEffect()->isVisible());
    // 86400 seconds are exactly one day, so hours and minutes both read 0.
    EXPECT_EQ(popup->getSeasonLabel()->getString(), "ends 1d 0h 0m");
    ASSERT_EQ(popup->getEggCells().size(), 2u);
    CellPetEggList* first = popup->getEggCells().at(0);
    EXPECT_EQ(popup->getSelectedCell(), first);
    ASSERT_NE(first->getPet(), nullptr);
    EXPECT_EQ(first->getPet()->getIdx(), kFirstPet);
    ASSERT_NE(Battle::getInstance(), nullptr);
    // Selecting an egg also writes its pet into the battle, so the battle must already name the
    // first pet before anything is tapped.
    EXPECT_EQ(Battle::getInstance()->getPetDungeonIndex(), kFirstPet);
    EXPECT_TRUE(popup->isUpdateScheduled());
    // One read fills the counts of both dungeons, although only the egg dungeon was opened.
    EXPECT_EQ(user().eggDungeon.freeUsed, 2);
    EXPECT_EQ(user().carrotDungeon.freeUsed, 1);

    // The season break wins over the season's time, at the next whole second.
    user().setTimer(6, 30, UserInfo::kKeepTimerValue, UserInfo::kKeepTimerValue);
    // Half a second is short of a whole one, so the label keeps its old text although timer 6
    // already runs. The next step brings the sum to 1.1 s, and the label is drawn again.
    step(0.5f);
    EXPECT_EQ(popup->getSeasonLabel()->getString(), "ends 1d 0h 0m");
    step(0.6f);
    EXPECT_EQ(popup->getSeasonLabel()->getString(), "common_940");
}

TEST_F(DungeonEggPopupTest, TheChosenEggSurvivesAReopeningAndMovesTheBattlesPetAndTheRecordIcon) {
    answerStandardRead();
    DungeonEggPopup* popup = open(egg());
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->getEggCells().size(), 2u);
    CellPetEggList* second = popup->getEggCells().at(1);
    tapNode(second->getBaseButton());
    EXPECT_EQ(popup->getSelectedCell(), second);
    ASSERT_NE(Battle::getInstance(), nullptr);
    EXPECT_EQ(Battle::getInstance()->getPetDungeonIndex(), kSecondPet);
    EXPECT_FLOAT_EQ(popup->getTutorialArrow()->getPositionX(), second->getPositionX());
    // The name scales are read after 0.3 s of frames: the chosen egg's name stands at full size
    // and the other's at 0.8.
    step(0.3f);
    EXPECT_FLOAT_EQ(second->getNameLabel()->getScale(), 1.0f);
    EXPECT_FLOAT_EQ(popup->getEggCells().at(0)->getNameLabel()->getScale(), 0.8f);
    popup->hidePopup(false);
    EXPECT_FALSE(popup->isUpdateScheduled());
    // A read without the egg's entry keeps the record and the sweep's amount of the last one.
    answerRead({{2, 0, 0, 900, 9}}, 86400);
    // The entry answered carries kind 2, while the egg's is kind 1. Were entries taken by
    // position, the popup would show 900 and 9 here instead of 12,345 and 7.
    open(egg());
    EXPECT_EQ(popup->getSelectedCell(), second);
    EXPECT_EQ(popup->getBestRecord(), 12345);
    EXPECT_EQ(popup->getSweepAmount(), 7);
    EXPECT_EQ(popup->getBestLabel()->getString(), "12,345");
}

// Each row sets the lock, the tickets and the read before opening, because the button's state is
// checked as the opening leaves it. All rows go through the popup one after another, so a row also
// shows that nothing of the row before stays behind.
TEST_F(DungeonEggPopupTest, TheSweepButtonFollowsTheLockTheRecordTheFreeUsesTheTicketAndTheGems) {
    const struct {
        // Printed with each failed check, to tell which row broke.
        const char* state;
        bool lockOpen;
        int best;
        int freeUsed;
        int paidMade;
        int tickets;
        bool lockedShown;
        bool enabled;
        bool icon;
        GameButton::Type type;
        // With 2 of 3 free uses gone, the caption counts what is left: 3 - 2 = 1, hence "1 3". An
        // empty caption means that the row does not check the text.
        std::string caption;
    } cases[] = {
        {"lock 24 closed", false, 12345, 2, 0, 0, true, false, true, GameButton::TYPE_TEXT, ""},
        {"best record 0", true, 0, 2, 0, 0, false, false, false, GameButton::TYPE_TEXT, ""},
        {"free 2 of 3", true, 12345, 2, 0, 0, false, true, false, GameButton::TYPE_TEXT, "common_2694 1 3"},
        {"free 3 with a ticket", true, 12345, 3, 0, 1, false, true, false, GameButton::TYPE_TEXT, "common_1936"},
        {"free 4, no ticket", true, 12345, 4, 2, 0, false, true, true, GameButton::TYPE_PRICE, "common_2693"},
    };
    for (const auto& c : cases) {
        lockSweep(24, c.lockOpen);
        user().setItem(1104, static_cast<std::uint32_t>(c.tickets));
        // The entry's order is kind, free uses, paid uses, best record and sweep amount. Only the
        // middle three change between rows.
        answerRead({{1, c.freeUsed, c.paidMade, c.best, 7}}, 86400);
        DungeonEggPopup* popup = open(egg());
        ASSERT_NE(popup, nullptr);
        GameButton* sweep = popup->getSweepButton();
        const std::string before = caption(sweep);
        EXPECT_EQ(popup->getLockedSweepButton()->isVisible(), c.lockedShown) << c.state;
        EXPECT_EQ(sweep->isEnabled(), c.enabled) << c.state;
        EXPECT_EQ(iconShown(sweep), c.icon) << c.state;
        EXPECT_EQ(sweep->getButtonType(), c.type) << c.state;
        EXPECT_EQ(sweep->getButtonColor(), GameButton::COLOR_PURPLE) << c.state;
        EXPECT_EQ(caption(sweep), c.caption.empty() ? before : c.caption) << c.state;
        // Only the price form has a second label to check, the one with the cost; the other rows
        // skip this.
        if (c.type == GameButton::TYPE_PRICE) {
            EXPECT_EQ(sweep->label2->getString(), "100") << c.state;
            EXPECT_FLOAT_EQ(sweep->label->getTTFConfig().fontSize, 26.0f) << c.state;
        }
        // Hidden so that the next row opens the popup anew with its own read.
        popup->hidePopup(false);
    }
}

TEST_F(DungeonEggPopupTest, TheLockedSweepButtonToastsTheLocksMessage) {
    lockSweep(24, false);
    answerStandardRead();
    DungeonEggPopup* popup = open(egg());
    ASSERT_NE(popup, nullptr);
    tapNode(popup->getLockedSweepButton());
    // The expected text is built from the same lock entry 24, so the case holds whatever wording
    // the tables have. The missing confirmation shows that the tap went no further than the toast.
    EXPECT_EQ(toastText(), GameManager::GetContentLockMsg(GameManager::getInstance().guide().GetInfoContentLock(24)));
    EXPECT_EQ(confirmation(), nullptr);
}

TEST_F(DungeonEggPopupTest, AnEmptyPetTableListsNoEggAndOffersNeitherSweepNorEntry) {
    // Emptied before the opening, since the egg cells come from this list. The standard read still
    // gives a record, so the missing egg alone turns off both buttons.
    GameManager::getInstance().characters().petList.clear();
    answerStandardRead();
    DungeonEggPopup* popup = open(egg());
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->getEggCells().empty());
    EXPECT_EQ(popup->getSelectedCell(), nullptr);
    EXPECT_FALSE(popup->getSweepButton()->isEnabled());
    EXPECT_FALSE(popup->getJoinButton()->isEnabled());
    EXPECT_EQ(popup->getSweepMode(), DungeonPetPopup::SweepMode::Off);
}

}  // namespace
