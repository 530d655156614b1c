// The result pages of the later event dungeons: their reward rows, the self-closing pages and the
// tribe tower's next-floor offer.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/game_effect.h"
#include "battle_join_field.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_tribe_tower.h"
#include "data/game_manager.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "support/node_texts.h"
#include "toolkit/language.h"
#include "ui/cell_item.h"
#include "ui/game_button.h"

namespace {

using support::showsText;

// Makes a reward of type 3; grade, rarity and unique id keep the defaults of StructReward.
StructReward reward(int index, int count) {
    StructReward made;
    made.type = 3;
    made.index = index;
    made.count = count;
    return made;
}

class LaterPagesTest : public BattleJoinTest {
protected:
    // The texts are in the table before a page is shown, so that the tests can compare against
    // known words.
    void SetUp() override {
        BattleJoinTest::SetUp();
        Language::SetTextTable(0, {{"common_2823", "Wave %d cleared"},
                                   {"common_2849", "Next floor"},
                                   {"common_3232", "Try again"},
                                   {"common_2115", "Rewards"}});
        overlay = GameSceneUI::getInstance()->getGameEffect();
        ASSERT_NE(overlay, nullptr);
    }
    void TearDown() override {
        // The overlay belongs to the HUD, and a test may end with its page still up, as the
        // pending self-close test does.
        if (overlay->isVisible()) overlay->onClick_Close();
        UserInfo& user = UserInfo::getInstance();
        // UserInfo and GameManager are singletons, so the chosen tribe, day, floor, counts and
        // floor records would otherwise reach the next test.
        user.setSelectedTribeTower(0);
        user.setTribeTowerDay(0);
        user.setTribeTowerFloor(0);
        user.clearTribeTowerEnterCount();
        GameManager::getInstance().dungeons().tribeTowerList.clear();
        Language::SetTextTable(0, {});
        BattleJoinTest::TearDown();
    }

    // Half the width of the reward title label, the x around which the reward cells are centred.
    float middle() const { return overlay->getRewardTitleLabel()->getContentSize().width / 2.0f; }
    // Lists the indices of the visible cells in rising order, so a comparison also catches a gap
    // in the row.
    std::vector<int> shownCells() const {
        std::vector<int> shown;
        for (int i = 0; i < GameEffect::kRewardCells; ++i) {
            if (overlay->getRewardCell(i)->isVisible()) shown.push_back(i);
        }
        return shown;
    }

    // Adds a floor record and points the user at it. Tribe 2, day 1 and the floor are the same on
    // both sides, so that the page finds the record for the user's position. The list adopts the
    // record, so it is not released here.
    void tribeFloor(int floor, int stageType) {
        auto* record = new InfoTribeTower();
        record->setEnterTribe(2);
        record->setEnterDay(1);
        record->setFloorIdx(floor);
        record->setStageType(stageType);
        GameManager::getInstance().dungeons().tribeTowerList.adopt(record);
        UserInfo& user = UserInfo::getInstance();
        user.setSelectedTribeTower(2);
        user.setTribeTowerDay(1);
        user.setTribeTowerFloor(floor);
    }

