/*
 * Checks how a button container turns touches into presses, slides and clicks on its items.
 * Touches are sent through the dispatcher with a backstop behind the container, so a count on the
 * backstop tells whether a touch was claimed or fell through. The items write their callbacks into
 * one shared trace, which makes the order of events comparable as a list. Several tests take nodes
 * out of the tree during a press, where ownership matters because after setup nothing else holds
 * them.
 */
#include "toolkit/zub_button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "button_fixture.h"
#include "platform/runtime/director.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "support/frame_stepper.h"
#include "toolkit/zub_button_item.h"

namespace {

using platform::Vec2;
using ZubNode::ZubButton;
using ZubNode::ZubButtonItem;

// The container's origin is the window centre.
Vec2 at(float x, float y) { return Vec2(375.0f + x, 667.0f + y); }

// Items A at x -100 and B at x 100 (each 100 by 50), with their clicks and presses traced as
// "A!" and "A+" ("A~" for a move while pressed).
class ZubButtonTest : public button_test::ButtonTest {
protected:
    void SetUp() override {
        ButtonTest::SetUp();
        // Counts the touches that the container lets through.
        addBackstop();
        a_ = item("A", -100.0f);
        b_ = item("B", 100.0f);
        button_ = ZubButton::create(a_, b_, nullptr);
        scene()->addChild(button_);
        // Drains the autorelease pool: from here on the tree alone keeps the nodes.
        support::stepFrames(1);
    }

    ZubButtonItem* item(const std::string& name, float x) {
        // The callbacks copy the name because they run long after this call has returned. The
        // press and click listeners share one trace, so their relative order is recorded.
        ZubButtonItem* made =
            ZubButtonItem::create("btn/n.png", "btn/s.png", [this, name](ZubButtonItem* sender) {
                trace_.push_back(name + "!");
                // The item is released before its click runs, so a callback sees it unselected.
                EXPECT_FALSE(sender->isSelected());
            });
        made->touchBeganListener = [this, name](ZubButtonItem*) { trace_.push_back(name + "+"); };
        made->pressMovedListener = [this, name](ZubButtonItem*) { trace_.push_back(name + "~"); };
        made->setPosition(x, 0.0f);
        return made;
    }

