// The box opening: the animation each box type plays, the reveal tap by tap, the gathered grid and
// the closing, on the HUD's one instance with a stand-in box skeleton.
#include "features/gifts/box_open_popup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/characters/character_rows.h"
#include "data/e_setting.h"
#include "data/row_json.h"
#include "features/gifts/cell_box_reward.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/track_entry.h"
#include "scene/game_scene_ui.h"
#include "support/box_skeleton.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/cells/cell_fixture.h"
#include "ui/text_button.h"

namespace {

// Drives the popup by hand: step moves the time, tapScreen and tapNode touch it, and playing tells
// which animation runs. Since the popup is one shared instance, a test with several openings
// closes each one before the next, or its state would carry over.
class BoxOpenPopupTest : public cell_test::CellTest {
protected:
    void SetUp() override {
        CellTest::SetUp();
        resources.write("res/ui/effect/box.json", testing_support::kBoxSkeleton);
        resources.write("res/ui/effect/box.atlas", "");
        // This skeleton knows only "null", so asking it for a box animation finds nothing; the
        // test of box 35036 relies on that.
        resources.write("res/ui/effect/box_2.json", R"({"animations": [{"name": "null", "duration": 0.1}]})");
        resources.write("res/ui/effect/box_2.atlas", "");
        // Both ends matter to the animation test: 60005 lies inside this range and opens as 60001,
        // while 60011 lies just above it and falls back to 30001.
        GameManager::SetSettingValue(E_SETTING::LEVEL_BUNDLE_BOX1_IDX_MIN, 60001);
        GameManager::SetSettingValue(E_SETTING::LEVEL_BUNDLE_BOX1_IDX_MAX, 60010);
        popup = BoxOpenPopup::shared();
        // A fatal failure in SetUp keeps the test body from running with a null popup.
        ASSERT_NE(popup, nullptr);
    }
    // The pick travels in the grade field and the kind in boxKind; both stay 0 for a plain box,
    // whose type is given to showPopup instead.
    static StructReward gold(int count, int pick = 0, int kind = 0) {
        StructReward reward;
        reward.type = 1;
        reward.index = 1;
        reward.count = count;
        reward.grade = pick;
        reward.boxKind = kind;
        return reward;
    }
    // The list has to be filled before showPopup, which builds its cells from it. The callback
    // raises closed, so a test can tell a real closing from a refused one.
    void open(int boxType, int rewards) {
        popup->rewardList.assign(static_cast<std::size_t>(rewards), gold(10));
        popup->showPopup(boxType, [this] { ++closed; });
    }
    static void step(float seconds) { platform::Director::getInstance()->step(seconds); }
    // A tap away from the cells and the skip button.
    void tapScreen() { tap(platform::Vec2(375.0f, 20.0f)); }
    // Converts the centre of the node from its own space to world space, so the tap lands on it
    // wherever its parents are placed.
    void tapNode(const platform::Node* node) {
        const platform::Size size = node->getContentSize();
        tap(node->convertToWorldSpace(platform::Vec2(size.width / 2.0f, size.height / 2.0f)));
    }
    // Track 1 carries what the box plays, while the rest pose sits on track 999. An empty string
    // means that nothing plays on track 1.
    std::string playing() const {
        const platform::TrackEntry* entry = popup->getBoxSkeleton()->getCurrent(1);
        return entry != nullptr ? entry->getAnimationName() : std::string();
    }
    // Steps the clock until the current reward is shown, at most two seconds.
    void untilRevealed() {
        // Gives up quietly after 20 steps of 0.1 seconds, so the caller's next expectation has to
        // notice a reveal that never came.
        for (int k = 0; k < 20 && !popup->isTapReady(); ++k) step(0.1f);
    }

