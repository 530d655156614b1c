/*
 * Checks a button built from a stretched background, two labels, a main icon and an alarm dot. The
 * type picks the images, the layout and the visible parts, the colour picks the green or purple
 * look, and the enabled state switches image and outlines. Tests create a button at a given size,
 * change one of these and read the parts back. Several of them change type, text or icon in
 * sequence, because some values, such as font sizes, carry over from one call to the next.
 */
#include "ui/game_button.h"

#include <gtest/gtest.h>

#include "platform/render/sprite_frame_cache.h"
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
        // Every background and icon file that the tests below expect by name is created here,
        // apart from the sprite sheet that the icon test writes for itself.
        for (const char* image :
             {"res/ui/common/common_btn_1.png", "res/ui/common/common_btn_1_off.png",
              "res/ui/common/common_btn_price_1.png", "res/ui/common/common_btn_price_off.png",
              "res/ui/common/common_alarm.png", "res/icon/goods/crystal_s.png",
              "res/ui/guild/guild_point_s.png", "res/ui/common/common_btn_2.png",
              "res/ui/common/common_btn_ads.png", "res/ui/common/common_btn_price_2.png",
              "res/icon/goods/crystal.png", "res/ui/movemap/movemap_icon_ads.png",
              "res/ui/common/common_ad_icon.png", "res/ui/common/common_ad_icon_1.png"}) {
            resources.writePng(image, 120, 60);
        }
        resources.write("fonts/NotoSansCJKkr-Medium.otf", "font");
    }

    std::string shownImage(const GameButton* button) const {
        const std::string& file = button->scale9Sprite->getSprite()->getFileName();
        const std::string& root = resources.path();
        // Removes the temporary resource folder from the front of the name, so expectations can be
        // written as plain resource paths. A name that does not begin with that folder is returned
        // as it is.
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
    // The main text sits 30 above the middle: 108 / 2 + 30 = 84. The price line below it stays at
    // 42, the same height as on the 100 high button in the layout table.
    EXPECT_EQ(button->label->getPosition(), Vec2(115, 84));
    EXPECT_FLOAT_EQ(button->label2->getTTFConfig().fontSize, 26.0f);
    // The price is centred at 55% of the width, 126.5 here, to the right of the icon at 36.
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
    // The height is half the button plus 30 with the fraction dropped: 79 / 2 + 30 = 69.5 becomes
    // 69. The even heights 100 and 60 give 80 and 60 without rounding.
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
    // Enabling again must bring back the colour that belongs to the type and look, not leave the
    // black of the disabled state.
    button->setEnabled(true);
    EXPECT_EQ(button->label->getOutlineColor(), Color4B(60, 130, 95, 255));
}

