/*
 * Taps through the terms popup, the age notice and the registration line of a running intro and
 * checks what shows, which pages open and what is logged. open() starts the scene and keeps its
 * pointer, and the lookup helpers read the nodes through that pointer at each call, so it has to
 * come before them. Popup buttons are found by name two levels below the panel, the confirm
 * button's state by its image path, and messages by the toast's z-order. Layout and pages depend
 * on two separate inputs, the device language and the game language.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/intro_fixture.h"
#include "build_settings.h"
#include "platform/kits/attribution_kit.h"
#include "platform/scene/sprite.h"
#include "platform/render/texture2d.h"
#include "toolkit/p_layer_color.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"

namespace {

using intro_test::IntroTest;

class IntroNoticesTest : public IntroTest {
protected:
    // The terms popup's touchable items by name, in the order they were built.
    std::vector<ZubNode::ZubButtonItem*> items(const std::string& name) const {
        std::vector<ZubNode::ZubButtonItem*> found;
        const platform::Node* panel = intro->getTermsLayer()->getChildByTag(100);
        for (platform::Node* child : panel->getChildren()) {
            for (platform::Node* item : child->getChildren()) {
                // Children of other types cast to null and are passed over. Buttons of two rows
                // may carry the same name; they come out in child order, so callers can index
                // them.
                auto* button = dynamic_cast<ZubNode::ZubButtonItem*>(item);
                if (button && button->getName() == name) found.push_back(button);
            }
        }
        return found;
    }
    ZubNode::ZubButtonItem* item(const std::string& name) const {
        const std::vector<ZubNode::ZubButtonItem*> found = items(name);
        return found.empty() ? nullptr : found.front();
    }
    static bool ticked(const ZubNode::ZubButtonItem* box) { return box->icon && box->icon->isVisible(); }
    std::string confirmImage() const {
        const ZubNode::ZubButtonItem* confirm = item("CLOSE");
        return confirm->scale9Sprite ? confirm->scale9Sprite->getSprite()->getTexture()->getPath() : "";
    }
    // The lit state is known by the image's file name alone, wherever its folder is. A confirm
    // button without a scale9Sprite gives an empty path and so reads as not lit.
    bool confirmLit() const { return confirmImage().find("common_btn_1.png") != std::string::npos; }
    // The toast the popup manager shows now.
    std::string toast() const {
        // The first child at the toast's z-order decides. If it is hidden, or lacks the background
        // with tag 100 or the label with tag 101, the answer is an empty string and no later child
        // is tried.
        for (platform::Node* child : intro->getChildren()) {
            if (child->getLocalZOrder() != PopupManager::kToastZOrder) continue;
            platform::Node* background = child->getChildByTag(100);
            auto* label = background ? background->getChildByTag<ZubNode::ZubLabel>(101) : nullptr;
            return label && child->isVisible() ? label->getString() : "";
        }
        return "";
    }
    // ASSERT_NE needs a void function, so the scene goes into the member instead of being
    // returned. One frame runs after the popup is shown, before a test touches it.
    void open(platform::LanguageType device, bool developer = false) {
        intro = runIntro(device, developer);
        ASSERT_NE(intro, nullptr);
        intro->showAgreementPopup();
        frame();
    }

    IntroScene* intro = nullptr;
};

TEST_F(IntroNoticesTest, KoreanTermsOpenTheirDocumentsBeforeTheirBoxesAndThePrivacyPageUncoversTwoRows) {
    // Both languages have to be Korean here: the device brings the layout with covers and a third
    // row, the game language brings the Korean pages expected below.
    Language::SetLanguage(IntroScene::kKoreanLanguage);
    open(platform::LanguageType::KOREAN);
    ASSERT_EQ(items("BOX2_DIM").size(), 2u);
    ASSERT_EQ(items("VIEW2").size(), 2u);

    // A covered box answers with the toast and stays unticked.
    tapOn(item("BOX1"));
    EXPECT_EQ(toast(), "COMMON_3313");
    EXPECT_FALSE(ticked(item("BOX1")));

    // The second of the two VIEW2 buttons is tapped on purpose: one visit to the page has to lift
    // the covers of both rows, while BOX1_DIM waits for its own document.
    tapOn(items("VIEW2")[1]);
    EXPECT_EQ(openedPages(), std::vector<std::string>{std::string(BuildSettings::kPrivacyPageKo)});
    EXPECT_TRUE(item("BOX1_DIM")->isVisible());
    EXPECT_FALSE(items("BOX2_DIM")[0]->isVisible());
    EXPECT_FALSE(items("BOX2_DIM")[1]->isVisible());
    tapOn(item("VIEW1"));
    EXPECT_EQ(openedPages().back(), BuildSettings::kTermsPageKo);
    EXPECT_FALSE(item("BOX1_DIM")->isVisible());

    // Rows 1 and 2 light the confirm button; row 3 never changes it.
    EXPECT_FALSE(confirmLit());
    // The ticked rows go through 1, then 1 and 3, then all three, then 1 and 2, then 2 alone. The
    // button is lit just in the two states that follow the tap on BOX2 and still hold row 1.
    tapOn(item("BOX1"));
    EXPECT_FALSE(confirmLit());
    tapOn(item("BOX3"));
    EXPECT_TRUE(ticked(item("BOX3")));
    EXPECT_FALSE(confirmLit());
    tapOn(item("BOX2"));
    EXPECT_TRUE(confirmLit());
    tapOn(item("BOX3"));
    EXPECT_TRUE(confirmLit());
    tapOn(item("BOX1"));
    EXPECT_FALSE(confirmLit());
    EXPECT_EQ(item("CLOSE")->getContentSize(), platform::Size(230.0f, 84.0f));
}

TEST_F(IntroNoticesTest, ConfirmingNeedsRowsOneAndTwoThenGoesOnToTheLoginOrTheAutomaticRestart) {
    // Only a Korean device with the restart flag and no developer build gets the newbie reset. The
    // other three cases each differ from that one in a single condition and end at the login
    // panel.
    struct Case {
        const char* what;
        platform::LanguageType device;
        bool restart;
        bool developer;
        bool loginPanel;  // else the newbie reset
    } cases[] = {
        {"global", platform::LanguageType::ENGLISH, true, false, true},
        {"korean", platform::LanguageType::KOREAN, false, false, true},
        {"korean restart", platform::LanguageType::KOREAN, true, false, false},
        {"korean restart, developer", platform::LanguageType::KOREAN, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UserInfo::getInstance().setRestart(c.restart);
        open(c.device, c.developer);
        // The covers are hidden directly, so no page has to be opened to reach the boxes. The
        // global layout has no covers, and there the loops do nothing.
        for (const char* cover : {"BOX1_DIM", "BOX2_DIM"}) {
            for (ZubNode::ZubButtonItem* dim : items(cover)) dim->setVisible(false);
        }
        tapOn(item("CLOSE"));
        EXPECT_EQ(toast(), "COMMON_1165");
        tapOn(item("BOX1"));
        tapOn(item("CLOSE"));
        EXPECT_EQ(toast(), "COMMON_338");
        EXPECT_TRUE(intro->isAgreementPopup());

        // Emptied after the two refused confirms, so the single event expected below belongs to
        // the accepted one. It also drops the event that the case before left in the shared kit.
        platform::AttributionKit::getInstance().reset();
        tapOn(item("BOX2"));
        tapOn(item("CLOSE"));
        EXPECT_FALSE(intro->isAgreementPopup());
        EXPECT_EQ(intro->getLoginPanel()->isVisible(), c.loginPanel);
        EXPECT_EQ(intro->isNewbie(), !c.loginPanel);
        EXPECT_EQ(intro->getLoginType(), -1);
        // Either way the acceptance is logged, each time it happens.
        const std::vector<platform::AttributionKit::Call> events = platform::AttributionKit::getInstance().calls();
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].kind, platform::AttributionKit::CallKind::Event);
        EXPECT_EQ(events[0].text, "m_start_agreement");
    }
    platform::AttributionKit::getInstance().reset();
}

TEST_F(IntroNoticesTest, GlobalTermsHaveTwoRowsNoCoversAndAnAlwaysLitButton) {
    open(platform::LanguageType::ENGLISH);
    EXPECT_EQ(item("BOX3"), nullptr);
    EXPECT_EQ(item("BOX1_DIM"), nullptr);
    // The image says nothing about the ticks in this layout: it is lit with no row ticked and with
    // row 1 alone. Confirming is still refused until both rows are ticked, as the global case of
    // the confirm test shows.
    EXPECT_TRUE(confirmLit());
    tapOn(item("BOX1"));
    EXPECT_TRUE(ticked(item("BOX1")));
    EXPECT_TRUE(confirmLit());
    tapOn(item("VIEW1"));
    tapOn(item("VIEW2"));
    EXPECT_EQ(openedPages(), (std::vector<std::string>{std::string(BuildSettings::kRulesPageEn),
                                                       std::string(BuildSettings::kAgreementPageEn)}));
}

TEST_F(IntroNoticesTest, AKoreanDeviceWithAnotherGameLanguageGetsTheKoreanLayoutWithTheEnglishPages) {
    Language::SetLanguage(0);
    open(platform::LanguageType::KOREAN);
    EXPECT_NE(item("BOX3"), nullptr);
    tapOn(item("VIEW1"));
    tapOn(items("VIEW2")[0]);
    EXPECT_EQ(openedPages(), (std::vector<std::string>{std::string(BuildSettings::kRulesPageEn),
                                                       std::string(BuildSettings::kAgreementPageEn)}));
}

TEST_F(IntroNoticesTest, TheDeveloperShortcutTicksEveryRowOnlyInDeveloperBuilds) {
    for (const bool developer : {false, true}) {
        SCOPED_TRACE(developer);
        open(platform::LanguageType::KOREAN, developer);
        std::vector<ZubNode::ZubButtonItem*> shortcut;
        const platform::Node* panel = intro->getTermsLayer()->getChildByTag(100);
        for (platform::Node* child : panel->getChildren()) {
            for (platform::Node* node : child->getChildren()) {
                auto* button = dynamic_cast<ZubNode::ZubButtonItem*>(node);
                if (button && button->getName().empty()) shortcut.push_back(button);
            }
        }
        ASSERT_EQ(shortcut.size(), developer ? 1u : 0u);
        if (!developer) continue;
        EXPECT_EQ(shortcut[0]->label->getString(), "약관동의처리(테스트)");
        tapOn(shortcut[0]);
        for (const char* box : {"BOX1", "BOX2", "BOX3"}) EXPECT_TRUE(ticked(item(box))) << box;
        EXPECT_FALSE(item("BOX1_DIM")->isVisible());
        // Rows 1 and 2 are ticked by now, yet the unlit image is expected: after the shortcut the
        // image does not follow the boxes as it does after single taps.
        EXPECT_FALSE(confirmLit());
    }
}

TEST_F(IntroNoticesTest, TheAgeBadgeOpensTheNoticeOverTheTitleAndItsCrossClosesIt) {
    open(platform::LanguageType::ENGLISH);
    intro->hideAgreementPopup();
    intro->showTitle();
    // One pointer serves for opening, closing and opening again, so the layer has to be shown and
    // hidden, not rebuilt.
    PLayerColor* notice = intro->getAgeNoticeLayer();
    EXPECT_EQ(notice->getLocalZOrder(), 1000);
    EXPECT_FALSE(notice->isVisible());
    tapOn(intro->getAgeBadgeButton());
    EXPECT_TRUE(notice->isVisible());
    EXPECT_TRUE(soundRequested("sound/ui/ui_button.mp3"));

    const platform::Node* panel = notice->getChildByTag(100);
    std::vector<std::string> texts;
    ZubNode::ZubButtonItem* cross = nullptr;
    for (platform::Node* child : panel->getChildren()) {
        if (auto* label = dynamic_cast<ZubNode::ZubLabel*>(child)) texts.push_back(label->getString());
        if (auto* button = dynamic_cast<ZubNode::ZubButtonItem*>(child)) cross = button;
    }
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], "适龄提示");
    EXPECT_EQ(texts[1], BuildSettings::kAgeNoticeText);
    ASSERT_NE(cross, nullptr);
    tapOn(cross);
    EXPECT_FALSE(notice->isVisible());
    tapOn(intro->getAgeBadgeButton());
    EXPECT_TRUE(notice->isVisible());
}

TEST_F(IntroNoticesTest, TheRegistrationLineOpensTheLookupPage) {
    open(platform::LanguageType::ENGLISH);
    // open() leaves the terms popup up, so it is put away before the tap. The exact one-entry list
    // also shows that opening and hiding the popup opened no page.
    intro->hideAgreementPopup();
    tapOn(intro->getRegistrationButton());
    EXPECT_EQ(openedPages(), std::vector<std::string>{std::string(BuildSettings::kRegistrationPage)});
}

}  // namespace
