#include "toolkit/zub_menu_item_label.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/log.h"
#include "platform/scene/label.h"
#include "support/frame_stepper.h"
#include "toolkit/zub_menu.h"
#include "touch_fixture.h"

namespace {

using platform::Color3B;
using platform::Label;
using platform::Size;
using platform::Vec2;
using ZubNode::ZubMenu;
using ZubNode::ZubMenuItemLabel;

// Zooms take 0.1 s: six frames.
constexpr int kZoomFrames = 6;

class ZubMenuItemLabelTest : public toolkit_test::TouchTest {
protected:
    void SetUp() override {
        TouchTest::SetUp();
        // 4 characters at size 20: 40 x 24.
        label_ = Label::createWithSystemFont("Play", "", 20);
        item_ = ZubMenuItemLabel::create(label_, [this](platform::Ref*) { ++activations_; });
        item_->setScale(2.0f);
        menu_ = ZubMenu::create();
        menu_->addChild(item_);
        scene()->addChild(menu_);
    }

    Label* label_ = nullptr;
    ZubMenuItemLabel* item_ = nullptr;
    ZubMenu* menu_ = nullptr;
    int activations_ = 0;
};

TEST_F(ZubMenuItemLabelTest, TakesTheLabelsSizeAndCornerAnchor) {
    EXPECT_EQ(item_->getContentSize(), Size(40, 24));
    EXPECT_EQ(label_->getParent(), item_);
    EXPECT_EQ(label_->getAnchorPoint(), Vec2::ANCHOR_BOTTOM_LEFT);
    item_->setString("Continue");
    EXPECT_EQ(item_->getContentSize(), label_->getContentSize());
    EXPECT_FLOAT_EQ(item_->getContentSize().width, 80.0f);
}

TEST_F(ZubMenuItemLabelTest, PressZoomsToOnePointTwoTimesTheRestingScaleAndReleaseReturns) {
    item_->selected();
    EXPECT_TRUE(item_->isSelected());
    support::stepFrames(kZoomFrames);
    EXPECT_FLOAT_EQ(item_->getScale(), 2.4f);
    item_->unselected();
    support::stepFrames(kZoomFrames);
    EXPECT_FLOAT_EQ(item_->getScale(), 2.0f);
}

// A press during the way back must not take the half-way scale as the resting one.
TEST_F(ZubMenuItemLabelTest, PressMidZoomKeepsTheRestingScale) {
    item_->selected();
    support::stepFrames(kZoomFrames);
    item_->unselected();
    support::stepFrames(3);
    item_->selected();
    support::stepFrames(kZoomFrames);
    EXPECT_FLOAT_EQ(item_->getScale(), 2.4f);
    item_->unselected();
    support::stepFrames(kZoomFrames);
    EXPECT_FLOAT_EQ(item_->getScale(), 2.0f);
}

TEST_F(ZubMenuItemLabelTest, TapActivatesAtTheRestingScaleAndLeavesOtherActionsStopped) {
    Vec2 centre = menu_->convertToWorldSpace(Vec2::ZERO);
    down(centre);
    support::stepFrames(3);
    up(centre);
    EXPECT_EQ(activations_, 1);
    EXPECT_FLOAT_EQ(item_->getScale(), 2.0f);
    EXPECT_EQ(item_->getNumberOfRunningActions(), 0u);
}

TEST_F(ZubMenuItemLabelTest, DisabledItemNeitherZoomsNorActivates) {
    item_->setEnabled(false);
    item_->selected();
    EXPECT_FALSE(item_->isSelected());
    EXPECT_EQ(item_->getNumberOfRunningActions(), 0u);
    item_->activate();
    EXPECT_EQ(activations_, 0);
}

TEST_F(ZubMenuItemLabelTest, EnablingBringsBackTheColourFromBeforeDisabling) {
    item_->setColor(Color3B(10, 20, 30));
    item_->setEnabled(false);
    EXPECT_EQ(item_->getColor(), Color3B(126, 126, 126));
    EXPECT_EQ(label_->getDisplayedColor(), Color3B(126, 126, 126));
    item_->setEnabled(false);
    item_->setEnabled(true);
    EXPECT_EQ(item_->getColor(), Color3B(10, 20, 30));
}

TEST_F(ZubMenuItemLabelTest, ReplacingTheLabelRemovesTheOldOne) {
    Label* other = Label::createWithSystemFont("Quit", "", 10);
    item_->setLabel(other);
    EXPECT_EQ(label_->getParent(), nullptr);
    EXPECT_EQ(item_->getLabel(), other);
    EXPECT_EQ(item_->getContentSize(), other->getContentSize());
    item_->setLabel(other);
    EXPECT_EQ(other->getParent(), item_);
}

TEST_F(ZubMenuItemLabelTest, TextOnlyChangesOnATextNode) {
    std::vector<std::string> errors;
    platform::Log::setSink([&](const platform::LogLine& line) { errors.push_back(line.text); });
    platform::Node* plain = platform::Node::create();
    plain->setContentSize(Size(7, 7));
    auto* item = ZubMenuItemLabel::create(plain);
    item->setString("text");
    EXPECT_EQ(item->getContentSize(), Size(7, 7));
    EXPECT_EQ(errors.size(), 1u);
}

// An item may start without a text and be given one later; until then it is empty but still
// answers a tap over its touch rectangle.
TEST_F(ZubMenuItemLabelTest, AnItemMadeWithoutALabelIsEmptyAndTakesOneLater) {
    int taps = 0;
    ZubMenuItemLabel* bare = ZubMenuItemLabel::create(nullptr, [&](platform::Ref*) { ++taps; });
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getLabel(), nullptr);
    EXPECT_EQ(bare->getContentSize(), Size::ZERO);
    EXPECT_EQ(bare->getChildrenCount(), 0u);
    ZubMenu* menu = ZubMenu::create();
    bare->setTouchRect(Size(100, 100));
    menu->addChild(bare);
    scene()->addChild(menu);
    menu_->setVisible(false);
    const Vec2 centre = menu->convertToWorldSpace(Vec2::ZERO);
    down(centre);
    up(centre);
    EXPECT_EQ(taps, 1);

    Label* later = Label::createWithSystemFont("Go", "", 20);
    bare->setLabel(later);
    EXPECT_EQ(bare->getLabel(), later);
    EXPECT_EQ(later->getParent(), bare);
    EXPECT_EQ(bare->getContentSize(), later->getContentSize());
    EXPECT_NE(ZubMenuItemLabel::create(nullptr), nullptr);
}

struct Owner {
    void onClick(platform::Ref* sender) { clicked = sender; }
    platform::Ref* clicked = nullptr;
};

class SelectorItem : public ZubMenuItemLabel {
public:
    static SelectorItem* create(platform::Node* label, Owner* owner) {
        auto* item = new SelectorItem;
        item->initWithLabel(label, owner, &Owner::onClick);
        item->autorelease();
        return item;
    }
};

TEST_F(ZubMenuItemLabelTest, MemberFunctionCallbackReceivesTheItem) {
    Owner owner;
    SelectorItem* item = SelectorItem::create(Label::createWithSystemFont("Go", "", 10), &owner);
    item->activate();
    EXPECT_EQ(owner.clicked, item);
}

}  // namespace
