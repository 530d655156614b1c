#include "ui/game_button.h"

#include <gtest/gtest.h>

#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "support/platform_test.h"
#include "support/resource_dir.h"
#include "toolkit/zub_label.h"

namespace {

using platform::Color4B;
using platform::Size;
using platform::Vec2;

class GameButtonTest : public support::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        for (const char* image : {"res/ui/common/common_btn_1.png", "res/ui/common/common_btn_1_off.png",
                                  "res/ui/common/common_btn_price_1.png",
                                  "res/ui/common/common_btn_price_off.png", "res/ui/common/common_alarm.png",
                                  "res/icon/goods/crystal_s.png", "res/ui/guild/guild_point_s.png"}) {
            resources.writePng(image, 120, 60);
        }
        resources.write("fonts/NotoSansCJKkr-Medium.otf", "font");
    }

    std::string shownImage(const GameButton* button) const {
        const std::string& file = button->scale9Sprite->getSprite()->getFileName();
        const std::string& root = resources.path();
        return file.compare(0, root.size(), root) == 0 ? file.substr(root.size()) : file;
    }

    testing_support::ResourceDir resources;
};

TEST_F(GameButtonTest, PriceLayoutPutsTheTextOverThePrice) {
    GameButton* button = GameButton::create(GameButton::TYPE_PRICE, Size(230, 108), {});
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(shownImage(button), "res/ui/common/common_btn_price_1.png");
    EXPECT_EQ(button->scale9Sprite->getCapInsets(), platform::Rect(58, 22, 1, 1));
    EXPECT_EQ(button->getContentSize(), Size(230, 108));
    ASSERT_NE(button->label, nullptr);
    ASSERT_NE(button->label2, nullptr);
    EXPECT_EQ(button->label->getString(), "0");
    EXPECT_FLOAT_EQ(button->label->getTTFConfig().fontSize, 28.0f);
    EXPECT_EQ(button->label->getPosition(), Vec2(115, 84));
    EXPECT_FLOAT_EQ(button->label2->getTTFConfig().fontSize, 26.0f);
    EXPECT_EQ(button->label2->getPosition(), Vec2(230 * 0.55f, 42));
    EXPECT_TRUE(button->icon->isVisible());
    EXPECT_EQ(button->icon->getFileName(), "res/icon/goods/crystal_s.png");
    EXPECT_FLOAT_EQ(button->icon->getScale(), 0.8f);
    EXPECT_EQ(button->icon->getPosition(), Vec2(36, 42));
    // The alarm dot waits hidden in the top-right corner.
    EXPECT_FALSE(button->icon2->isVisible());
    EXPECT_EQ(button->icon2->getAnchorPoint(), Vec2(1, 1));
    EXPECT_EQ(button->icon2->getPosition(), Vec2(230, 108));
}

TEST_F(GameButtonTest, TextHeightIsWholePoints) {
    const struct {
        float height;
        float textY;
    } cases[] = {{100, 80}, {79, 69}, {60, 60}};
    for (const auto& c : cases) {
        GameButton* button = GameButton::create(GameButton::TYPE_PRICE, Size(200, c.height), {});
        EXPECT_EQ(button->label->getPositionY(), c.textY) << c.height;
    }
}

TEST_F(GameButtonTest, DisablingBlackensTheOutlines) {
    GameButton* button = GameButton::create(GameButton::TYPE_PRICE, Size(230, 108), {});
    EXPECT_EQ(button->label->getOutlineColor(), Color4B(60, 130, 95, 255));
    EXPECT_EQ(button->label2->getOutlineColor(), Color4B(60, 130, 95, 255));
    button->setEnabled(false);
    EXPECT_EQ(shownImage(button), "res/ui/common/common_btn_price_off.png");
    EXPECT_EQ(button->label->getOutlineColor(), Color4B::BLACK);
    EXPECT_EQ(button->label2->getOutlineColor(), Color4B::BLACK);
    button->setEnabled(true);
    EXPECT_EQ(button->label->getOutlineColor(), Color4B(60, 130, 95, 255));
}

TEST_F(GameButtonTest, TextsAndPriceIcon) {
    GameButton* button = GameButton::create(GameButton::TYPE_PRICE, Size(230, 108), {});
    button->setText("Rename", 0.0f);
    button->setPriceText("1,200", 0.0f);
    EXPECT_EQ(button->label->getString(), "Rename");
    EXPECT_EQ(button->label2->getString(), "1,200");
    EXPECT_FLOAT_EQ(button->label2->getTTFConfig().fontSize, 26.0f);
    button->setText("Go", 30.0f);
    button->setPriceText("9", 20.0f);
    EXPECT_FLOAT_EQ(button->label->getTTFConfig().fontSize, 30.0f);
    EXPECT_FLOAT_EQ(button->label2->getTTFConfig().fontSize, 20.0f);
    // A later text keeps the size it was given.
    button->setPriceText("10", 0.0f);
    EXPECT_FLOAT_EQ(button->label2->getTTFConfig().fontSize, 20.0f);
    button->setPriceIcon("res/ui/guild/guild_point_s.png");
    EXPECT_EQ(button->icon->getFileName(), "res/ui/guild/guild_point_s.png");
}

}  // namespace
