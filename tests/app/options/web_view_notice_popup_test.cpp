/*
 * Drives the notice popup that the HUD owns, with the clock pinned to one day so that the
 * do-not-show value is predictable. Ticking the box makes the popup offer today's date as that
 * value, and only the close button writes it to the user defaults; hiding by other means leaves
 * the stored value alone. The tests go through builtNotice() when they need a shown popup, because
 * the notice's own showPopup leaves it hidden. The last test follows the web view's history, which
 * decides whether the back button is visible.
 */
#include "app/options/web_view_notice_popup.h"

#include <gtest/gtest.h>

#include <chrono>

#include "app/options/options_fixture.h"
#include "platform/core/wall_clock.h"
#include "platform/io/user_default.h"
#include "platform/scene/sprite.h"
#include "platform/ui/web_view.h"
#include "scene/hud_popup_of.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/text_button.h"

namespace {

class WebViewNoticePopupTest : public options_test::OptionsTest {
protected:
    void SetUp() override {
        OptionsTest::SetUp();
        // Noon UTC on 7 May 2024 is 7 May in every zone within twelve hours.
        platform::WallClock::setTimeSource(
            [] { return std::chrono::system_clock::time_point(std::chrono::seconds(1715083200)); });
    }
    void TearDown() override {
        // The time source is set through a static call and would outlast this test, so an empty
        // one replaces the pinned clock.
        platform::WallClock::setTimeSource({});
        OptionsTest::TearDown();
    }

    // The HUD's notice, built and shown as a first show would (the notice never shows itself).
    WebViewNoticePopup* builtNotice() {
        WebViewNoticePopup* notice = hudPopupOf<WebViewNoticePopup>();
        // The qualified call skips the notice's own showPopup and runs the base version, which
        // does make it visible.
        notice->PopupBase::showPopup();
        return notice;
    }
    static std::string storedValue() {
        // The default "unset" tells a key that was never written from one that holds "", which is
        // what an unticked close stores.
        return platform::UserDefault::getInstance().getStringForKey(WebViewNoticePopup::kNoShowKey, "unset");
    }
};

TEST_F(WebViewNoticePopupTest, TodayIsTheLocalDateWithoutLeadingZeros) {
    EXPECT_EQ(WebViewNoticePopup::ToDay(), "2024_5_7_webview_notice_no_show");
}

TEST_F(WebViewNoticePopupTest, TheHudKeepsOneHiddenNoticeThatItsShowOnlyHides) {
    WebViewNoticePopup* notice = hudPopupOf<WebViewNoticePopup>();
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->isVisible());
    notice->showPopup(true);
    EXPECT_FALSE(notice->isVisible());
    EXPECT_EQ(notice->getWebView(), nullptr);
    // Hiding one never built does nothing.
    notice->hidePopup();
    EXPECT_EQ(notice->getParent(), hud());
}

TEST_F(WebViewNoticePopupTest, TheTickDecidesWhatTheCloseButtonStores) {
    WebViewNoticePopup* notice = builtNotice();
    // Seeded with the day before, so both a write and the lack of one can be seen.
    platform::UserDefault::getInstance().setStringForKey(WebViewNoticePopup::kNoShowKey, "2024_5_6_webview_notice_no_show");
    notice->onClickCheck(notice->getCheckBox());
    EXPECT_TRUE(notice->getTick()->isVisible());
    EXPECT_EQ(notice->getNoShowValue(), "2024_5_7_webview_notice_no_show");

    // The back key hides without storing.
    notice->hidePopup();
    EXPECT_EQ(storedValue(), "2024_5_6_webview_notice_no_show");

    // The tick from the first click survives hiding: the close below stores today's value without
    // another click.
    notice->PopupBase::showPopup();
    auto* close = notice->getChildByName("BG")->getChildByName<ZubNode::ZubSpriteButton>("CLOSE");
    ASSERT_NE(close, nullptr);
    tap(close->getParent()->convertToWorldSpace(close->getPosition()));
    EXPECT_EQ(storedValue(), "2024_5_7_webview_notice_no_show");
    EXPECT_FALSE(notice->isVisible());

    // Two taps on the area around the box leave it unticked, and an unticked close stores "".
    notice->PopupBase::showPopup();
    // The area may sit directly under BG or one level further down, so both places are searched.
    platform::Node* area = notice->getChildByName("BG")->getChildByName("TAP_AREA");
    if (area == nullptr) {
        for (platform::Node* child : notice->getChildByName("BG")->getChildren())
            if (platform::Node* found = child->getChildByName("TAP_AREA")) area = found;
    }
    ASSERT_NE(area, nullptr);
    const platform::Vec2 middle = area->convertToWorldSpace(
        platform::Vec2(area->getContentSize().width / 2.0f, area->getContentSize().height / 2.0f));
    // The box is still ticked from the first click. One tap clears it, and the next two take it on
    // and off again.
    tap(middle);
    EXPECT_FALSE(notice->getTick()->isVisible());
    tap(middle);
    tap(middle);
    EXPECT_FALSE(notice->getTick()->isVisible());
    EXPECT_EQ(notice->getNoShowValue(), "");
    tap(close->getParent()->convertToWorldSpace(close->getPosition()));
    EXPECT_EQ(storedValue(), "");
}

TEST_F(WebViewNoticePopupTest, TheBackButtonShowsExactlyWhileThePageHasHistory) {
    WebViewNoticePopup* notice = builtNotice();
    platform::WebView* view = notice->getWebView();
    // The first load leaves nothing to go back to. The second adds one step, which the back button
    // uses up and then hides.
    view->loadURL("https://notice.invalid/");
    EXPECT_FALSE(notice->getBackButton()->isVisible());
    view->loadURL("https://notice.invalid/link");
    EXPECT_TRUE(notice->getBackButton()->isVisible());
    // One handler serves the check box and the back button, and the sender passed in picks the
    // action.
    notice->onClickCheck(notice->getBackButton());
    EXPECT_EQ(view->getCurrentURL(), "https://notice.invalid/");
    EXPECT_FALSE(notice->getBackButton()->isVisible());
    // Nowhere further back to go.
    notice->onClickCheck(notice->getBackButton());
    EXPECT_EQ(view->getCurrentURL(), "https://notice.invalid/");
}

}  // namespace