    // Opens a summon of one reward: its first animation and its cell's highlight, then skips and
    // closes.
    void expectSummonOpening(const StructReward& reward, const char* open, bool highlighted) {
        popup->rewardList = {reward};
        // The reward's own kind doubles as the box type here, as the summons have no separate box
        // number.
        popup->showPopup(reward.boxKind, {});
        EXPECT_EQ(playing(), open);
        const platform::SkeletonAnimation* piece = popup->getCells().at(0)->getPieceSkeleton();
        EXPECT_EQ(piece->isVisible(), highlighted);
        // The track is read only for a highlighted piece, since a hidden one need not have an
        // entry there.
        if (highlighted) EXPECT_EQ(piece->getCurrent(1)->getAnimationName(), "wait_pick");
        // Skipping gathers the cells at once, so a single tap is then enough to close and the
        // shared popup is free for the next case.
        popup->onClick_Skip();
        tapScreen();
        EXPECT_FALSE(popup->isVisible());
    }

    // Borrowed from BoxOpenPopup::shared(), so the fixture never deletes it.
    BoxOpenPopup* popup = nullptr;
    int closed = 0;
};

// Follows two rewards through the whole opening. The steps of 0.3 and 0.6 seconds bring the first
// reveal by 0.9 seconds, and the tap in between must neither speed it up nor skip it.
TEST_F(BoxOpenPopupTest, EachTapRevealsOneRewardAndTheLastGathersThenCloses) {
    open(30001, 2);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(playing(), "30001_open");
    EXPECT_FALSE(popup->getSkipButton()->isVisible());
    // Before the first reveal a tap changes nothing, and the HUD's close is refused.
    step(0.3f);
    EXPECT_TRUE(soundRequested("sound/ui/box.mp3"));
    tapScreen();
    // The popup refuses this call while its rewards are still to be shown; otherwise the HUD could
    // close it without the callback.
    popup->hidePopup();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->getNextCell(), 0);
    step(0.6f);
    ASSERT_TRUE(popup->isTapReady());
    CellBoxReward* first = popup->getCells().at(0);
    EXPECT_TRUE(first->isVisible());
    // 375 is the middle of a screen 750 wide: a single revealed reward stands in the centre,
    // before the grid gives it another place.
    EXPECT_FLOAT_EQ(first->getPositionX(), 375.0f);
    EXPECT_NEAR(first->getPositionY(), 1021.48f, 0.01f);

    tapScreen();
    EXPECT_FALSE(first->isVisible());
    // From the second reward on the box plays its tap animation and no longer the opening one.
    EXPECT_EQ(playing(), "30001_tap");
    untilRevealed();
    // With two rewards, 2 means that both have been revealed, so the next tap gathers them instead
    // of revealing another.
    EXPECT_EQ(popup->getNextCell(), 2);
    tapScreen();
    EXPECT_FALSE(popup->isCloseAllowed());
    // The tap after 0.5 seconds still falls into the gathering second and is ignored; 0.6 more
    // make 1.1 seconds, and closing is allowed.
    step(0.5f);
    tapScreen();
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(closed, 0);
    step(0.6f);
    EXPECT_TRUE(popup->isCloseAllowed());
    EXPECT_TRUE(popup->getHintLabel()->isVisible());
    // In the grid the first of two rewards moves from the centre to the left column at 255, in a
    // single row at 0.8 of the screen's height.
    EXPECT_FLOAT_EQ(first->getPositionX(), 255.0f);
    EXPECT_NEAR(first->getPositionY(), 1067.2f, 0.01f);
    tapScreen();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(popup->getHintLabel()->isVisible());
    EXPECT_EQ(popup->getBoxItemIdx(), 0);
    // Both skeletons are put back at rest on their own track, apart from what they play.
    for (const platform::SkeletonAnimation* skeleton : {popup->getBoxSkeleton(), popup->getEffectSkeleton()}) {
        const platform::TrackEntry* rest = skeleton->getCurrent(999);
        ASSERT_NE(rest, nullptr);
        EXPECT_EQ(rest->getAnimationName(), "null");
        EXPECT_FALSE(rest->getLoop());
        EXPECT_FALSE(skeleton->isVisible());
    }
    // A reveal on the rest track leaves the closed popup idle.
    step(0.2f);
    EXPECT_EQ(popup->getNextCell(), 0);
    EXPECT_FALSE(popup->isTapReady());
}

