// The result overlay's score box: the delayed count-up, its colours, the skip and the icon's place.
#include <gtest/gtest.h>

#include <string>

#include "battle/cell_pet_dungeon_point.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "support/frame_stepper.h"
#include "support/platform_test.h"
#include "toolkit/zub_label.h"

namespace {

// The label's two colours tell a number that is still climbing from one that has settled.
const platform::Color3B kCounting(172, 244, 88);
const platform::Color3B kSettled(247, 245, 235);

class CellPetDungeonPointTest : public support::PlatformTest {
protected:
    void SetUp() override {
        support::PlatformTest::SetUp();
        cell = CellPetDungeonPoint::create();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the cell
        // without checking it.
        ASSERT_NE(cell, nullptr);
        scene()->addChild(cell);
    }

    std::string shown() const { return cell->getPointLabel()->getString(); }
    platform::Color3B colour() const { return cell->getPointLabel()->getColor(); }

    CellPetDungeonPoint* cell = nullptr;
};

TEST_F(CellPetDungeonPointTest, TheCountWaitsHalfASecondThenClimbsInColourAndSettlesOnTheTarget) {
    // The arguments are the start, the target and the seconds of the climb, which begin after the
    // half-second wait.
    cell->setAniPoint(0, 1234567, 1.5f, true);
    EXPECT_EQ(shown(), "0");
    support::stepFor(0.45f);
    EXPECT_EQ(shown(), "0");
    EXPECT_FALSE(cell->isUpdateScheduled());

    support::stepFor(0.3f);
    EXPECT_TRUE(cell->isUpdateScheduled());
    EXPECT_EQ(colour(), kCounting);
    const std::string climbing = shown();
    EXPECT_NE(climbing, "0");
    EXPECT_NE(climbing, "1,234,567");
    EXPECT_NE(climbing.find(','), std::string::npos) << climbing;

    // Brings the total to 2.1 s, just past the 0.5 s wait and the 1.5 s climb.
    support::stepFor(2.1f - 0.75f);
    EXPECT_EQ(shown(), "1,234,567");
    EXPECT_EQ(colour(), kSettled);
    EXPECT_FALSE(cell->isUpdateScheduled());
    EXPECT_EQ(cell->getCurrentValue(), 1234567.0);
}

TEST_F(CellPetDungeonPointTest, ASkipOrNoDurationShowsTheTargetAtOnceAndNothingFollows) {
    struct Case {
        const char* name;
        float duration;
        bool skip;
    } cases[] = {{"a skip during the wait", 1.5f, true}, {"a duration of 0", 0.0f, false},
                 {"a negative duration", -1.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same cell serves all the cases, so each call also has to start over from a settled
        // number.
        cell->setAniPoint(0, 1234567, c.duration, true);
        support::stepFor(0.2f);
        if (c.skip) cell->setSkip();
        EXPECT_EQ(shown(), "1,234,567");
        EXPECT_EQ(colour(), kSettled);
        // Reaches 1.2 s, past the point where the half-second wait would have ended, so a delayed
        // start that was not cancelled would show here as a change of colour.
        support::stepFor(1.0f);
        EXPECT_EQ(colour(), kSettled) << "no colour change follows";
        EXPECT_FALSE(cell->isUpdateScheduled());
        EXPECT_EQ(shown(), "1,234,567");
    }
}

TEST_F(CellPetDungeonPointTest, ATargetNotAboveTheStartSettlesAtTheFirstStep) {
    const struct {
        double from;
        double to;
        const char* settled;
    } cases[] = {{0, 0, "0"}, {500, 20, "20"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settled);
        cell->setAniPoint(c.from, c.to, 1.0f, true);
        // Just past the wait and far short of the 1 s duration, so the number must jump to its
        // target at once. From 500 to 20 there is no count down.
        support::stepFor(0.55f);
        EXPECT_EQ(shown(), c.settled);
        EXPECT_EQ(colour(), kSettled);
        EXPECT_FALSE(cell->isUpdateScheduled());
    }
}

TEST_F(CellPetDungeonPointTest, WithAVisibleIconTheNumberIsOffCentreAndTheIconFollowsItsLeftEdge) {
    const float width = cell->getPlate()->getContentSize().width;
    // A fresh cell's icon is shown, empty, so its number already stands off-centre.
    ASSERT_TRUE(cell->getIcon()->isVisible());
    cell->setPoint("1234", true);
    EXPECT_EQ(shown(), "1,234");
    EXPECT_FLOAT_EQ(cell->getPointLabel()->getPositionX(), width * 0.53f);
    cell->getIcon()->setVisible(false);
    // Set again after hiding the icon, so that the number's place is worked out for the new state.
    cell->setPoint("1234", true);
    EXPECT_FLOAT_EQ(cell->getPointLabel()->getPositionX(), width * 0.5f);

    cell->getIcon()->setVisible(true);
    cell->setAniPoint(0, 90, 1.0f, false);
    support::stepFor(1.7f);
    EXPECT_EQ(shown(), "90");
    ZubNode::ZubLabel* label = cell->getPointLabel();
    EXPECT_FLOAT_EQ(label->getPositionX(), width * 0.53f);
    // The icon sits 35 left of the number's left edge. A label 40 wide centred at 106 puts it at
    // 106 - 20 - 35 = 51.
    EXPECT_FLOAT_EQ(cell->getIcon()->getPositionX(),
                    label->getPositionX() - label->getContentSize().width * 0.5f - 35.0f);
}

}  // namespace