    GameEffect* overlay = nullptr;
};

// One counted reward sits in the centre and two stand 140 apart, at -70 and +70. In the last case
// the reward with count 0 is not counted, so one cell shows, and it holds the first reward, 401,
// rather than 402.
TEST_F(LaterPagesTest, TheMirrorPageRowsOnlyTheRewardsThatCount) {
    struct Case {
        std::vector<StructReward> rewards;
        std::vector<float> offsets;
    };
    const Case cases[] = {
        {{reward(401, 1)}, {0.0f}},
        {{reward(401, 1), reward(402, 2)}, {-70.0f, 70.0f}},
        // The count decides how many cells show; the first cells are shown, whatever they hold.
        {{reward(401, 0), reward(402, 5)}, {0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rewards.size());
        overlay->showMirrorMapPopup(GameEffect::MIRROR_MAP_CLEAR, c.rewards, nullptr);
        ASSERT_EQ(shownCells().size(), c.offsets.size());
        for (std::size_t i = 0; i < c.offsets.size(); ++i) {
            EXPECT_FLOAT_EQ(overlay->getRewardCell(static_cast<int>(i))->getPositionX(), middle() + c.offsets[i]);
            EXPECT_FLOAT_EQ(overlay->getRewardCell(static_cast<int>(i))->getPositionY(), -70.0f);
        }
        // This holds in the last case too, where 401 is the reward with count 0.
        EXPECT_EQ(dynamic_cast<CellItem*>(overlay->getRewardCell(0))->getRewardIndex(), 401);
        EXPECT_EQ(overlay->getRewardTitleLabel()->getString(), "Rewards");
        EXPECT_TRUE(overlay->getRewardList().empty());
        // A page shown while another is up would wait in the queue, so each case closes its own.
        overlay->onClick_Close();
    }
}

// At 2 s the page is still up, at 3.1 s it has closed and run its callback, and 5 s later the
// count is still 1, so the timer does not fire again.
TEST_F(LaterPagesTest, TheSelfClosingPagesCloseOnceAfterThreeSeconds) {
    for (int type : {GameEffect::MIRROR_MAP_CLEAR_AUTO, GameEffect::ZUVUVOR_CLEAR_AUTO}) {
        SCOPED_TRACE(type);
        int ran = 0;
        // The mirror page goes through its own show call, the other through showPopup(); the
        // self-close must work for both.
        if (type == GameEffect::MIRROR_MAP_CLEAR_AUTO) {
            overlay->showMirrorMapPopup(type, {reward(401, 1)}, [&] { ++ran; });
        } else {
            overlay->showPopup(type, {reward(401, 1)}, [&] { ++ran; });
        }
        // The button bar stays hidden for the whole wait, since the page goes away by itself.
        EXPECT_FALSE(overlay->getButtonBar()->isVisible());
        step(2.0f);
        // A tap on the dim background while it waits does nothing.
        overlay->onClick_Bg();
        EXPECT_EQ(ran, 0);
        EXPECT_TRUE(overlay->isVisible());
        EXPECT_FALSE(overlay->getButtonBar()->isVisible());
        step(1.1f);
        EXPECT_EQ(ran, 1);
        EXPECT_FALSE(overlay->isVisible());
        step(5.0f);
        EXPECT_EQ(ran, 1);
    }
}

// The second page is checked 4 s after the first was shown, well past its 3 s. A timer that
// survived hidePopup() would close the new page or run the old callback, and the two expectations
// rule out both.
TEST_F(LaterPagesTest, ANewMirrorPageStopsThePendingSelfClose) {
    int first = 0;
    overlay->showMirrorMapPopup(GameEffect::MIRROR_MAP_CLEAR_AUTO, {}, [&] { ++first; });
    step(2.0f);
    overlay->hidePopup();
    overlay->showMirrorMapPopup(GameEffect::MIRROR_MAP_CLEAR, {}, nullptr);
    step(2.0f);
    EXPECT_EQ(first, 0);
    EXPECT_TRUE(overlay->isVisible());
}

// Cells stand one step apart with the row centred on the title: for four cells the first is at
// -1.5 steps and the last at +1.5, so the gaps to both sides are equal.
TEST_F(LaterPagesTest, TheWidePagesCentreUpToSixCellsOnTheCellStep) {
    const std::vector<StructReward> four = {reward(401, 1), reward(402, 1), reward(403, 1), reward(404, 1)};
    for (int type : {GameEffect::ZUVUVOR_CLEAR, GameEffect::INDIANA_CLEAR, GameEffect::TRIBE_TOWER_CLEAR}) {
        SCOPED_TRACE(type);
        overlay->showPopup(type, four, nullptr);
        platform::Node* first = overlay->getRewardCell(0);
        // One step is the cell's width as drawn, its scale included, plus a gap of 10. It is read
        // after the page is shown, so it reflects the scale in use there.
        const float s = first->getContentSize().width * first->getScaleX() + 10.0f;
        const float offsets[] = {-1.5f, -0.5f, 0.5f, 1.5f};
        ASSERT_EQ(shownCells(), (std::vector<int>{0, 1, 2, 3}));
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(overlay->getRewardCell(i)->getPositionX(), middle() + offsets[i] * s) << i;
            EXPECT_FLOAT_EQ(overlay->getRewardCell(i)->getPositionY(), -70.0f) << i;
        }
        EXPECT_TRUE(overlay->getRewardList().empty());
        EXPECT_TRUE(overlay->getButtonBar()->isVisible());
        overlay->onClick_Close();
    }

    // Rewards past the sixth are not shown, nor are their cells filled.
    std::vector<StructReward> eight;
    for (int i = 0; i < 8; ++i) eight.push_back(reward(401 + i, 1));
    overlay->showPopup(GameEffect::INDIANA_CLEAR, eight, nullptr);
    EXPECT_EQ(shownCells().size(), 6u);
    // Cell 6 is the seventh. The earlier pages filled four cells, so a count of 0 here means that
    // this page did not write to it either.
    EXPECT_EQ(dynamic_cast<CellItem*>(overlay->getRewardCell(6))->getRewardCount(), 0);
}

// The reward must reach the cell whole. A page that passed on just type, index and count would
// show the right piece but lose its grade, rarity and unique id.
TEST_F(LaterPagesTest, AnEquipmentRewardShowsThePieceEarnedWithItsGradeAndRarity) {
    StructReward piece;
    piece.type = 5;
    piece.index = 1101;
    piece.count = 1;
    piece.grade = 4;
    piece.rareLevel = 2;
    piece.uniqueId = 7001;
    for (int type : {GameEffect::MIRROR_MAP_CLEAR, GameEffect::ZUVUVOR_CLEAR, GameEffect::INDIANA_CLEAR,
                     GameEffect::TRIBE_TOWER_CLEAR}) {
        SCOPED_TRACE(type);
        if (type == GameEffect::MIRROR_MAP_CLEAR) {
            // The piece is second in the list, so it belongs in cell 1, and the plain reward
            // beside it must keep its own count of 3.
            overlay->showMirrorMapPopup(type, {reward(401, 3), piece}, nullptr);
        } else {
            overlay->showPopup(type, {reward(401, 3), piece}, nullptr);
        }
        const StructReward& shown = dynamic_cast<CellItem*>(overlay->getRewardCell(1))->getReward();
        EXPECT_EQ(shown.type, 5);
        EXPECT_EQ(shown.index, 1101);
        EXPECT_EQ(shown.count, 1);
        EXPECT_EQ(shown.grade, 4);
        EXPECT_EQ(shown.rareLevel, 2);
        EXPECT_EQ(shown.uniqueId, 7001u);
        EXPECT_EQ(dynamic_cast<CellItem*>(overlay->getRewardCell(0))->getRewardCount(), 3);
        overlay->onClick_Close();
    }
}

// With 3 free entries, 1 used leaves (2/3) on a text button. Once all 3 are used the button shows
// a price: with 2 paid entries at 100 gems it is 100 * 3 = 300. A setting of -100 with none paid
// would give -100 and is shown as 0.
TEST_F(LaterPagesTest, TheTribeTowerPagesOfferTheNextFloorFreeOrForGems) {
    setting(E_SETTING::SEED_DAILY_ENTRANCE, 3.0f);
    setting(E_SETTING::TRIBE_TOWER, 20.0f);
    // Floor 5 lies below the top floor of 20, so there is a next floor to offer.
    tribeFloor(5, 1);
    UserInfo& user = UserInfo::getInstance();
    struct Case {
        int freeUsed;
        int paid;
        float ruby;
        bool priced;
        std::string amount;
    };
    // A negative price in the settings table shows as no gems rather than a wrapped number.
    for (const Case& c : {Case{1, 0, 100.0f, false, "(2/3)"}, Case{3, 2, 100.0f, true, "300"},
                          Case{3, 0, -100.0f, true, "0"}}) {
        SCOPED_TRACE(c.amount);
        // Price and counts are set before the page is shown, as the button is filled at that
        // moment. The counts are kept per tribe, and 2 is the one tribeFloor() selects.
        setting(E_SETTING::SEED_DAILY_ENTRANCE_RUBY, c.ruby);
        user.setTribeTowerFreeCount(2, c.freeUsed);
        user.setTribeTowerPaidCount(2, c.paid);
        overlay->showPopup(GameEffect::TRIBE_TOWER_CLEAR, nullptr);
        auto* next = dynamic_cast<GameButton*>(overlay->getNextFloorButton());
        ASSERT_NE(next, nullptr);
        EXPECT_TRUE(next->isVisible());
        EXPECT_EQ(next->getButtonType(), c.priced ? GameButton::TYPE_PRICE : GameButton::TYPE_TEXT_AMOUNT);
        EXPECT_TRUE(showsText(next, "Next floor"));
        EXPECT_TRUE(showsText(next, c.amount));
        overlay->onClick_Close();
    }
}

// Floor 20 equals the TRIBE_TOWER setting, so a clear leaves nowhere to go and the button is
// hidden. A failure on the same floor can be repeated, so the button returns with another text.
TEST_F(LaterPagesTest, TheTopFloorIsOfferedAgainOnlyAfterAFailure) {
    setting(E_SETTING::SEED_DAILY_ENTRANCE, 3.0f);
    setting(E_SETTING::TRIBE_TOWER, 20.0f);
    tribeFloor(20, 1);
    overlay->showPopup(GameEffect::TRIBE_TOWER_CLEAR, nullptr);
    EXPECT_FALSE(overlay->getNextFloorButton()->isVisible());
    // Without the second button, the close button moves to the middle of the bar.
    EXPECT_FLOAT_EQ(overlay->getCloseButton()->getPositionX(), overlay->getButtonBar()->getContentSize().width / 2.0f);
    overlay->onClick_Close();

    overlay->showPopup(GameEffect::TRIBE_TOWER_FAIL, nullptr);
    EXPECT_TRUE(overlay->getNextFloorButton()->isVisible());
    EXPECT_TRUE(showsText(overlay->getNextFloorButton(), "Try again"));
    overlay->onClick_Close();

    // A floor of stage type 6 offers nothing, cleared or not; nor does a run without a floor record.
    GameManager::getInstance().dungeons().tribeTowerList.clear();
    tribeFloor(4, 6);
    overlay->showPopup(GameEffect::TRIBE_TOWER_FAIL, nullptr);
    EXPECT_FALSE(overlay->getNextFloorButton()->isVisible());
    overlay->onClick_Close();
    // The user still points at tribe 2, day 1 and floor 4, but no record matches any more; the
    // page must still open, with the close button alone.
    GameManager::getInstance().dungeons().tribeTowerList.clear();
    overlay->showPopup(GameEffect::TRIBE_TOWER_FAIL, nullptr);
    EXPECT_FALSE(overlay->getNextFloorButton()->isVisible());
    EXPECT_FLOAT_EQ(overlay->getCloseButton()->getPositionX(), overlay->getButtonBar()->getContentSize().width / 2.0f);
}

// The wave number fills the %d of the title text, and the points stand alone in the subtitle. A
// failed run shows neither title nor medal.
TEST_F(LaterPagesTest, TheHalloweenClearShowsTheWaveAndItsPointsBesideTheMedal) {
    overlay->showHalloweenDungeonPopup(GameEffect::HALLOWEEN_CLEAR, 3, 450, nullptr);
    EXPECT_EQ(overlay->getTitleLabel()->getString(), "Wave 3 cleared");
    EXPECT_EQ(overlay->getSubTitleLabel()->getString(), "450");
    platform::Sprite* medal = overlay->getIconSprite();
    EXPECT_TRUE(medal->isVisible());
    // The medal is placed from the left edge of the points text, so it moves further left as the
    // number gets longer.
    EXPECT_FLOAT_EQ(medal->getPositionX(), overlay->getSubTitleLabel()->getBoundingBox().getMinX() - 60.0f);
    EXPECT_FLOAT_EQ(medal->getPositionY(), overlay->getSubTitleLabel()->getPositionY());
    EXPECT_TRUE(overlay->getRewardTitleLabel()->isVisible());
    overlay->onClick_Close();

    overlay->showHalloweenDungeonPopup(GameEffect::HALLOWEEN_FAIL, 0, 0, nullptr);
    EXPECT_FALSE(overlay->getTitleLabel()->isVisible());
    EXPECT_FALSE(overlay->getIconSprite()->isVisible());
}

}  // namespace