// Rows lie 296 apart, and the top one rises with their number: at 0.8 of the height for one row,
// 0.85 for two and 0.9 from three on. On a height of 1334 that gives 1067.2, 1133.9 and 1200.6.
TEST_F(BoxOpenPopupTest, TheGridFillsRowsOfThreeOrTwoTopDown) {
    const platform::Size screen(750.0f, 1334.0f);
    // Three in a row stand at 149, 375 and 601, two at 255 and 495, and one alone at 375. Seven
    // rewards make rows of 3, 3 and 1, so the last stands at 375 and 1200.6 - 2 * 296 = 608.6.
    // Four make 2 and 2 rather than 3 and 1.
    const struct {
        int n;
        int k;
        float x;
        float y;
    } cases[] = {{1, 0, 375, 1067.2f},  {4, 0, 255, 1133.9f},   {4, 1, 495, 1133.9f}, {4, 2, 255, 837.9f},
                 {4, 3, 495, 837.9f},  {5, 4, 495, 837.9f},    {7, 0, 149, 1200.6f}, {7, 2, 601, 1200.6f},
                 {7, 4, 375, 904.6f},  {7, 6, 375, 608.6f},    {11, 10, 495, 312.6f}, {12, 11, 601, 312.6f},
                 {14, 13, 495, 16.6f}};
    for (const auto& c : cases) {
        const platform::Vec2 at = BoxOpenPopup::gridPosition(c.k, c.n, screen);
        EXPECT_NEAR(at.x, c.x, 0.01f) << c.n << " " << c.k;
        EXPECT_NEAR(at.y, c.y, 0.01f) << c.n << " " << c.k;
    }
}

TEST_F(BoxOpenPopupTest, BoxTypesPickTheirAnimationsAndSkeletons) {
    const struct {
        int boxType;
        const char* open;
    } cases[] = {{60005, "60001_open"}, {60011, "30001_open"}, {30015, "30015_open"}, {35037, "30001_open"}};
    for (const auto& c : cases) {
        open(c.boxType, 1);
        EXPECT_EQ(playing(), c.open) << c.boxType;
        // "box.json" is no part of "box_2.json", so this search does tell the two skeleton files
        // apart.
        EXPECT_NE(popup->getBoxSkeleton()->getSkeletonData()->getJsonFile().find("box.json"), std::string::npos);
        popup->onClick_Skip();
        tapScreen();
    }
    // Only 35036 switches to the second skeleton; its neighbour 35037 in the cases above stays
    // with the first.
    open(35036, 1);
    EXPECT_NE(popup->getBoxSkeleton()->getSkeletonData()->getJsonFile().find("box_2.json"), std::string::npos);
    // box_2 lacks the type's animations and the fallback: nothing plays, and only time goes by.
    EXPECT_EQ(playing(), "");
    EXPECT_FALSE(popup->getSkipButton()->isVisible());
}

TEST_F(BoxOpenPopupTest, AHeroPickupOpensByItsFirstRewardsPickAndPlaysNoEffect) {
    // The first reward's pick of 2 chooses the third form of the opening; the second reward's 0
    // has no say in it.
    popup->rewardList = {gold(1, 2, 11111), gold(1, 0, 11111)};
    popup->showPopup(11111, {});
    EXPECT_EQ(playing(), "30005_pick_3_open");
    EXPECT_TRUE(popup->getSkipButton()->isVisible());
    // A box shows its effect within 0.55 seconds, as the second half of this test does, so 0.6 is
    // long enough to see that none comes here.
    step(0.6f);
    EXPECT_FALSE(popup->getEffectSkeleton()->isVisible());
    // The highest pick shows its highlight on its cell.
    EXPECT_TRUE(popup->getCells().at(0)->getPieceSkeleton()->isVisible());
    EXPECT_FALSE(popup->getCells().at(1)->getPieceSkeleton()->isVisible());

    // A box's "appear" shows the effect: the jackpot for a marked reward.
    StructReward marked = gold(1);
    // This flag is what turns the effect into the jackpot; the reward is otherwise plain gold.
    marked.isNew = true;
    popup->onClick_Skip();
    tapScreen();
    popup->rewardList = {marked};
    popup->showPopup(30001, {});
    for (int frame = 0; frame < 11; ++frame) step(0.05f);
    ASSERT_TRUE(popup->getEffectSkeleton()->isVisible());
    EXPECT_EQ(popup->getEffectSkeleton()->getCurrent(1)->getAnimationName(), "jackpot");
}

