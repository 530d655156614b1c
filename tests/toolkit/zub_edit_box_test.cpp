#include "toolkit/zub_edit_box.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/scale9_sprite.h"
#include "support/frame_stepper.h"
#include "support/platform_test.h"
#include "support/resource_dir.h"

namespace {

using platform::Scale9Sprite;
using platform::Size;
using platform::Vec2;
using EventType = ZubEditBox::EventType;

// A 20-point field: each character is 10 points wide and a line 24 high.
class ZubEditBoxTest : public support::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        resources_.writePng("res/field.png", 40, 20);
        box_ = ZubEditBox::create("res/field.png", "fonts/main.ttf", 20);
        ASSERT_NE(box_, nullptr);
        box_->addEventListener([this](platform::Ref*, EventType type) {
            events_.push_back(type);
            sizesHeard_.push_back(background()->getContentSize());
        });
        scene()->addChild(box_);
    }

    Scale9Sprite* background() const { return dynamic_cast<Scale9Sprite*>(box_->getChildren().at(0)); }

    testing_support::ResourceDir resources_;
    ZubEditBox* box_ = nullptr;
    std::vector<EventType> events_;
    std::vector<Size> sizesHeard_;
};

TEST_F(ZubEditBoxTest, CreationSetsUpTheFieldAndItsBackground) {
    EXPECT_EQ(box_->getFontName(), "fonts/main.ttf");
    EXPECT_EQ(box_->getFontSize(), 20);
    EXPECT_FALSE(box_->isTouchAreaEnabled());
    ASSERT_EQ(box_->getChildrenCount(), 1u);
    Scale9Sprite* bg = background();
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->getLocalZOrder(), -1);
    EXPECT_EQ(bg->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(bg->getPosition(), Vec2::ZERO);
    EXPECT_EQ(bg->getContentSize(), Size(40, 20));
    EXPECT_EQ(ZubEditBox::create("res/none.png", "fonts/main.ttf", 20), nullptr);
}

TEST_F(ZubEditBoxTest, EachEditIsLaidOutOnTheNextFrameBeforeTheListenerHearsIt) {
    box_->attachWithIME();
    box_->insertText("abcd");
    EXPECT_TRUE(events_.empty());
    support::stepFrames(1);
    EXPECT_EQ(events_, (std::vector<EventType>{EventType::ATTACH_WITH_IME, EventType::INSERT_TEXT}));
    EXPECT_EQ(box_->getContentSize(), Size(40, 24));
    EXPECT_EQ(box_->getTouchSize(), Size(40, 24));
    EXPECT_EQ(sizesHeard_.back(), Size(40, 24));
    EXPECT_EQ(background()->getAnchorPoint(), Vec2::ZERO);
    EXPECT_EQ(background()->getPosition(), Vec2::ZERO);

    box_->deleteBackward();
    support::stepFrames(1);
    EXPECT_EQ(events_.back(), EventType::DELETE_BACKWARD);
    EXPECT_EQ(sizesHeard_.back(), Size(30, 24));
    support::stepFrames(3);
    EXPECT_EQ(events_.size(), 3u);
}

TEST_F(ZubEditBoxTest, AnEmptiedFieldTakesThePlaceholderSize) {
    box_->setPlaceHolder("nickname");
    box_->attachWithIME();
    box_->insertText("ab");
    support::stepFrames(1);
    box_->deleteBackward();
    box_->deleteBackward();
    support::stepFrames(1);
    EXPECT_EQ(box_->getString(), "");
    EXPECT_EQ(background()->getContentSize(), Size(80, 24));
}

TEST_F(ZubEditBoxTest, EventsOfOneFrameArriveOnceEachInTheFieldsOrder) {
    box_->attachWithIME();
    box_->insertText("a");
    box_->insertText("b");
    box_->deleteBackward();
    box_->detachWithIME();
    support::stepFrames(1);
    EXPECT_EQ(events_, (std::vector<EventType>{EventType::DETACH_WITH_IME, EventType::ATTACH_WITH_IME,
                                               EventType::DELETE_BACKWARD, EventType::INSERT_TEXT}));
    EXPECT_EQ(box_->getContentSize(), Size(10, 24));
}

TEST_F(ZubEditBoxTest, AnEditMadeByTheListenerIsHeardNextFrame) {
    box_->addEventListener([this](platform::Ref*, EventType type) {
        events_.push_back(type);
        if (type == EventType::INSERT_TEXT && box_->getString() == "a") box_->insertText("b");
    });
    box_->attachWithIME();
    box_->insertText("a");
    support::stepFrames(1);
    EXPECT_EQ(box_->getContentSize(), Size(10, 24));
    support::stepFrames(1);
    EXPECT_EQ(events_, (std::vector<EventType>{EventType::ATTACH_WITH_IME, EventType::INSERT_TEXT,
                                               EventType::INSERT_TEXT}));
    EXPECT_EQ(box_->getContentSize(), Size(20, 24));
}

TEST_F(ZubEditBoxTest, TheBackgroundCoversTheTouchAreaWhereTheAnchorPutsIt) {
    box_->attachWithIME();
    box_->insertText("abcd");
    support::stepFrames(1);
    struct Case {
        Vec2 anchor;
        Vec2 position;
    };
    const Case cases[] = {{{0.5f, 0.5f}, {-30, -13}}, {{0, 1}, {0, -26}}, {{1, 0}, {-60, 0}}};
    for (const auto& c : cases) {
        box_->setAnchorPoint(c.anchor);
        box_->setTouchSize(Size(100, 50));
        EXPECT_EQ(background()->getPosition(), c.position);
        EXPECT_EQ(background()->getContentSize(), Size(100, 50));
    }
}

TEST_F(ZubEditBoxTest, TextColourIsAlwaysOpaque) {
    box_->setTextColor(platform::Color3B(10, 20, 30));
    EXPECT_EQ(box_->getTextColor(), platform::Color4B(10, 20, 30, 255));
}

TEST_F(ZubEditBoxTest, ListenerMayRemoveTheField) {
    box_->addEventListener(
        [](platform::Ref* sender, EventType) { static_cast<ZubEditBox*>(sender)->removeFromParent(); });
    box_->attachWithIME();
    box_->insertText("a");
    support::stepFrames(2);
    EXPECT_EQ(scene()->getChildrenCount(), 0u);
}

}  // namespace