    std::vector<std::string> trace_;
    ZubButtonItem* a_ = nullptr;
    ZubButtonItem* b_ = nullptr;
    ZubButton* button_ = nullptr;
};

TEST_F(ZubButtonTest, ATapPressesAndClicksTheItemAndSwallowsTheTouch) {
    down(at(-100, 0));
    EXPECT_TRUE(a_->isSelected());
    EXPECT_EQ(shown(a_), "s");
    up(at(-100, 0));
    EXPECT_EQ(trace_, (std::vector<std::string>{"A+", "A!"}));
    EXPECT_EQ(shown(a_), "n");
    EXPECT_EQ(backstopTouches_, 0);
    // A finished tap must return the container to waiting, or it could not take the next touch.
    EXPECT_EQ(button_->getState(), platform::Menu::State::WAITING);
}

TEST_F(ZubButtonTest, SlidingFromAToBClicksBOnly) {
    down(at(-100, 0));
    move(at(-90, 0));
    move(at(100, 0));
    EXPECT_FALSE(a_->isSelected());
    EXPECT_TRUE(b_->isSelected());
    up(at(100, 0));
    // The first move stays within A, which spans x -150 to -50, and is traced as A~. The second
    // lands on B, which is selected without a began call, so the trace holds B~ but no B+.
    EXPECT_EQ(trace_, (std::vector<std::string>{"A+", "A~", "B~", "B!"}));
}

TEST_F(ZubButtonTest, SlidingOffEveryItemClicksNothing) {
    down(at(-100, 0));
    // The point lies in the gap between A, ending at x -50, and B, starting at x 50.
    move(at(0, 0));
    EXPECT_FALSE(a_->isSelected());
    up(at(0, 0));
    EXPECT_EQ(trace_, (std::vector<std::string>{"A+"}));

    down(at(100, 0));
    // A cancelled touch releases the item just as lifting would, but without the click.
    cancel(at(100, 0));
    EXPECT_FALSE(b_->isSelected());
    EXPECT_EQ(trace_, (std::vector<std::string>{"A+", "B+"}));
}

TEST_F(ZubButtonTest, HiddenDisabledAndCoveredItemsAreNeverPressed) {
    a_->setVisible(false);
    b_->setEnabled(false);
    down(at(-100, 0));
    up(at(-100, 0));
    down(at(100, 0));
    up(at(100, 0));
    EXPECT_TRUE(trace_.empty());
    // Neither press found an item, so both touches fell through.
    EXPECT_EQ(backstopTouches_, 2);

    // C lies over the right half of A: the later child is on top.
    a_->setVisible(true);
    ZubButtonItem* c = item("C", -50.0f);
    button_->addChild(c, 5);
    // C spans x -100 to 0 and overlaps A between -100 and -50. The point -60 belongs to both and
    // goes to C, while -140 belongs to A alone.
    down(at(-60, 0));
    up(at(-60, 0));
    down(at(-140, 0));
    up(at(-140, 0));
    EXPECT_EQ(trace_, (std::vector<std::string>{"C+", "C!", "A+", "A!"}));
}

TEST_F(ZubButtonTest, ScaleAndRotationCountInTheHitTest) {
    a_->setScale(2.0f);  // now 200 by 100 around x -100
    // Only the doubled size contains this point: x reaches from -200 to 0 and y from -50 to 50,
    // against 25 above the centre before scaling.
    down(at(-190, 45));
    up(at(-190, 45));
    b_->setRotation(90.0f);  // now 50 by 100 around x 100
    down(at(100, 45));
    up(at(100, 45));
    // Inside B before the turn, but the rotated box spans only x 75 to 125, so nothing is added to
    // the trace.
    down(at(140, 0));
    up(at(140, 0));
    EXPECT_EQ(trace_, (std::vector<std::string>{"A+", "A!", "B+", "B!"}));
}

TEST_F(ZubButtonTest, AHiddenOrDisabledContainerClaimsNothing) {
    platform::Node* parent = platform::Node::create();
    scene()->addChild(parent);
    // The scene holds the only reference, so without this the removal would destroy the container
    // before it gets its new parent.
    button_->retain();
    button_->removeFromParent();
    parent->addChild(button_);
    button_->release();

    parent->setVisible(false);
    down(at(-100, 0));
    up(at(-100, 0));
    parent->setVisible(true);
    button_->setEnabled(false);
    down(at(-100, 0));
    up(at(-100, 0));
    EXPECT_TRUE(trace_.empty());
    EXPECT_EQ(backstopTouches_, 2);
}

TEST_F(ZubButtonTest, LeavingTheSceneOrLosingTheItemEndsThePress) {
    down(at(-100, 0));
    // Keeps the container alive while it is out of the tree; the release follows once the scene
    // holds it again.
    button_->retain();
    button_->removeFromParent();
    EXPECT_FALSE(a_->isSelected());
    EXPECT_EQ(button_->getState(), platform::Menu::State::WAITING);
    scene()->addChild(button_);
    button_->release();
    // The press ended when the container left, so lifting the finger after it has come back must
    // not click.
    up(at(-100, 0));
    EXPECT_EQ(trace_, (std::vector<std::string>{"A+"}));

    down(at(100, 0));
    // The tree held the only reference, so the pressed item is gone after this and b_ must not be
    // used again. Lifting the finger then clicks nothing.
    button_->removeChild(b_);
    up(at(100, 0));
    EXPECT_EQ(trace_, (std::vector<std::string>{"A+", "B+"}));
}

TEST_F(ZubButtonTest, AClickMayRemoveTheContainer) {
    a_->touchBeganListener = nullptr;
    ZubButtonItem* remover = ZubButtonItem::create("btn/n.png", [this](ZubButtonItem*) {
        // Drops the container from inside one of its own callbacks, so the code that called the
        // click must cope with losing its owner.
        button_->removeFromParent();
        trace_.push_back("gone");
    });
    remover->setPosition(0.0f, 200.0f);
    button_->addChild(remover);
    down(at(0, 200));
    up(at(0, 200));
    EXPECT_EQ(trace_, (std::vector<std::string>{"gone"}));
    // One more frame lets deferred releases happen while the test is still running.
    support::stepFrames(1);
}

TEST_F(ZubButtonTest, CreatorsTakeTheItemsUpToTheFirstNull) {
    auto fresh = [] { return ZubButtonItem::create("btn/n.png", nullptr); };
    EXPECT_EQ(ZubButton::create()->getChildrenCount(), 0u);
    EXPECT_EQ(ZubButton::create(fresh())->getChildrenCount(), 1u);
    // The first item and the one before the null are taken; the item after the null is not added,
    // which makes two.
    EXPECT_EQ(ZubButton::createWithItems(fresh(), {fresh(), nullptr, fresh()})->getChildrenCount(), 2u);
    ZubButtonItem* x = fresh();
    ZubButtonItem* y = fresh();
    ZubButton* ordered = ZubButton::createWithArray({x, y});
    EXPECT_EQ(x->getLocalZOrder(), 0);
    // Items get their place in the array as z order, so a later item lies above an earlier one and
    // wins where they overlap.
    EXPECT_EQ(y->getLocalZOrder(), 1);
    EXPECT_EQ(ordered->getPosition(), Vec2(375.0f, 667.0f));
}

}  // namespace
