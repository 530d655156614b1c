/*
 * Builds price buttons of several looks and sizes and checks the background picture, label places,
 * font sizes, icon and outline that result. The fixture first writes placeholder pictures and a
 * font into a temporary resource root, since a button loads them while it is created. The tests
 * then drive a button through its setters and read its public parts: scale9Sprite, label for the
 * title, label2 for the price and icon2 for the currency. Expected pictures are written relative
 * to the resource root, so they pass through shownImage() first.
 */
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
              "res/ui/common/common_btn_2.png", "res/ui/common/common_btn_2_off.png",
              "res/ui/common/common_btn_price_1.png", "res/icon/item/item_5.png",
              "res/ui/common/common_btn_price_2.png", "res/ui/common/common_btn_price_off.png",
              "res/ui/common/common_alarm.png", "res/icon/goods/gold.png", "res/icon/goods/crystal.png"}) {
            resources.writePng(image, 120, 60);
        }
        resources.write("fonts/NotoSansCJKkr-Medium.otf", "font");
    }

    // The image file the background shows, below the resource root.
    std::string shownImage(const PriceButton* button) const {
        // The file name is read from the sprite inside the scale9 background, so it follows each
        // swap made by setEnabled() or setFreeButton().
        const std::string& file = button->scale9Sprite->getSprite()->getFileName();
        const std::string& root = resources.path();
        // compare() gives 0 only when the name starts with the root. A name from elsewhere comes
        // back whole, so a failed check shows where the picture really came from.
        return file.compare(0, root.size(), root) == 0 ? file.substr(root.size()) : file;
    }

    testing_support::ResourceDir resources;
};

// The title height fits height / 2 + 30, here 100 / 2 + 30 = 80, and the price sits below it at
// 42. Horizontally the title is centred at 230 / 2 = 115, while the price is shifted right to 230
// * 0.55 = 126.5 to leave room for the icon at 36.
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
    // Disabling has to change more than the picture: both outlines turn black as well, so the
    // green one checked just before must not survive.
    button->setEnabled(false);
    EXPECT_EQ(shownImage(button), "res/ui/common/common_btn_price_off.png");
    EXPECT_EQ(button->label->getOutlineColor(), Color4B::BLACK);
    EXPECT_EQ(button->label2->getOutlineColor(), Color4B::BLACK);
}

// All three parts share one line at 57.5, which is 100 / 2 + 7.5. On a width of 300 their centres
// 90, 195 and 255 are 0.3, 0.65 and 0.85 of the width.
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
    // The currency sets the icon's scale along with its picture, so 0.8 is expected without a call
    // to setPriceIconScale().
    button->setPriceIcon(E_GOODS::GEM);
    EXPECT_EQ(button->label->getString(), "Buy");
    EXPECT_EQ(button->label2->getString(), "1,200");
    EXPECT_FLOAT_EQ(button->label2->getTTFConfig().fontSize, 30.0f);
    EXPECT_EQ(button->icon2->getFileName(), "res/icon/goods/crystal.png");
    EXPECT_FLOAT_EQ(button->icon2->getScale(), 0.8f);
}

