#include "ui/price_button.h"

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

class PriceButtonTest : public support::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        for (const char* image :
             {"res/ui/common/common_btn_1.png", "res/ui/common/common_btn_1_off.png",
              "res/ui/common/common_btn_2.png", "res/ui/common/common_btn_price_1.png",
              "res/ui/common/common_btn_price_2.png", "res/ui/common/common_btn_price_off.png",
              "res/ui/common/common_alarm.png", "res/icon/goods/gold.png", "res/icon/goods/crystal.png"}) {
            resources.writePng(image, 120, 60);
        }
        resources.write("fonts/NotoSansCJKkr-Medium.otf", "font");
    }

    // The image file the background shows, below the resource root.
    std::string shownImage(const PriceButton* button) const {
        const std::string& file = button->scale9Sprite->getSprite()->getFileName();
        const std::string& root = resources.path();
        return file.compare(0, root.size(), root) == 0 ? file.substr(root.size()) : file;
    }

    testing_support::ResourceDir resources;
};

TEST_F(PriceButtonTest, PriceLookPutsThePriceUnderTheTitle) {
    PriceButton* button = PriceButton::create(PriceButton::TYPE_PRICE_GREEN, Size(230, 100), {});
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(shownImage(button), "res/ui/common/common_btn_price_1.png");
    EXPECT_EQ(button->scale9Sprite->getCapInsets(), platform::Rect(58, 22, 1, 1));
    ASSERT_NE(button->label, nullptr);
    EXPECT_FLOAT_EQ(button->label->getTTFConfig().fontSize, 16.0f);
    EXPECT_EQ(button->label->getPosition(), Vec2(115, 80));
    ASSERT_NE(button->icon2, nullptr);
    EXPECT_EQ(button->icon2->getFileName(), "res/icon/goods/gold.png");
    EXPECT_EQ(button->icon2->getPosition(), Vec2(36, 40));
    ASSERT_NE(button->label2, nullptr);
    EXPECT_EQ(button->label2->getPosition(), Vec2(230 * 0.55f, 42));
    EXPECT_EQ(button->label->getOutlineColor(), Color4B(60, 130, 95, 255));
    button->setEnabled(false);
    EXPECT_EQ(shownImage(button), "res/ui/common/common_btn_price_off.png");
    EXPECT_EQ(button->label->getOutlineColor(), Color4B::BLACK);
    EXPECT_EQ(button->label2->getOutlineColor(), Color4B::BLACK);
}

TEST_F(PriceButtonTest, PlainLookPutsTitleAndPriceSideBySide) {
    PriceButton* button = PriceButton::create(PriceButton::TYPE_PLAIN_GREEN, Size(300, 100), {});
    EXPECT_EQ(shownImage(button), "res/ui/common/common_btn_1.png");
    EXPECT_FLOAT_EQ(button->label->getTTFConfig().fontSize, 28.0f);
    EXPECT_EQ(button->label->getPosition(), Vec2(90, 57.5f));
    EXPECT_EQ(button->icon2->getPosition(), Vec2(195, 57.5f));
    EXPECT_EQ(button->label2->getPosition(), Vec2(255, 57.5f));
    // Every look but the green price one takes the purple outline.
    EXPECT_EQ(button->label->getOutlineColor(), Color4B(140, 55, 140, 255));
}

TEST_F(PriceButtonTest, TextsAndCurrencyIcon) {
    PriceButton* button = PriceButton::create(PriceButton::TYPE_PRICE_PURPLE, Size(230, 108), {});
    EXPECT_EQ(shownImage(button), "res/ui/common/common_btn_price_2.png");
    button->setTitleText("Buy", 0.0f);
    button->setPriceText("1,200", 30.0f);
    button->setPriceIcon(E_GOODS::GEM);
    EXPECT_EQ(button->label->getString(), "Buy");
    EXPECT_EQ(button->label2->getString(), "1,200");
    EXPECT_FLOAT_EQ(button->label2->getTTFConfig().fontSize, 30.0f);
    EXPECT_EQ(button->icon2->getFileName(), "res/icon/goods/crystal.png");
    EXPECT_FLOAT_EQ(button->icon2->getScale(), 0.8f);
}

}  // namespace