// Form and highlight follow separate rules: grade 5 is highlighted like grade 4, yet opens in the
// first form like grade 3.
TEST_F(BoxOpenPopupTest, ADataChipSummonOpensInItsThirdFormOnlyAtGradeFourAndHighlightsFromFourUp) {
    const struct {
        int chip;
        int grade;
        const char* open;
        bool highlighted;
    } cases[] = {{801, 3, "32040_pick_1_open", false}, {802, 4, "32040_pick_3_open", true}, {803, 5, "32040_pick_1_open", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chip);
        // The reward below is given no grade, so the popup has to look it up in this row by its
        // index. Each case uses an index of its own.
        loadRow("equipment_data_chip", ZubUtils::format(R"({"idx": %d, "type_main": 2, "grade": %d, "passive_type": 104,
            "p_pvp1": 1, "effect_icon": 9, "passive_value": 0.05, "resource_idx": "chip_3", "option_change_prob": 0.25})",
                                                        c.chip, c.grade));
        StructReward chip;
        chip.type = reward_kind::kDataChip;
        chip.index = c.chip;
        chip.count = 1;
        chip.boxKind = box_reward::kDataChip;
        expectSummonOpening(chip, c.open, c.highlighted);
    }
}

// Here the form rises with the rarity, always two below it: 3 opens the first form, 4 the second
// and 5 the third.
TEST_F(BoxOpenPopupTest, AZuvuvorSummonOpensInTheFormOfItsRarityAndHighlightsFromFourUp) {
    const struct {
        int id;
        int rarity;
        const char* open;
        bool highlighted;
    } cases[] = {{901, 3, "32036_pick_1_open", false}, {902, 4, "32036_pick_2_open", true}, {903, 5, "32036_pick_3_open", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        loadRow("zuvuvor", loader_test::rowJson(character_rows::zuvuvor(c.id, c.rarity), {}));
        // The type stays the 1 that gold sets, so it is the box kind that makes the index count as
        // a creature's.
        StructReward creature = gold(1, 0, box_reward::kZuvuvor);
        creature.index = c.id;
        expectSummonOpening(creature, c.open, c.highlighted);
    }
}

TEST_F(BoxOpenPopupTest, SkipGathersEveryCellAndAClosingTapWithinTheSecondLeavesTheNextOpeningAlone) {
    popup->rewardList = {gold(1, 0, 11112), gold(2, 0, 11112), gold(3, 0, 11112)};
    popup->showPopup(11112, [this] { ++closed; });
    step(0.9f);
    tapNode(popup->getSkipButton());
    EXPECT_FALSE(popup->getBoxSkeleton()->isVisible());
    EXPECT_FALSE(popup->getSkipButton()->isVisible());
    for (CellBoxReward* cell : popup->getCells()) EXPECT_TRUE(cell->isVisible());
    // After a skip the popup closes 0.2 seconds later, whereas a gathering reached by taps holds
    // the close back for a second.
    step(0.2f);
    tapScreen();
    EXPECT_FALSE(popup->isVisible());
    EXPECT_EQ(closed, 1);

    // This box shows its reward only after the skipped opening's gathering second has passed.
    open(30002, 1);
    // The cells of the skipped opening, three of them, must not linger beside the new one.
    EXPECT_EQ(popup->getCells().size(), 1u);
    // Together with the 0.2 before the close, 1.2 seconds have passed since the skip. A gathering
    // timer left running would have fired by now and shown the hint on the new opening.
    step(1.0f);
    EXPECT_FALSE(popup->isTapReady());
    EXPECT_FALSE(popup->getHintLabel()->isVisible());
    EXPECT_FALSE(popup->isCloseAllowed());
    tapScreen();
    EXPECT_TRUE(popup->isVisible());
}

// Without a reward there is no cell to reveal or gather, so the popup must stay hidden even for a
// box type it knows.
TEST_F(BoxOpenPopupTest, AnEmptyListOpensNothing) {
    popup->rewardList.clear();
    popup->showPopup(30001, [this] { ++closed; });
    EXPECT_FALSE(popup->isVisible());
}

}  // namespace
