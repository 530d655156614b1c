/*
 * Drives the popup show, hide and bounce animations on a small node tree and reads scale and
 * visibility back at chosen moments. The fixture hangs a panel inside a layer, so a test can tell
 * whether a call acted on the node or on its parent. Tests advance time themselves with the frame
 * steppers between starting an action and checking it.
 */
#include "toolkit/zub_action.h"

#include <gtest/gtest.h>

#include "platform/scene/node.h"
#include "support/frame_stepper.h"
#include "support/platform_test.h"

namespace {

using platform::Node;

class ZubActionTest : public support::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        layer = Node::create();
        scene()->addChild(layer);
        panel = Node::create();
        layer->addChild(panel);
    }

    Node* layer = nullptr;
    Node* panel = nullptr;
};

TEST_F(ZubActionTest, ShowMakesTheParentOrTheNodeVisibleAtFullScale) {
    layer->setVisible(false);
    panel->setVisible(false);
    panel->setScale(0.0f);
    ZubAction::ShowPopup(panel, true);
    EXPECT_TRUE(layer->isVisible());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_FLOAT_EQ(panel->getScale(), 1.0f);

    // The layer is already visible here; without the parent flag the panel's own visibility must
    // change.
    ZubAction::ShowPopup(panel, false);
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(ZubActionTest, HideGrowsShrinksThenHides) {
    panel->setScale(0.5f);
    ZubAction::HidePopup(panel, true);
    EXPECT_FLOAT_EQ(panel->getScale(), 1.0f);
    support::stepFor(0.1f);
    EXPECT_NEAR(panel->getScale(), 1.1f, 1e-4);
    EXPECT_TRUE(layer->isVisible());
    // Together with the 0.1 s above this spans the whole grow and shrink; the extra frame leaves
    // room for the hide that follows.
    support::stepFor(0.15f);
    support::stepFrames(1);
    EXPECT_FLOAT_EQ(panel->getScale(), 0.0f);
    EXPECT_FALSE(layer->isVisible());
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(ZubActionTest, HideWithoutParentFlagHidesTheNode) {
    ZubAction::HidePopup(panel, false);
    support::stepFor(0.3f);
    EXPECT_FALSE(panel->isVisible());
    EXPECT_TRUE(layer->isVisible());
}

TEST_F(ZubActionTest, BounceOvershootsUndershootsAndSettles) {
    panel->setScale(0.0f);
    ZubAction::ActionPopup(panel, ZubAction::ACT_BOUNCE);
    // The three stages last 2 x 0.015 = 0.03 s, 5 x 0.01 = 0.05 s and 7 x 0.01 = 0.07 s.
    support::stepFrames(2, 0.015f);
    EXPECT_NEAR(panel->getScale(), 1.2f, 1e-4);
    support::stepFrames(5, 0.01f);
    EXPECT_NEAR(panel->getScale(), 0.85f, 1e-4);
    support::stepFrames(7, 0.01f);
    EXPECT_NEAR(panel->getScale(), 1.0f, 1e-4);
    EXPECT_EQ(panel->getNumberOfRunningActions(), 0u);
}

TEST_F(ZubActionTest, EachCallRunsItsOwnCopyOfTheStyle) {
    Node* other = Node::create();
    scene()->addChild(other);
    panel->setScale(0.0f);
    other->setScale(0.5f);
    ZubAction::ActionPopup(panel, ZubAction::ACT_SCALE_IN);
    support::stepFor(0.05f);
    ZubAction::ActionPopup(other, ZubAction::ACT_SCALE_IN);
    support::stepFor(0.05f);
    EXPECT_NEAR(panel->getScale(), 1.0f, 1e-4);
    // Half of the 0.1 s has passed for this node: 0.5 + (1.0 - 0.5) / 2 = 0.75.
    EXPECT_NEAR(other->getScale(), 0.75f, 0.02f);
    support::stepFor(0.05f);
    EXPECT_NEAR(other->getScale(), 1.0f, 1e-4);
}

TEST_F(ZubActionTest, UnknownStyleRunsNothing) {
    ZubAction::ActionPopup(panel, static_cast<ZubAction::ACT_STYLE>(3));
    EXPECT_EQ(panel->getNumberOfRunningActions(), 0u);
}

}  // namespace
