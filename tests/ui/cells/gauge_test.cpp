/*
 * Checks two gauge parts by building them on generated image files and reading their child nodes
 * back. The first test drives an animated effect through director time and compares positions,
 * scales and opacity at chosen moments. The second needs no time at all: it changes the badge's
 * number, state and bonus directly and looks at which children exist and are visible.
 */
#include <gtest/gtest.h>

#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "support/platform_test.h"
#include "support/resource_dir.h"
#include "toolkit/zub_label.h"
#include "ui/cells/cell_sheet.h"
#include "ui/cells/gauge_effect.h"
#include "ui/cells/gauge_num_node.h"

namespace {

using platform::Size;
using platform::Vec2;

class GaugeTest : public support::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        cell_test::addCellSheet(resources);
        resources.write("fonts/NotoSansCJKkr-Medium.otf", "font");
        // These three images are 50 high, and the ribbon height expected in the badge test (59) is
        // worked out from that 50, so the two must change together.
        resources.writePng("res/ui/mainquest/mainquest_stage_1.png", 40, 50);
        resources.writePng("res/ui/mainquest/todo_stageclear_1.png", 40, 50);
        resources.writePng("res/ui/mainquest/mainquest_stageclear_1.png", 40, 50);
        resources.writePng("res/ui/event/event_text_5.png", 120, 30);
    }

    static void step(float seconds) { platform::Director::getInstance()->step(seconds); }

    testing_support::ResourceDir resources;
};

TEST_F(GaugeTest, TheShineSweepsTheGaugeAndComesBack) {
    GaugeEffect* effect = GaugeEffect::create(Size(300, 20));
    ASSERT_NE(effect, nullptr);
    scene()->addChild(effect);
    ASSERT_NE(effect->getGlow(), nullptr);
    // The glow is 22 larger than the gauge both ways: 300 × 20 gives 322 × 42, and after the
    // resize below 100 × 10 gives 122 × 32.
    EXPECT_EQ(effect->getGlow()->getContentSize(), Size(322, 42));
    EXPECT_EQ(effect->getGlow()->getPosition(), Vec2(150, 0));
    EXPECT_EQ(effect->getShine()->getAnchorPoint(), Vec2(1, 0.5f));

    effect->startEffect();
    EXPECT_TRUE(effect->isVisible());
    EXPECT_EQ(effect->getShine()->getOpacity(), 0);
    // The shine frame is 40 high: r = 0.5.
    EXPECT_FLOAT_EQ(effect->getShine()->getScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(effect->getShine()->getScaleX(), 0.0f);
    // Halfway through a 1.5 second sweep the shine is at the middle of the 300 wide gauge, x =
    // 150, and at its widest.
    step(0.75f);
    EXPECT_FLOAT_EQ(effect->getShine()->getScaleX(), 2.0f);
    EXPECT_NEAR(effect->getShine()->getPositionX(), 150.0f, 0.01f);
    step(0.75f);
    // This step adds no time but runs one more frame, after which the shine is expected back at x
    // = 0 and transparent.
    step(0.0f);
    EXPECT_FLOAT_EQ(effect->getShine()->getPositionX(), 0.0f);
    EXPECT_EQ(effect->getShine()->getOpacity(), 0);

    effect->resize(Size(100, 10));
    EXPECT_EQ(effect->getGlow()->getContentSize(), Size(122, 32));
    effect->stopEffect();
    EXPECT_FALSE(effect->isVisible());
    // The position is taken after the stop, so any action still moving the shine would show up in
    // the half second that follows.
    const float x = effect->getShine()->getPositionX();
    step(0.5f);
    EXPECT_FLOAT_EQ(effect->getShine()->getPositionX(), x);
}

TEST_F(GaugeTest, TheBadgeShowsOneStateAndReusesItsRibbon) {
    GaugeNumNode* badge = GaugeNumNode::create();
    ASSERT_NE(badge, nullptr);
    ASSERT_NE(badge->getNumLb(), nullptr);
    EXPECT_EQ(badge->getNumLb()->getString(), "0");
    EXPECT_EQ(badge->getNumLb()->getPosition(), Vec2(-2, 4));
    badge->setNum(12);
    EXPECT_EQ(badge->getNumLb()->getString(), "12");
    badge->setState(GaugeNumNode::STATE_CLEARED);
    EXPECT_FALSE(badge->getBadge(GaugeNumNode::STATE_OPEN)->isVisible());
    EXPECT_FALSE(badge->getBadge(GaugeNumNode::STATE_CLEARED_TODAY)->isVisible());
    EXPECT_TRUE(badge->getBadge(GaugeNumNode::STATE_CLEARED)->isVisible());

    // Hiding before any bonus was set must not create a ribbon; the first setBonus does that, and
    // later calls reuse the same sprite.
    badge->hideBonusBG();
    EXPECT_EQ(badge->getBonusBG(), nullptr);
    badge->setBonus("x2");
    platform::Sprite* ribbon = badge->getBonusBG();
    ASSERT_NE(ribbon, nullptr);
    // Above the open badge: 50 × 0.5 × 2.2 + 4.
    EXPECT_FLOAT_EQ(ribbon->getPositionY(), 59.0f);
    badge->hideBonusBG();
    EXPECT_FALSE(ribbon->isVisible());
    badge->setBonus("x3");
    EXPECT_EQ(badge->getBonusBG(), ribbon);
    EXPECT_TRUE(ribbon->isVisible());
    EXPECT_EQ(badge->getBonusLb()->getString(), "x3");
}

}  // namespace
