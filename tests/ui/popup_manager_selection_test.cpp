/*
 * Tests the popups for choosing a server and a language by tapping their buttons and reading back
 * the callbacks, the ticked boxes and the stored setting. The server choice is handed to the
 * caller as a number, while the language popup applies a changed choice itself and reports whether
 * it changed. In both, the buttons call back but leave the popup open, so the caller hides it.
 * Which servers have a box is settled when the manager builds the popups, so a test sets the open
 * servers before it calls build().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_manager.h"
#include "platform/scene/sprite.h"
#include "platform/ui/scroll_view.h"
#include "popup_fixture.h"
#include "toolkit/p_layer_color.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"
#include "ui/popup_manager.h"

namespace {

using platform::Vec2;
using ZubNode::ZubButtonItem;

// Gives the world position of the node's anchor point, which is its centre as long as it is
// anchored in the middle.
Vec2 centreOf(const platform::Node* node) { return node->convertToWorldSpaceAR(Vec2::ZERO); }

// Both extra servers open unless a test closes one before building.
class SelectionPopupTest : public toolkit_test::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // Tall enough that the check boxes stand clear of the buttons.
        resources.writePng("res/ui/common/small_popup/common_spopup_bg_1.png", 670, 640);
        // The tests rely on these sizes: the box picture gives each check box its 100 by 100
        // content size.
        resources.writePng("res/ui/common/common_check_bg_1.png", 100, 100);
        resources.writePng("res/ui/common/common_check_1.png", 60, 50);
        // The server names get texts that differ from their keys, so a label shows that it was
        // looked up in the table.
        Language::SetTextTable(0, {{"common_1733", "COMMON_1733"},
                                   {"common_1507", "COMMON_1507"},
                                   {"common_2374", "Asia"},
                                   {"common_2375", "Europe"},
                                   {"common_2712", "Global"}});
        openServers(true, true);
    }

    void TearDown() override {
        // The settings are global and outlive the fixture, so both servers are closed again for
        // the tests that follow.
        openServers(false, false);
        PopupTest::TearDown();
    }

    static void openServers(bool second, bool third) {
        GameManager::SetSettingValue(E_SETTING::SERVER_OPEN_DEDOVIZ, second ? 1.0f : 0.0f);
        GameManager::SetSettingValue(E_SETTING::SERVER_OPEN_GLOBAL, third ? 1.0f : 0.0f);
    }

    void build() { build(scene()); }
    // Builds the popups on the given scene and looks up both panels again, since pointers from an
    // earlier build belong to another scene. The assertions leave just this function, not the
    // calling test.
    void build(platform::Node* target) {
        manager()->initPopupManager(target);
        serverPanel = systemLayers(target).at(SELECT_SERVER)->getChildByTag(130);
        languagePanel = systemLayers(target).at(SELECT_LANGUAGE)->getChildByTag(140);
        ASSERT_NE(serverPanel, nullptr);
        ASSERT_NE(languagePanel, nullptr);
    }

    // A box's tag is its server number, 1 to 3, so no separate mapping is needed.
    ZubButtonItem* check(int server) const {
        return static_cast<ZubButtonItem*>(serverPanel->getChildByTag(133)->getChildByTag(server));
    }
    ZubButtonItem* serverButton(int tag) const {
        return static_cast<ZubButtonItem*>(serverPanel->getChildByTag(132)->getChildByTag(tag));
    }
    // Reads the tick marks themselves and returns the server numbers in ascending order; an empty
    // list means that nothing is chosen.
    std::vector<int> ticked() const {
        std::vector<int> servers;
        for (int server = 1; server <= 3; ++server) {
            if (check(server)->icon->isVisible()) servers.push_back(server);
        }
        return servers;
    }

    platform::ScrollView* list() const { return languagePanel->getChildByTag<platform::ScrollView>(143); }
    // Searches by the shown title and gives null when no button has it. Tests that tap the result
    // rely on the title being in the list.
    ZubButtonItem* languageButton(const std::string& title) const {
        for (platform::Node* child : list()->getContainer()->getChildren()) {
            auto* button = static_cast<ZubButtonItem*>(child);
            if (button->label->getString() == title) return button;
        }
        return nullptr;
    }
    ZubButtonItem* languageMenuButton(int tag) const {
        return static_cast<ZubButtonItem*>(languagePanel->getChildByTag(142)->getChildByTag(tag));
    }
    // The chosen language is the one whose button is disabled, so the choice shows up as the gap
    // in this list. The order is that of the list's children.
    std::vector<int> enabledLanguages() const {
        std::vector<int> languages;
        for (platform::Node* child : list()->getContainer()->getChildren()) {
            if (static_cast<ZubButtonItem*>(child)->isEnabled()) languages.push_back(child->getTag());
        }
        return languages;
    }

    platform::Node* serverPanel = nullptr;
    platform::Node* languagePanel = nullptr;
};

TEST_F(SelectionPopupTest, ServerPopupHasThreeNamedCheckBoxes) {
    build();
    EXPECT_EQ(serverPanel->getContentSize(), platform::Size(670, 640));
    for (int server = 1; server <= 3; ++server) {
        ZubButtonItem* box = check(server);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isVisible());
        EXPECT_EQ(box->getContentSize(), platform::Size(100, 100));
        // The boxes share x 100.5 and go down in steps of 60: y 490, 430 and 370.
        EXPECT_EQ(box->getPosition(), Vec2(670 * 0.15f, 640 - 150 - 60 * (server - 1)));
        // Right of the mark, whose centre is the box's.
        EXPECT_EQ(box->label->getAnchorPoint(), Vec2(0.0f, 0.5f));
        EXPECT_EQ(box->label->getPosition(), Vec2(50 + 60, 50));
    }
    EXPECT_EQ(check(1)->label->getString(), "Asia");
    EXPECT_EQ(check(3)->label->getString(), "Global");

    std::vector<int> oks;
    manager()->showSelectServerPopup("Servers", 2, [&](int s) { oks.push_back(s); }, {});
    EXPECT_TRUE(manager()->isSelectServerPopup());
    EXPECT_TRUE(soundRequested("sound/ui/ui_popup.mp3"));
    EXPECT_EQ(serverPanel->getChildByTag<ZubNode::ZubLabel>(131)->getString(), "Servers");
    EXPECT_EQ(serverPanel->getChildByTag<ZubNode::ZubLabel>(131)->getColor(),
              platform::Color3B(187, 114, 61));
    EXPECT_EQ(serverButton(1)->getPosition(), Vec2(670 * 0.7f, 120));
    EXPECT_EQ(serverButton(2)->getPosition(), Vec2(670 * 0.3f, 120));
    EXPECT_EQ(serverButton(1)->label->getString(), "COMMON_1733");
    EXPECT_EQ(serverButton(2)->label->getString(), "COMMON_1507");
    EXPECT_EQ(ticked(), std::vector<int>{2});

    // Ticking one box takes the tick from the other, so at most one server is chosen at a time.
    tap(centreOf(check(3)));
    EXPECT_EQ(ticked(), std::vector<int>{3});
    // Ticking the ticked box keeps it: a choice can move but not go.
    tap(centreOf(check(3)));
    EXPECT_EQ(ticked(), std::vector<int>{3});
    tap(centreOf(serverButton(1)));
    // The callback gets the ticked server, not the one the popup was opened with.
    EXPECT_EQ(oks, std::vector<int>{3});
    EXPECT_TRUE(manager()->isSelectServerPopup());
}

TEST_F(SelectionPopupTest, ServerCancelGetsTheTickedServerAndNoneTickedGivesZero) {
    build();
    std::vector<std::string> log;
    const auto ok = [&](int s) { log.push_back("ok " + std::to_string(s)); };
    const auto cancel = [&](int s) { log.push_back("cancel " + std::to_string(s)); };
    manager()->showSelectServerPopup("t", 1, ok, cancel);
    tap(centreOf(check(2)));
    tap(centreOf(serverButton(2)));
    // No box has the number 7, so the popup opens with nothing ticked, and the tick from the
    // earlier show is gone as well. OK then reports 0.
    manager()->showSelectServerPopup("t", 7, ok, cancel);
    EXPECT_TRUE(ticked().empty());
    tap(centreOf(serverButton(1)));
    EXPECT_EQ(log, (std::vector<std::string>{"cancel 2", "ok 0"}));

    // Without callbacks the buttons do nothing at all.
    manager()->showSelectServerPopup("t", 1, {}, {});
    tap(centreOf(serverButton(1)));
    tap(centreOf(serverButton(2)));
    EXPECT_TRUE(manager()->isSelectServerPopup());
}

TEST_F(SelectionPopupTest, ClosedServersHaveNoCheckBox) {
    const struct {
        bool second;
        bool third;
    } cases[] = {{false, true}, {true, false}, {false, false}};
    // Each case needs a fresh build, as a later change of the settings would not alter boxes that
    // already exist. The manager lets go of the scene's popups before the test gives up its
    // reference.
    for (const auto& c : cases) {
        openServers(c.second, c.third);
        auto* other = platform::Scene::create();
        other->retain();
        build(other);
        EXPECT_TRUE(check(1)->isVisible());
        EXPECT_EQ(check(2)->isVisible(), c.second);
        EXPECT_EQ(check(3)->isVisible(), c.third);
        manager()->deletePopupManager();
        other->release();
    }
    // A closed box cannot be ticked.
    openServers(false, true);
    build();
    int chosen = -1;
    manager()->showSelectServerPopup("t", 1, [&](int s) { chosen = s; }, {});
    // The tap lands where the hidden box of server 2 is. Server 1 stays ticked, and OK reports it.
    tap(centreOf(check(2)));
    tap(centreOf(serverButton(1)));
    EXPECT_EQ(chosen, 1);
}

TEST_F(SelectionPopupTest, SelectionButtonsHideTheExitPopupAndLeaveThemselvesToTheCaller) {
    build();
    int server = -1;
    manager()->showSelectServerPopup("t", 2, [&](int s) { server = s; }, {});
    manager()->showClosePopup();
    // The handler is called directly with the button as its sender, so the result does not depend
    // on which popup is on top. It closes the exit popup, but its own popup waits for the explicit
    // hide below.
    manager()->selectServerPopupCB(serverButton(1));
    EXPECT_EQ(server, 2);
    EXPECT_FALSE(manager()->isClosePopup());
    EXPECT_TRUE(manager()->isSelectServerPopup());
    manager()->hideSelectServerPopup(false);
    EXPECT_FALSE(manager()->isSelectServerPopup());

    int cancels = 0;
    manager()->showSelectLanguagePopup("t", {}, [&] { ++cancels; });
    manager()->showClosePopup();
    manager()->selectLanguagePopupCB(languageMenuButton(2));
    EXPECT_EQ(cancels, 1);
    EXPECT_FALSE(manager()->isClosePopup());
    EXPECT_TRUE(manager()->isSelectLanguagePopup());
    manager()->hideSelectLanguagePopup(false);
    EXPECT_FALSE(manager()->isSelectLanguagePopup());
}

TEST_F(SelectionPopupTest, LanguagePopupListsEightLanguagesInTwoColumns) {
    build();
    EXPECT_EQ(languagePanel->getContentSize(), platform::Size(670, 920));
    ASSERT_NE(list(), nullptr);
    EXPECT_EQ(list()->getViewSize(), platform::Size(640, 840 - 250));
    // The view is centred in the panel: (670 - 640) / 2 = 15.
    EXPECT_EQ(list()->getPosition(), Vec2(15, 200));
    EXPECT_EQ(list()->getDirection(), platform::ScrollView::Direction::VERTICAL);
    EXPECT_FALSE(list()->isBounceable());
    // Eight languages in two columns make four rows of 100.
    EXPECT_EQ(list()->getContainerSize(), platform::Size(640, 400));
    // Scrolled to the top: the container's top edge on the view's.
    EXPECT_EQ(list()->getContentOffset(), Vec2(0, 590 - 400));

    const struct {
        const char* title;
        int language;
        Vec2 position;
    } cases[] = {
        {"한국어", 10, {192, 355}},    {"English", 0, {448, 355}},    {"日本語", 11, {192, 255}},
        {"中文(简体)", 2, {448, 255}}, {"中文(繁體)", 1, {192, 155}}, {"Deutsch", 6, {448, 155}},
        {"Español", 7, {192, 55}},     {"français", 4, {448, 55}},
    };
    ASSERT_EQ(list()->getContainer()->getChildrenCount(), 8u);
    for (const auto& c : cases) {
        ZubButtonItem* button = languageButton(c.title);
        ASSERT_NE(button, nullptr) << c.title;
        EXPECT_EQ(button->getTag(), c.language) << c.title;
        // The columns stand at 0.3 and 0.7 of the width of 640. Such products need not be exact in
        // floating point, hence the tolerant comparison.
        EXPECT_FLOAT_EQ(button->getPositionX(), c.position.x) << c.title;
        EXPECT_FLOAT_EQ(button->getPositionY(), c.position.y) << c.title;
        EXPECT_EQ(button->getContentSize(), platform::Size(230, 90)) << c.title;
    }
}

TEST_F(SelectionPopupTest, LanguageOkSetsOnlyAChangedLanguage) {
    build();
    std::vector<bool> results;
    const auto ok = [&](bool changed) { results.push_back(changed); };
    manager()->showSelectLanguagePopup("Language", ok, {});
    EXPECT_TRUE(manager()->isSelectLanguagePopup());
    EXPECT_TRUE(soundRequested("sound/ui/ui_popup.mp3"));
    // The current language's button is the disabled one.
    EXPECT_EQ(enabledLanguages(), (std::vector<int>{10, 11, 2, 1, 6, 7, 4}));
    EXPECT_EQ(languageMenuButton(1)->getPosition(), Vec2(670 * 0.7f, 120));
    EXPECT_EQ(languageMenuButton(2)->label->getString(), "COMMON_1507");
    // English is both the current and the chosen language, so OK reports false and stores nothing;
    // reading the setting gives back the default of -1.
    tap(centreOf(languageMenuButton(1)));
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(ZubUtils::UserDefaultInt("LANNGUAGE_TYPE", -1, false), -1);

    // Picking a language just moves the disabled button: 0 is back in the list and 6 is gone. The
    // language is changed and stored when OK is tapped.
    tap(centreOf(languageButton("Deutsch")));
    EXPECT_EQ(enabledLanguages(), (std::vector<int>{10, 0, 11, 2, 1, 7, 4}));
    tap(centreOf(languageMenuButton(1)));
    EXPECT_EQ(results, (std::vector<bool>{false, true}));
    EXPECT_EQ(Language::GetLanguage(), 6);
    EXPECT_EQ(ZubUtils::UserDefaultInt("LANNGUAGE_TYPE", -1, false), 6);
    EXPECT_TRUE(manager()->isSelectLanguagePopup());

    // Each show starts from the current language.
    tap(centreOf(languageButton("English")));
    manager()->showSelectLanguagePopup("Language", ok, {});
    EXPECT_EQ(enabledLanguages(), (std::vector<int>{10, 0, 11, 2, 1, 7, 4}));
    tap(centreOf(languageMenuButton(1)));
    EXPECT_EQ(results, (std::vector<bool>{false, true, false}));
}

TEST_F(SelectionPopupTest, LanguageOkWithoutCallbackChangesNothing) {
    build();
    manager()->showSelectLanguagePopup("t", {}, {});
    // A different language is picked here, yet OK without a callback does not apply it: the
    // missing callback stops the change as well as the report.
    tap(centreOf(languageButton("Español")));
    tap(centreOf(languageMenuButton(1)));
    tap(centreOf(languageMenuButton(2)));
    EXPECT_EQ(Language::GetLanguage(), 0);
    EXPECT_TRUE(manager()->isSelectLanguagePopup());
}

TEST_F(SelectionPopupTest, WithoutPopupsTheSelectionsAreIgnored) {
    manager()->deletePopupManager();
    // None of the popups exist at this point, so each show must return without touching a layer,
    // and the state queries must answer false instead of failing.
    manager()->showSelectServerPopup("t", 1, {}, {});
    manager()->showSelectLanguagePopup("t", {}, {});
    manager()->showNoticePopup("n", 0.0f, false);
    manager()->showChathatNoticePopup("n", 0.0f, false);
    EXPECT_FALSE(manager()->isSelectServerPopup());
    EXPECT_FALSE(manager()->isSelectLanguagePopup());
    EXPECT_FALSE(manager()->isNoticePopup());
    EXPECT_FALSE(manager()->isChatNoticePopup());
}

}  // namespace