TEST_F(PriceButtonTest, FreeLookSwapsThePicturesAndHidesThePrice) {
    const struct {
        PriceButton::TYPE type;
        const char* freeNormal;
        const char* freeDisabled;
        const char* paidNormal;
        const char* paidDisabled;
    } cases[] = {
        {PriceButton::TYPE_PRICE_GREEN, "res/ui/common/common_btn_1.png",
         "res/ui/common/common_btn_1_off.png", "res/ui/common/common_btn_price_1.png",
         "res/ui/common/common_btn_price_off.png"},
        {PriceButton::TYPE_PRICE_PURPLE, "res/ui/common/common_btn_2.png",
         "res/ui/common/common_btn_2_off.png", "res/ui/common/common_btn_price_2.png",
         "res/ui/common/common_btn_price_off.png"},
    };
    // The order of calls matters: the button is disabled once while free and once after going back
    // to paid. This shows that setFreeButton() exchanges the normal and the disabled picture
    // together, and that switching it off restores the title height, the icon and the price.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        PriceButton* button = PriceButton::create(c.type, Size(230, 100), {});
        button->setFreeButton(true);
        EXPECT_EQ(shownImage(button), c.freeNormal);
        EXPECT_FLOAT_EQ(button->label->getPositionY(), 57.5f);
        EXPECT_FALSE(button->icon2->isVisible());
        EXPECT_FALSE(button->label2->isVisible());
        button->setEnabled(false);
        EXPECT_EQ(shownImage(button), c.freeDisabled);
        button->setEnabled(true);
        button->setFreeButton(false);
        EXPECT_EQ(shownImage(button), c.paidNormal);
        EXPECT_FLOAT_EQ(button->label->getPositionY(), 80.0f);
        EXPECT_TRUE(button->icon2->isVisible());
        EXPECT_TRUE(button->label2->isVisible());
        button->setEnabled(false);
        EXPECT_EQ(shownImage(button), c.paidDisabled);
    }

    // With no price beside it the title of a plain look moves to the middle, 300 / 2 = 150, and
    // returns to 300 * 0.3 = 90 when the price comes back.
    PriceButton* plain = PriceButton::create(PriceButton::TYPE_PLAIN_PURPLE, Size(300, 100), {});
    plain->setFreeButton(true);
    EXPECT_FLOAT_EQ(plain->label->getPositionX(), 150.0f);
    EXPECT_FALSE(plain->label2->isVisible());
    plain->setFreeButton(false);
    EXPECT_FLOAT_EQ(plain->label->getPositionX(), 90.0f);
    EXPECT_TRUE(plain->label2->isVisible());

    // For type value 4 setFreeButton(true) changes nothing: the title stays at 90 and both price
    // and icon remain visible.
    PriceButton* other = PriceButton::create(static_cast<PriceButton::TYPE>(4), Size(300, 100), {});
    other->setFreeButton(true);
    EXPECT_EQ(shownImage(other), "res/ui/common/common_btn_2.png");
    EXPECT_FLOAT_EQ(other->label->getPositionX(), 90.0f);
    EXPECT_TRUE(other->label2->isVisible());
    EXPECT_TRUE(other->icon2->isVisible());
}

// At height 70 the title still follows height / 2 + 30 = 65, but its font size stops at 1 instead
// of falling to zero or below.
TEST_F(PriceButtonTest, ALowPriceLookKeepsAPositiveTitleSize) {
    PriceButton* button = PriceButton::create(PriceButton::TYPE_PRICE_GREEN, Size(230, 70), {});
    ASSERT_NE(button->label, nullptr);
    EXPECT_FLOAT_EQ(button->label->getTTFConfig().fontSize, 1.0f);
    EXPECT_EQ(button->label->getPosition(), Vec2(115, 65));
}

TEST_F(PriceButtonTest, PriceDataShowsTheAmountAndTheRewardIcon) {
    PriceButton* price = PriceButton::create(PriceButton::TYPE_PRICE_GREEN, Size(230, 100), {});
    // The arguments are reward type, reward index and amount. Type 1 with index 2 leads to the
    // same crystal picture and 0.8 scale as setPriceIcon(E_GOODS::GEM).
    price->setPriceData(1, 2, 350);
    EXPECT_EQ(price->label2->getString(), "350");
    EXPECT_EQ(price->icon2->getFileName(), "res/icon/goods/crystal.png");
    EXPECT_FLOAT_EQ(price->icon2->getScale(), 0.8f);

    PriceButton* plain = PriceButton::create(PriceButton::TYPE_PLAIN_GREEN, Size(300, 100), {});
    // Set before the data on purpose: setPriceData() chooses the scale anew, so the item icon ends
    // at 1.0 and not at 0.5.
    plain->setPriceIconScale(0.5f);
    plain->setPriceData(3, 5, 12);
    EXPECT_EQ(plain->label2->getString(), "12");
    EXPECT_EQ(plain->icon2->getFileName(), "res/icon/item/item_5.png");
    EXPECT_FLOAT_EQ(plain->icon2->getScale(), 1.0f);
    plain->setTitleTextSize(20.0f);
    plain->setPriceTextSize(22.0f);
    EXPECT_FLOAT_EQ(plain->label->getTTFConfig().fontSize, 20.0f);
    EXPECT_FLOAT_EQ(plain->label2->getTTFConfig().fontSize, 22.0f);
}

}  // namespace