TEST_F(GameButtonTest, TextsAndPriceIcon) {
    GameButton* button = GameButton::create(GameButton::TYPE_PRICE, Size(230, 108), {});
    // A size of zero means that the current font size is kept, which is why the price stays at the
    // 26 set by the price type.
    button->setText("Rename", 0.0f);
    button->setPriceText("1,200", 0.0f);
    EXPECT_EQ(button->label->getString(), "Rename");
    EXPECT_EQ(button->label2->getString(), "1,200");
    EXPECT_FLOAT_EQ(button->label2->getTTFConfig().fontSize, 26.0f);
    // Sizes above zero replace the current one, each label on its own.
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

void expectButtonPartAt(const Vec2& shown, const Vec2& expected) {
    // Coordinates are compared one by one with a small float tolerance, since some come from a
    // product such as 200 × 0.55 and need not be exact.
    EXPECT_FLOAT_EQ(shown.x, expected.x);
    EXPECT_FLOAT_EQ(shown.y, expected.y);
}

// Where each type puts its parts on a 200 × 100 button (m = 56, Y1 = 80).
TEST_F(GameButtonTest, EachTypeLaysOutItsParts) {
    // The size is the same for every row, so differences come from the type alone. Positions for
    // hidden parts are left empty and not compared. TYPE_GEM_PURPLE is the row to watch for
    // images: it has its own normal background but shares the disabled one with TYPE_PRICE.
    const struct {
        GameButton::Type type;
        const char* normal;
        const char* disabled;
        const char* icon;  // null: hidden
        float iconScale;
        Vec2 iconAt;
        Vec2 labelAt;
        bool price;
        Vec2 priceAt;
        float priceFont;
    } cases[] = {
        {GameButton::TYPE_TEXT,
         "common_btn_1.png",
         "common_btn_1_off.png",
         nullptr,
         0,
         {},
         {100, 56},
         false,
         {},
         28},
        {GameButton::TYPE_TEXT_AMOUNT,
         "common_btn_1.png",
         "common_btn_1_off.png",
         nullptr,
         0,
         {},
         {100, 80},
         true,
         {100, 42},
         28},
        {GameButton::TYPE_GEM,
         "common_btn_1.png",
         "common_btn_1_off.png",
         "res/icon/goods/crystal.png",
         0.9f,
         {50, 56},
         {130, 56},
         false,
         {},
         28},
        {GameButton::TYPE_GEM_PURPLE,
         "common_btn_2.png",
         "common_btn_price_off.png",
         "res/icon/goods/crystal.png",
         0.9f,
         {50, 56},
         {130, 56},
         false,
         {},
         28},
        {GameButton::TYPE_TEXT_GEM_AMOUNT,
         "common_btn_1.png",
         "common_btn_1_off.png",
         "res/icon/goods/crystal.png",
         1.0f,
         {130, 56},
         {64, 56},
         true,
         {170, 56},
         28},
        {GameButton::TYPE_TEXT_GEM_AMOUNT_SMALL,
         "common_btn_1.png",
         "common_btn_1_off.png",
         "res/icon/goods/crystal.png",
         0.7f,
         {104, 56},
         {40, 56},
         true,
         {154, 56},
         24},
        {GameButton::TYPE_PRICE,
         "common_btn_price_1.png",
         "common_btn_price_off.png",
         "res/icon/goods/crystal_s.png",
         0.8f,
         {36, 42},
         {100, 80},
         true,
         {110, 42},
         26},
        {GameButton::TYPE_ADS,
         "common_btn_ads.png",
         "common_btn_1_off.png",
         "res/ui/movemap/movemap_icon_ads.png",
         0.8f,
         {40, 56},
         {130, 56},
         false,
         {},
         28},
        {GameButton::TYPE_ADS_STACKED,
         "common_btn_ads.png",
         "common_btn_1_off.png",
         "res/ui/movemap/movemap_icon_ads.png",
         0.8f,
         {100, 75},
         {100, 30},
         false,
         {},
         28},
        {GameButton::TYPE_ADS_WIDE,
         "common_btn_ads.png",
         "common_btn_1_off.png",
         "res/ui/common/common_ad_icon.png",
         2.0f,
         {70, 70},
         {140, 60},
         false,
         {},
         28},
        {GameButton::TYPE_ADS_FREE,
         "common_btn_ads.png",
         "common_btn_1_off.png",
         "res/ui/common/common_ad_icon_1.png",
         2.0f,
         {100, 75},
         {100, 30},
         false,
         {},
         28},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        GameButton* button = GameButton::create(c.type, Size(200, 100), {});
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(shownImage(button), std::string("res/ui/common/") + c.normal);
        EXPECT_EQ(button->getContentSize(), Size(200, 100));
        // A null icon in the table stands for a hidden one, and its name, scale and position are
        // then skipped.
        EXPECT_EQ(button->icon->isVisible(), c.icon != nullptr);
        if (c.icon) {
            EXPECT_EQ(button->icon->getFileName(), c.icon);
            EXPECT_FLOAT_EQ(button->icon->getScale(), c.iconScale);
            expectButtonPartAt(button->icon->getPosition(), c.iconAt);
        }
        EXPECT_TRUE(button->label->isVisible());
        expectButtonPartAt(button->label->getPosition(), c.labelAt);
        EXPECT_EQ(button->label2->isVisible(), c.price);
        if (c.price) {
            expectButtonPartAt(button->label2->getPosition(), c.priceAt);
        }
        // The font size is checked even where the price label is hidden, because it is set for
        // every type: 26 for TYPE_PRICE, 24 for the small amount type and 28 for the others.
        EXPECT_FLOAT_EQ(button->label2->getTTFConfig().fontSize, c.priceFont);
        EXPECT_FALSE(button->icon2->isVisible());
        // Disabling comes last in each round, as it changes the background that was checked above.
        button->setEnabled(false);
        EXPECT_EQ(shownImage(button), std::string("res/ui/common/") + c.disabled);
    }
}

TEST_F(GameButtonTest, OutlinesFollowStateTypeAndColour) {
    // Only some types take their outline from the colour. TYPE_TEXT is green for COLOR_GREEN and
    // purple for the unnamed value 7, while the purple gem type and the two advertising types
    // listed are black even when enabled.
    const struct {
        GameButton::Type type;
        GameButton::Color color;
        Color4B enabled;
    } cases[] = {
        {GameButton::TYPE_TEXT, GameButton::COLOR_GREEN, Color4B(60, 130, 95, 255)},
        {GameButton::TYPE_TEXT, static_cast<GameButton::Color>(7), Color4B(140, 55, 140, 255)},
        {GameButton::TYPE_GEM_PURPLE, GameButton::COLOR_GREEN, Color4B::BLACK},
        {GameButton::TYPE_ADS, GameButton::COLOR_GREEN, Color4B::BLACK},
        {GameButton::TYPE_ADS_FREE, GameButton::COLOR_PURPLE, Color4B::BLACK},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        GameButton* button = GameButton::create(c.type, c.color, Size(200, 100), {});
        EXPECT_EQ(button->label->getOutlineColor(), c.enabled);
        EXPECT_EQ(button->label2->getOutlineColor(), c.enabled);
        // For the types that are black anyway this changes nothing; for the coloured ones it
        // checks the way to black and back.
        button->setEnabled(false);
        EXPECT_EQ(button->label->getOutlineColor(), Color4B::BLACK);
        EXPECT_EQ(button->label2->getOutlineColor(), Color4B::BLACK);
        button->setEnabled(true);
        EXPECT_EQ(button->label->getOutlineColor(), c.enabled);
    }
}

TEST_F(GameButtonTest, AnyNonZeroColourDrawsThePurpleLook) {
    GameButton* button =
        GameButton::create(GameButton::TYPE_TEXT, static_cast<GameButton::Color>(3), Size(200, 100), {});
    // The value 3 is not kept: it reads back as COLOR_PURPLE, so later code has just two looks to
    // deal with.
    EXPECT_EQ(button->getButtonColor(), GameButton::COLOR_PURPLE);
    EXPECT_EQ(shownImage(button), "res/ui/common/common_btn_2.png");
    // Changing the type keeps the colour, so the purple price background appears rather than the
    // green one.
    button->setButtonType(GameButton::TYPE_PRICE);
    EXPECT_EQ(shownImage(button), "res/ui/common/common_btn_price_2.png");
    EXPECT_EQ(button->scale9Sprite->getCapInsets(), platform::Rect(58, 22, 1, 1));
    // The argument's enum decides what changes. A colour leaves the type alone, so the button is
    // still a price button, now with the green background.
    button->setButtonType(GameButton::COLOR_GREEN);
    EXPECT_EQ(shownImage(button), "res/ui/common/common_btn_price_1.png");
    button->setButtonType(GameButton::TYPE_TEXT);
    // The fixed point of the stretched background depends on the type: 30 up for text, 22 for
    // price, with the same 58 across.
    EXPECT_EQ(button->scale9Sprite->getCapInsets(), platform::Rect(58, 30, 1, 1));
    // The price font of the price type stays after a change of type.
    EXPECT_FLOAT_EQ(button->label2->getTTFConfig().fontSize, 26.0f);
}

TEST_F(GameButtonTest, PriceTextGoesWhereTheTypeShowsIt) {
    GameButton* amount = GameButton::create(GameButton::TYPE_TEXT_GEM_AMOUNT_SMALL, Size(200, 100), {});
    // The amount types show the price in the second label, and this one puts an x in front of the
    // text.
    amount->setPriceText("1,200", 0.0f);
    EXPECT_EQ(amount->label2->getString(), "x1,200");
    EXPECT_TRUE(amount->label2->isVisible());

    GameButton* gem = GameButton::create(GameButton::TYPE_GEM, Size(200, 100), {});
    // A gem button has no visible price label, so the text goes to the main label and the hidden
    // one keeps its initial zero.
    gem->setPriceText("1,200", 0.0f);
    EXPECT_EQ(gem->label->getString(), "1,200");
    EXPECT_EQ(gem->label2->getString(), "0");
    EXPECT_FALSE(gem->label2->isVisible());

    GameButton* price = GameButton::create(GameButton::TYPE_PRICE, Size(200, 100), {});
    // Type 1 and index 2 are the values the count box test reads back for gems. The call sets
    // number and icon together: the number is written without a comma, and the icon changes from
    // the small crystal to the regular one.
    price->setPriceData(1, 2, 1500u);
    EXPECT_EQ(price->label2->getString(), "1500");
    EXPECT_EQ(price->icon->getFileName(), "res/icon/goods/crystal.png");
}

TEST_F(GameButtonTest, ATypeAboveTheTableOnlyMovesTheMainLabelDown) {
    GameButton* button = GameButton::create(GameButton::TYPE_GEM, Size(200, 100), {});
    // The layout table above covers eleven types, and 11 lies past the last of them. Starting from
    // TYPE_GEM makes the leftovers visible: the label keeps its x of 130 and stands at the usual
    // 56, while the icon that the gem type showed is hidden.
    button->setButtonType(static_cast<GameButton::Type>(11));
    EXPECT_TRUE(button->label->isVisible());
    expectButtonPartAt(button->label->getPosition(), Vec2(130, 56));
    EXPECT_FALSE(button->label2->isVisible());
    EXPECT_FALSE(button->icon->isVisible());
    EXPECT_EQ(shownImage(button), "res/ui/common/common_btn_1.png");
}

TEST_F(GameButtonTest, IconSettersKeepWhatTheyAreNotGiven) {
    GameButton* button = GameButton::create(GameButton::TYPE_PRICE, Size(200, 100), {});
    // A negative scale means that the current one is kept, here the 0.8 of the price type. The
    // image is still replaced.
    button->setIcon("res/ui/guild/guild_point_s.png", -1.0f);
    EXPECT_FLOAT_EQ(button->icon->getScale(), 0.8f);
    button->setIcon("res/ui/guild/guild_point_s.png", 1.5f);
    EXPECT_FLOAT_EQ(button->icon->getScale(), 1.5f);

    resources.writePng("ui/sheet.png", 64, 64);
    // The frame has to be in the cache before setSpriteFrameIcon can find it by name, so the sheet
    // is written and registered first.
    resources.write("ui/sheet.json", R"({"frames": {"p1_1.png": {"rect": [0, 0, 20, 20]}}})");
    ASSERT_TRUE(platform::SpriteFrameCache::getInstance().addSpriteFramesWithFile("ui/sheet.json"));
    // Kept for comparing addresses only. The call puts another sprite in its place, so this
    // pointer must not be used to reach the old icon afterwards.
    platform::Sprite* old = button->icon;
    button->setSpriteFrameIcon("p1_1.png", -1.0f);
    EXPECT_NE(button->icon, old);
    EXPECT_EQ(button->icon->getSpriteFrameName(), "p1_1.png");
    // The new sprite has to take over the place of the old one, (36, 42) for a price button, as
    // well as its anchor and parent.
    EXPECT_EQ(button->icon->getPosition(), Vec2(36, 42));
    EXPECT_EQ(button->icon->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    EXPECT_EQ(button->icon->getParent(), button);

    // The new icon shows even where the type kept the old one hidden.
    GameButton* plain = GameButton::create(GameButton::TYPE_TEXT, Size(200, 100), {});
    ASSERT_FALSE(plain->icon->isVisible());
    // Read before the swap, because afterwards the button's icon is a different node.
    const Vec2 placed = plain->icon->getPosition();
    plain->setSpriteFrameIcon("p1_1.png", 0.75f);
    EXPECT_TRUE(plain->icon->isVisible());
    EXPECT_EQ(plain->icon->getPosition(), placed);
    EXPECT_FLOAT_EQ(plain->icon->getScale(), 0.75f);
}

}  // namespace
