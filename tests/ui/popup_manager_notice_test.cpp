/*
 * Checks the notice and chat banners: their layout, how long they stay, how they blink, and how a
 * sticky banner resists plain shows and hides. Both are built by the manager on separate layers,
 * and the fixture finds them by z-order and position among the scene's children. Time moves only
 * when a test steps frames, so the tests read the background's opacity and the manager's flags
 * just before and just after each expected end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/layer.h"
#include "popup_fixture.h"
#include "support/frame_stepper.h"
#include "toolkit/zub_label.h"
#include "ui/popup_manager.h"

namespace {

using platform::Vec2;

class NoticePopupTest : public toolkit_test::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // Both background pictures are written before the manager builds the banners.
        resources.writePng("res/ui/common/common_text_bg_1.png", 200, 40);
        resources.writePng("res/ui/common/common_text_bg_6.png", 200, 40);
        manager()->initPopupManager(scene());
        // The banners are the last two plain layers over everything, notice first; the toast
        // layer at the same z-order comes before them.
        std::vector<platform::Node*> top;
        for (platform::Node* child : scene()->getChildren()) {
            if (child->getLocalZOrder() == 1000000 && dynamic_cast<platform::Layer*>(child)) top.push_back(child);
        }
        // Two layers are the least the next line can work with: size() - 2 is unsigned and would
        // wrap to a huge index for a shorter list.
        ASSERT_GE(top.size(), 2u);
        notice = top[top.size() - 2];
        chat = top.back();
        ASSERT_NE(notice, nullptr);
        ASSERT_NE(chat, nullptr);
    }

    static platform::Node* background(const platform::Node* layer) { return layer->getChildByName("bg"); }
    static ZubNode::ZubLabel* contents(const platform::Node* layer) {
        return background(layer)->getChildByName<ZubNode::ZubLabel>("contents");
    }

    // Times the background of the layer comes to full opacity within the given seconds.
    static int peaks(const platform::Node* layer, float seconds) {
        // Samples the opacity after each frame and counts the changes from not full to full.
        // Opacities of 200, 255, 255, 100, 255 give 2, since staying at the peak adds nothing. A
        // background already full on the first sampled frame counts as one.
        int count = 0;
        bool atPeak = false;
        for (int frame = 0; frame * support::kFrame < seconds; ++frame) {
            support::stepFrames(1);
            const bool full = background(layer)->getOpacity() == 255;
            if (full && !atPeak) ++count;
            atPeak = full;
        }
        return count;
    }

    platform::Node* notice = nullptr;
    platform::Node* chat = nullptr;
};

TEST_F(NoticePopupTest, BannerSitsNearTheTopAndFitsItsText) {
    EXPECT_FALSE(manager()->isNoticePopup());
    EXPECT_FALSE(notice->isVisible());
    EXPECT_TRUE(notice->isCascadeOpacityEnabled());
    platform::Node* bg = background(notice);
    ASSERT_NE(bg, nullptr);
    ASSERT_NE(contents(notice), nullptr);
    // The anchor is the middle of the top edge, so a taller text makes the banner grow downwards
    // from the same place.
    EXPECT_EQ(bg->getAnchorPoint(), Vec2(0.5f, 1.0f));
    const platform::Size& screen = notice->getContentSize();
    EXPECT_EQ(bg->getPosition(), Vec2(screen.width * 0.5f, screen.height * 0.775f));

    manager()->showNoticePopup("Maintenance at noon", 0.0f, false);
    EXPECT_TRUE(manager()->isNoticePopup());
    EXPECT_EQ(contents(notice)->getString(), "Maintenance at noon");
    // One line of size 24 is 28.8 high.
    EXPECT_FLOAT_EQ(bg->getContentSize().height, 28.8f + 30.0f);
    EXPECT_FLOAT_EQ(bg->getContentSize().width, screen.width - 50.0f);
    EXPECT_FLOAT_EQ(contents(notice)->getPositionX(), bg->getContentSize().width * 0.5f);
    // Half of the height of 58.8, so the text is centred vertically as well.
    EXPECT_FLOAT_EQ(contents(notice)->getPositionY(), 29.4f);
    EXPECT_EQ(bg->getOpacity(), 0);
    EXPECT_FALSE(manager()->isChatNoticePopup());
}

TEST_F(NoticePopupTest, UntimedBannerShowsForTwoAndAHalfSeconds) {
    manager()->showNoticePopup("n", 0.0f, false);
    support::stepFor(1.0f);
    EXPECT_EQ(background(notice)->getOpacity(), 255);
    // 2.4 s in all, just before the end; the next 0.15 s passes 2.5 s.
    support::stepFor(1.4f);
    EXPECT_TRUE(manager()->isNoticePopup());
    support::stepFor(0.15f);
    EXPECT_FALSE(manager()->isNoticePopup());
    EXPECT_EQ(background(notice)->getOpacity(), 0);
}

TEST_F(NoticePopupTest, TimedBannerBlinksFourTimesOverItsTime) {
    manager()->showNoticePopup("n", 4.0f, false);
    // Four blinks share the given time: one second each here, and half a second each in the
    // two-second show below. Counting stops 0.05 s early so that the banner is still up for the
    // next check.
    EXPECT_EQ(peaks(notice, 3.95f), 4);
    EXPECT_TRUE(manager()->isNoticePopup());
    support::stepFor(0.1f);
    EXPECT_FALSE(manager()->isNoticePopup());
    // Shown again, it blinks again from the start.
    manager()->showNoticePopup("n", 2.0f, false);
    EXPECT_EQ(peaks(notice, 2.1f), 4);
    EXPECT_FALSE(manager()->isNoticePopup());
}

TEST_F(NoticePopupTest, StickyBannerOutlastsNormalOnes) {
    manager()->showNoticePopup("sticky", 1.0f, true);
    // The plain text is dropped, not queued: the sticky text stays, and nothing follows when it
    // ends.
    manager()->showNoticePopup("normal", 0.0f, false);
    EXPECT_EQ(contents(notice)->getString(), "sticky");
    manager()->hideNoticePopup(false);
    EXPECT_TRUE(manager()->isNoticePopup());
    // Its own end hides it.
    support::stepFor(1.05f);
    EXPECT_FALSE(manager()->isNoticePopup());

    manager()->showNoticePopup("sticky", 0.0f, true);
    manager()->hideNoticePopup(true);
    EXPECT_FALSE(manager()->isNoticePopup());
    // The forced hide also ended the sticky state, otherwise this plain show would be ignored.
    manager()->showNoticePopup("normal", 0.0f, false);
    EXPECT_TRUE(manager()->isNoticePopup());
}

TEST_F(NoticePopupTest, StickyBannerTakesOverFromABlinkingOne) {
    manager()->showNoticePopup("normal", 1.0f, false);
    support::stepFor(0.5f);
    manager()->showNoticePopup("sticky", 4.0f, true);
    EXPECT_EQ(contents(notice)->getString(), "sticky");
    // This is 1.5 s after the first show, past its one-second end. The banner is still up, so the
    // old ending no longer acts on it; the sticky one ends 4 s after its own start.
    support::stepFor(1.0f);
    EXPECT_TRUE(manager()->isNoticePopup());
    support::stepFor(3.05f);
    EXPECT_FALSE(manager()->isNoticePopup());
}

TEST_F(NoticePopupTest, ChatBannerRunsOnItsOwnLayer) {
    EXPECT_TRUE(contents(chat)->getBBCode());
    EXPECT_FALSE(contents(notice)->getBBCode());
    manager()->showNoticePopup("notice", 0.0f, false);
    manager()->showChathatNoticePopup("[ff0000]chat", 1.0f, false);
    // With BBCode on, the colour tag is taken out of the text and just the readable part is left.
    EXPECT_EQ(contents(chat)->getString(), "chat");
    EXPECT_TRUE(manager()->isChatNoticePopup());
    support::stepFor(1.05f);
    EXPECT_FALSE(manager()->isChatNoticePopup());
    EXPECT_TRUE(manager()->isNoticePopup());

    manager()->showChathatNoticePopup("sticky chat", 0.0f, true);
    manager()->hideChatNoticePopup(false);
    EXPECT_TRUE(manager()->isChatNoticePopup());
    manager()->hideChatNoticePopup(true);
    EXPECT_FALSE(manager()->isChatNoticePopup());
    // The notice was shown 1.05 s ago and lasts 2.5 s, so it is still running and the forced hide
    // of the chat banner has not touched it.
    EXPECT_TRUE(manager()->isNoticePopup());
}

}  // namespace
