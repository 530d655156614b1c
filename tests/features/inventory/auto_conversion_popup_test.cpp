/*
 * Checks the look of two buttons on the automatic conversion popup and what a touch on one of its
 * rows does. Both tests open the shared popup through showPopup and then read its controls, by
 * name for buttons and by conversion kind for check marks. Touches go in as screen points, and the
 * stored user settings are read to show that a touch alone saves nothing.
 */
#include <gtest/gtest.h>

#include "data/e_auto_conversion_type.h"
#include "features/inventory/auto_conversion_popup.h"
#include "features/inventory/inventory_fixture.h"
#include "platform/io/user_default.h"
#include "platform/scene/sprite.h"
#include "support/language_texts.h"
#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "ui/text_button.h"

namespace {

using inventory_test::InventoryTest;
using Kind = E_AUTO_CONVERSION_TYPE;

// The HUD's automatic conversion settings, with texts that say which button they name.
class AutoConversionPopupTest : public InventoryTest {
protected:
    void SetUp() override {
        InventoryTest::SetUp();
        // Starts from a copy of the current texts, so the table handed back still holds those the
        // inventory fixture relies on.
        Language::TextTable texts = testing_support::currentTexts();
        texts["common_1703"] = "release";
        texts["common_2357"] = "apply";
        Language::SetTextTable(0, texts);
        resources.writePng("res/ui/common/common_check_1.png", 40, 40);
        resources.writePng("res/ui/common/popup/common_popup_check_bg.png", 40, 40);
    }
    static AutoConversionPopup* conversion() { return AutoConversionPopup::shared(); }
};

TEST_F(AutoConversionPopupTest, ReleaseAndApplyCarryWhiteTextsOutlinedInBlackOnTheirOwnLooks) {
    conversion()->showPopup([] {});
    // One on the purple look, one on the green, whose own outlines differ.
    const struct {
        const char* name;
        const char* text;
    } cases[] = {{"RELEASE", "release"}, {"APPLY", "apply"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The label belongs to TextButton, so the button found by name is cast first; a wrong name
        // or type stops at the assertion.
        auto* button = dynamic_cast<TextButton*>(conversion()->getButton(c.name));
        ASSERT_NE(button, nullptr);
        ZubNode::ZubLabel* label = button->label;
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.text);
        EXPECT_FLOAT_EQ(label->getTTFConfig().fontSize, 30.0f);
        EXPECT_EQ(label->getColor(), platform::Color3B::WHITE);
        ASSERT_TRUE(label->isOutlineEnabled());
        EXPECT_EQ(label->getOutlineColor(), platform::Color4B::BLACK);
        ASSERT_TRUE(label->isShadowEnabled());
        EXPECT_EQ(label->getShadowColor(), platform::Color4B::BLACK);
        EXPECT_EQ(label->getShadowOffset(), platform::Size(0.0f, -2.0f));
    }
}

TEST_F(AutoConversionPopupTest, TouchingARowFlipsItsMarkAndStoresNothing) {
    // Removes any value left from earlier, so that the row starts unmarked and the last check can
    // only fail if this test's own steps stored the key.
    platform::UserDefault::getInstance().deleteValueForKey("AUTO_CONVERSION_102");
    conversion()->showPopup([] {});
    platform::Sprite* mark = conversion()->getCheckMark(Kind::PART_GEAR_MATERIAL);
    ASSERT_NE(mark, nullptr);
    // The mark sits on its check background, which sits on the row.
    platform::Node* row = mark->getParent() ? mark->getParent()->getParent() : nullptr;
    ASSERT_NE(row, nullptr);
    const platform::Size size = row->getContentSize();
    // Aims three quarters across the row at mid-height and converts the point to world space for
    // the touch. In a row 400 by 80 that is (300, 40) from its corner.
    const platform::Vec2 at = row->convertToWorldSpace(platform::Vec2(size.width * 0.75f, size.height / 2.0f));
    // The first touch sets the mark and the second clears it. The other kind is checked each time
    // to show that a touch flips only its own row.
    for (bool expected : {true, false}) {
        down(at);
        up(at);
        EXPECT_EQ(conversion()->isChecked(Kind::PART_GEAR_MATERIAL), expected);
        EXPECT_FALSE(conversion()->isChecked(Kind::PART_GEAR));
    }
    EXPECT_FALSE(platform::UserDefault::getInstance().hasKey("AUTO_CONVERSION_102"));
}

}  // namespace
