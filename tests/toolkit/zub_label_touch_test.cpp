#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/event_dispatcher.h"
#include "platform/input/event_listener_touch.h"
#include "platform/runtime/director.h"
#include "platform/scene/node.h"
#include "platform/scene/sprite.h"
#include "toolkit/zub_label.h"
#include "zub_label_fixture.h"

namespace {

using platform::Color3B;
using platform::Vec2;
using ZubNode::ZubLabel;

// Letters of "[cb2 255000000]ab[cb1 000255000]cd[-]ef": a b in group 1 (red), c d in group 0
// (green: both groups are open and group 0 wins), e f in none.
class ZubLabelLinkTest : public label_test::LabelTest {
protected:
    void SetUp() override {
        LabelTest::SetUp();
        label_ = marked("[cb2 255000000]ab[cb1 000255000]cd[-]ef");
        label_->setPosition(200.0f, 300.0f);
        for (int group = 0; group < ZubLabel::kLinkGroups; ++group) {
            label_->linkCallbacks[group] = [this, group](ZubLabel* sender) {
                EXPECT_EQ(sender, label_);
                taps_.push_back(group);
            };
        }
        label_->setTouchEnabled(true, true);
    }

    Vec2 letterAt(int index) { return label_->convertToWorldSpace(label_->getLetter(index)->getPosition()); }
    static platform::EventDispatcher* dispatcher() {
        return platform::Director::getInstance()->getEventDispatcher();
    }

    ZubLabel* label_ = nullptr;
    std::vector<int> taps_;
};

TEST_F(ZubLabelLinkTest, LinkTagsColourAndGroupTheirLetters) {
    EXPECT_EQ(label_->getString(), "abcdef");
    EXPECT_EQ(letterColor(label_, 0), Color3B::RED);
    EXPECT_EQ(letterColor(label_, 2), Color3B::GREEN);
    EXPECT_EQ(letterColor(label_, 4), Color3B::WHITE);

    for (int index : {0, 1, 2, 3, 4, 5}) tap(letterAt(index));
    EXPECT_EQ(taps_, (std::vector<int>{1, 1, 0, 0}));
}

TEST_F(ZubLabelLinkTest, AMoveBeyondTheSlopCancelsTheTap) {
    const Vec2 start = letterAt(0);
    dispatcher()->injectTouchBegan(0, start);
    dispatcher()->injectTouchMoved(0, start + Vec2(5.0f, 0.0f));
    dispatcher()->injectTouchEnded(0, start);
    EXPECT_EQ(taps_, (std::vector<int>{1}));

    dispatcher()->injectTouchBegan(0, start);
    dispatcher()->injectTouchMoved(0, start + Vec2(0.0f, -5.5f));
    dispatcher()->injectTouchEnded(0, start);
    EXPECT_EQ(taps_, (std::vector<int>{1}));
}

TEST_F(ZubLabelLinkTest, TheReleaseMustBeOnALetterOfTheGroup) {
    dispatcher()->injectTouchBegan(0, letterAt(1));
    dispatcher()->injectTouchEnded(0, letterAt(2));  // group 0, not the touched group 1
    EXPECT_TRUE(taps_.empty());
}

TEST_F(ZubLabelLinkTest, TheTouchAreaAndVisibilityLimitTouches) {
    platform::Node* area = platform::Node::create();
    area->setContentSize(platform::Size(50.0f, 50.0f));
    scene()->addChild(area);
    label_->touchAreaNode = area;
    tap(letterAt(0));
    EXPECT_TRUE(taps_.empty());
    label_->touchAreaNode = nullptr;

    label_->setVisible(false);
    tap(letterAt(0));
    EXPECT_TRUE(taps_.empty());
    label_->setVisible(true);

    label_->setTouchEnabled(false, true);
    tap(letterAt(0));
    EXPECT_TRUE(taps_.empty());
}

// Enabling again keeps the one listener and changes only whether it swallows.
TEST_F(ZubLabelLinkTest, EnablingAgainChangesOnlyTheSwallowing) {
    platform::Node* behind = platform::Node::create();
    scene()->addChild(behind, -100);
    int behindTouches = 0;
    auto* listener = platform::EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&behindTouches](platform::Touch*, platform::Event*) {
        ++behindTouches;
        return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(listener, behind);

    tap(letterAt(0));
    EXPECT_EQ(behindTouches, 0);
    label_->setTouchEnabled(true, false);
    tap(letterAt(0));
    EXPECT_EQ(behindTouches, 1);
    label_->setTouchEnabled(true, true);
    tap(letterAt(0));
    EXPECT_EQ(behindTouches, 1);
    EXPECT_EQ(taps_, (std::vector<int>{1, 1, 1}));
}

TEST_F(ZubLabelLinkTest, ACallbackMaySetANewText) {
    label_->linkCallbacks[1] = [](ZubLabel* sender) { sender->setString("[cb1 000000000]x"); };
    tap(letterAt(0));
    EXPECT_EQ(label_->getString(), "x");
    tap(letterAt(0));
    EXPECT_EQ(taps_, (std::vector<int>{0}));
}

}  // namespace
