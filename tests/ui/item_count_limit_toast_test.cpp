/*
 * Exercises the cap on InfoItem's count and the toast raised when an addition goes past it. Each
 * case sets the toast's format, pushes an item over kMaxCount and reads the text back from the
 * popup manager.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/equipment/info_item.h"
#include "support/language_texts.h"
#include "toast_fixture.h"
#include "toolkit/language.h"

namespace {

class InfoItemToastTest : public toolkit_test::ToastTest {
protected:
    void setTexts(const char* full) {
        // Copies the current texts and overrides two keys, so the other entries stay in the table
        // handed over.
        Language::TextTable texts = testing_support::currentTexts();
        texts["common_44"] = full;
        texts["item_name_7"] = "Potion";
        Language::SetTextTable(0, texts);
    }
};

TEST_F(InfoItemToastTest, CountStopsAtItsLimitAndSaysSo) {
    setTexts("%s cannot hold more");
    InfoItem item;
    item.setNameKey("item_name_7");
    item.setCount(InfoItem::kMaxCount - 1);
    // Landing exactly on the limit raises no toast; only the next addition does.
    item.addCount(1);
    EXPECT_EQ(item.getCount(), InfoItem::kMaxCount);
    EXPECT_FALSE(manager()->isToastPopup());

    item.addCount(1);
    EXPECT_EQ(item.getCount(), InfoItem::kMaxCount);
    ASSERT_TRUE(manager()->isToastPopup());
    EXPECT_EQ(toastText(), "Potion cannot hold more");
}

// The text is a format from the language table: conversions it has no argument for stay as written.
TEST_F(InfoItemToastTest, AFormatAskingForMoreThanTheNameIsCheckedNotTrusted) {
    setTexts("%s %s %d %n");
    InfoItem item;
    item.setNameKey("item_name_7");
    item.setCount(7);
    // 7 + kMaxCount is 7 past the limit, so the count must be clamped.
    item.addCount(InfoItem::kMaxCount);
    EXPECT_EQ(item.getCount(), InfoItem::kMaxCount);
    ASSERT_TRUE(manager()->isToastPopup());
    EXPECT_EQ(toastText(), "Potion %s %d %n");
}

}  // namespace
