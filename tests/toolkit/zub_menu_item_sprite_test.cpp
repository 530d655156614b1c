#include "toolkit/zub_menu_item_sprite.h"

#include <gtest/gtest.h>

#include "toolkit/touch_fixture.h"
#include "platform/core/log.h"
#include "support/platform_test.h"

namespace {

using platform::Node;
using platform::Rect;
using platform::Size;
using platform::Vec2;
using ZubNode::ZubMenuItemSprite;

using toolkit_test::image;

class ZubMenuItemSpriteTest : public support::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        normal_ = image(100, 40);
        selected_ = image(100, 40);
        disabled_ = image(100, 40);
    }

    // Which of the three images show, normal first.
    static std::vector<bool> shown(const ZubMenuItemSprite* item) {
        std::vector<bool> result;
        for (Node* node : {item->getNormalImage(), item->getSelectedImage(), item->getDisabledImage()}) {
            result.push_back(node && node->isVisible());
        }
        return result;
    }

    Node* normal_ = nullptr;
    Node* selected_ = nullptr;
    Node* disabled_ = nullptr;
};

TEST_F(ZubMenuItemSpriteTest, ImagesBecomeTaggedChildrenAndTheNormalOneSizesTheItem) {
    auto* item = ZubMenuItemSprite::create(normal_, selected_, disabled_, {});
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getContentSize(), Size(100, 40));
    EXPECT_EQ(item->getChildByTag(1), normal_);
    EXPECT_EQ(item->getChildByTag(2), selected_);
    EXPECT_EQ(item->getChildByTag(3), disabled_);
    EXPECT_EQ(normal_->getAnchorPoint(), Vec2::ANCHOR_BOTTOM_LEFT);
    EXPECT_EQ(disabled_->getAnchorPoint(), Vec2::ANCHOR_BOTTOM_LEFT);
    EXPECT_EQ(shown(item), (std::vector<bool>{true, false, false}));
}

TEST_F(ZubMenuItemSpriteTest, PressedImageIsTenPercentLargerAroundTheNormalImagesCentre) {
    auto* item = ZubMenuItemSprite::create(normal_, selected_, {});
    EXPECT_EQ(selected_->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    EXPECT_FLOAT_EQ(selected_->getScale(), 1.1f);
    EXPECT_EQ(selected_->getPosition(), Vec2(50, 20));
    Rect box = selected_->getBoundingBox();
    EXPECT_FLOAT_EQ(box.origin.x, -5.0f);
    EXPECT_FLOAT_EQ(box.origin.y, -2.0f);
    EXPECT_FLOAT_EQ(box.size.width, 110.0f);
    EXPECT_FLOAT_EQ(box.size.height, 44.0f);

    item->selected();
    EXPECT_TRUE(item->isSelected());
    EXPECT_EQ(shown(item), (std::vector<bool>{false, true, false}));
    item->unselected();
    EXPECT_FALSE(item->isSelected());
    EXPECT_EQ(shown(item), (std::vector<bool>{true, false, false}));
}

TEST_F(ZubMenuItemSpriteTest, WithoutAPressedImageTheNormalOneStaysWhilePressed) {
    auto* item = ZubMenuItemSprite::create(normal_, nullptr, disabled_, {});
    item->selected();
    EXPECT_EQ(shown(item), (std::vector<bool>{true, false, false}));
}

TEST_F(ZubMenuItemSpriteTest, DisablingShowsTheDisabledImageOnlyWhenThereIsOne) {
    auto* withImage = ZubMenuItemSprite::create(normal_, selected_, disabled_, {});
    withImage->setEnabled(false);
    EXPECT_EQ(shown(withImage), (std::vector<bool>{false, false, true}));
    withImage->setEnabled(true);
    EXPECT_EQ(shown(withImage), (std::vector<bool>{true, false, false}));

    auto* withoutImage = ZubMenuItemSprite::create(image(10, 10), image(10, 10), {});
    withoutImage->setEnabled(false);
    EXPECT_FALSE(withoutImage->isEnabled());
    EXPECT_EQ(shown(withoutImage), (std::vector<bool>{true, false, false}));
}

TEST_F(ZubMenuItemSpriteTest, ReplacingAnImageRemovesTheOldOne) {
    auto* item = ZubMenuItemSprite::create(normal_, selected_, {});
    Node* bigger = image(120, 60);
    item->setNormalImage(bigger);
    EXPECT_EQ(normal_->getParent(), nullptr);
    EXPECT_EQ(item->getChildByTag(1), bigger);
    EXPECT_EQ(item->getContentSize(), Size(120, 60));
    item->setSelectedImage(nullptr);
    EXPECT_EQ(selected_->getParent(), nullptr);
    EXPECT_EQ(item->getSelectedImage(), nullptr);
    EXPECT_EQ(item->getChildrenCount(), 1u);
}

// Setting an image already in place would add it twice and then remove it.
TEST_F(ZubMenuItemSpriteTest, ImagesAlreadyInPlaceAreLeftAlone) {
    auto* item = ZubMenuItemSprite::create(normal_, selected_, disabled_, {});
    std::vector<std::string> errors;
    platform::Log::setSink([&](const platform::LogLine& line) { errors.push_back(line.text); });
    item->setNormalImage(normal_);
    item->setSelectedImage(selected_);
    item->setDisabledImage(disabled_);
    item->setSelectedImage(normal_);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(selected_->getPosition(), Vec2(50, 20));
    EXPECT_EQ(item->getNormalImage(), normal_);
    EXPECT_EQ(item->getSelectedImage(), selected_);
    EXPECT_EQ(item->getChildrenCount(), 3u);

    // One node cannot fill two slots.
    item->setDisabledImage(selected_);
    EXPECT_EQ(item->getDisabledImage(), disabled_);
    EXPECT_EQ(errors.size(), 1u);
}

TEST_F(ZubMenuItemSpriteTest, NormalImageIsRequired) {
    platform::Log::setSink([](const platform::LogLine&) {});
    EXPECT_EQ(ZubMenuItemSprite::create(nullptr, selected_, {}), nullptr);
    auto* item = ZubMenuItemSprite::create(normal_, nullptr, {});
    item->setNormalImage(nullptr);
    EXPECT_EQ(item->getNormalImage(), normal_);
}

}  // namespace
