#include "ui/text_button.h"

#include <gtest/gtest.h>

#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "support/platform_test.h"
#include "support/resource_dir.h"
#include "toolkit/zub_label.h"

namespace {

using platform::Color4B;
using platform::Size;

class TextButtonTest : public support::PlatformTest {
protected:
    void SetUp() override {
        PlatformTest::SetUp();
        for (const char* image : {"res/ui/common/common_btn_1.png", "res/ui/common/common_btn_1_off.png",
                                  "res/ui/common/common_btn_2.png", "res/ui/common/common_btn_11_on.png",
                                  "res/ui/common/common_btn_13_off.png", "res/ui/common/common_btn_13_on.png",
                                  "res/ui/common/common_alarm.png"}) {
            resources.writePng(image, 60, 60);
        }
        resources.write("fonts/NotoSansCJKkr-Medium.otf", "font");
    }

    // The image file the background shows, below the resource root.
    std::string shownImage(const TextButton* button) const {
        const std::string& file = button->scale9Sprite->getSprite()->getFileName();
        const std::string& root = resources.path();
        return file.compare(0, root.size(), root) == 0 ? file.substr(root.size()) : file;
    }

    testing_support::ResourceDir resources;
};

TEST_F(TextButtonTest, FontSizeFollowsTheHeightWithinItsRange) {
    const struct {
        float height;
        float fontSize;
    } cases[] = {{70, 28}, {82, 30}, {84, 32}, {100, 32}};
    for (const auto& c : cases) {
        TextButton* button = TextButton::create(TextButton::TYPE_GREEN, Size(200, c.height), {});
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->label, nullptr);
        EXPECT_FLOAT_EQ(button->label->getTTFConfig().fontSize, c.fontSize) << c.height;
        EXPECT_FLOAT_EQ(button->label->getPositionY(), c.height * 0.5f + 6.0f);
    }
}

TEST_F(TextButtonTest, ImagesAndOutlinesByLook) {
    const struct {
        TextButton::TYPE type;
        const char* normal;
        const char* disabled;
        Color4B outline;
    } cases[] = {
        {TextButton::TYPE_GREEN, "res/ui/common/common_btn_1.png", "res/ui/common/common_btn_1_off.png",
         Color4B(60, 130, 95, 255)},
        {TextButton::TYPE_PURPLE, "res/ui/common/common_btn_2.png", "res/ui/common/common_btn_1_off.png",
         Color4B(140, 55, 140, 255)},
        {TextButton::TYPE_HIGHLIGHT, "res/ui/common/common_btn_11_on.png",
         "res/ui/common/common_btn_1_off.png", Color4B::BLACK},
        // Every look but green, highlight and tab takes the purple outline.
        {TextButton::TYPE_OUTLINED, "res/ui/common/common_btn_2.png", "res/ui/common/common_btn_1_off.png",
         Color4B(140, 55, 140, 255)},
    };
    for (const auto& c : cases) {
        TextButton* button = TextButton::create(c.type, Size(200, 84), {});
        EXPECT_EQ(button->getContentSize(), Size(200, 84));
        EXPECT_EQ(shownImage(button), c.normal);
        EXPECT_EQ(button->label->getOutlineColor(), c.outline);
        EXPECT_EQ(button->label->getOutlineSize(), 1);
        EXPECT_TRUE(button->label->isShadowEnabled());
        button->setEnabled(false);
        EXPECT_EQ(shownImage(button), c.disabled);
        EXPECT_EQ(button->label->getOutlineColor(), Color4B::BLACK);
        // Enabled again, each look takes its own outline back.
        button->setEnabled(true);
        EXPECT_EQ(button->label->getOutlineColor(), c.outline);
    }
}

TEST_F(TextButtonTest, TabShowsItsSelectedLookWhenDisabled) {
    TextButton* tab = TextButton::create(TextButton::TYPE_TAB, Size(150, 70), {});
    EXPECT_EQ(shownImage(tab), "res/ui/common/common_btn_13_off.png");
    EXPECT_FALSE(tab->label->isOutlineEnabled());
    EXPECT_FALSE(tab->label->isShadowEnabled());
    EXPECT_EQ(tab->label->getColor(), platform::Color3B(125, 108, 82));
    EXPECT_FLOAT_EQ(tab->label->getPositionY(), 70 * 0.53f);

    tab->setEnabled(false);
    EXPECT_EQ(shownImage(tab), "res/ui/common/common_btn_13_on.png");
    EXPECT_EQ(tab->label->getOutlineColor(), Color4B::BLACK);
    EXPECT_TRUE(tab->label->isShadowEnabled());
    EXPECT_EQ(tab->label->getColor(), platform::Color3B(247, 245, 235));
}

TEST_F(TextButtonTest, TextKeepsAGivenSizeAcrossLaterTexts) {
    TextButton* button = TextButton::create(TextButton::TYPE_GREEN, Size(200, 100), {});
    button->setText("OK", 0.0f);
    EXPECT_EQ(button->label->getString(), "OK");
    EXPECT_FLOAT_EQ(button->label->getTTFConfig().fontSize, 32.0f);
    button->setText("Close", 24.0f);
    button->setText("Cancel", 0.0f);
    EXPECT_FLOAT_EQ(button->label->getTTFConfig().fontSize, 24.0f);
}

TEST_F(TextButtonTest, CarriesAHiddenAlarmDotInTheTopRightCorner) {
    TextButton* button = TextButton::create(TextButton::TYPE_GREEN, Size(200, 100), {});
    ASSERT_NE(button->icon, nullptr);
    EXPECT_EQ(button->icon->getFileName(), "res/ui/common/common_alarm.png");
    EXPECT_FALSE(button->icon->isVisible());
    EXPECT_EQ(button->icon->getPosition(), platform::Vec2(200, 100));
    EXPECT_EQ(button->icon->getAnchorPoint(), platform::Vec2(1, 1));

    // Setting the alarm shows and hides that same dot, where it stands.
    button->setAlarm(true);
    EXPECT_TRUE(button->icon->isVisible());
    EXPECT_TRUE(button->isAlarm());
    EXPECT_EQ(button->icon->getPosition(), platform::Vec2(200, 100));
    EXPECT_EQ(button->icon2, nullptr);
    button->setAlarm(false);
    EXPECT_FALSE(button->icon->isVisible());
    EXPECT_FALSE(button->isAlarm());
}

TEST_F(TextButtonTest, CallersMayGiveTheirOwnPictures) {
    TextButton* button = TextButton::create(TextButton::TYPE_GREEN, "res/ui/common/common_btn_11_on.png",
                                            "res/ui/common/common_btn_11_on.png",
                                            "res/ui/common/common_btn_13_on.png", Size(200, 82), {});
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(shownImage(button), "res/ui/common/common_btn_11_on.png");
    EXPECT_FLOAT_EQ(button->label->getTTFConfig().fontSize, 30.0f);
    button->setEnabled(false);
    EXPECT_EQ(shownImage(button), "res/ui/common/common_btn_13_on.png");
}

}  // namespace
