/*
 * Exercises the popup that asks for a line of text, both in its general form and as the company
 * rename form with a price. The manager builds its layer at the first show and uses it again for
 * later ones, so much of the checking is about what one show leaves to the next: typed text,
 * length limit, button places, labels and callbacks. The helpers find the parts in the live scene,
 * the tests type into the box and tap the buttons, and the callbacks write what they receive to a
 * log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/game_manager.h"
#include "platform/scene/sprite.h"
#include "platform/ui/edit_box.h"
#include "popup_fixture.h"
#include "toolkit/p_layer_color.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"
#include "ui/game_button.h"
#include "ui/popup_manager.h"

namespace {

using platform::Vec2;
using ZubNode::ZubButtonItem;

// World position of the node's anchor point, in the coordinates that tap() is given.
Vec2 editCentreOf(const platform::Node* node) { return node->convertToWorldSpaceAR(Vec2::ZERO); }

class EditPopupTest : public toolkit_test::PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        resources.writePng("res/ui/common/popup/common_popup_x.png", 60, 60);
        resources.writePng("res/ui/guild/guild_point_s.png", 30, 30);
        resources.writePng("res/ui/arena/arena_search_bg.png", 40, 40);
        Language::SetTextTable(0, {{"common_1733", "COMMON_1733"},
                                   {"common_1507", "COMMON_1507"},
                                   {"common_726", "COMMON_726"},
                                   {"common_732", "COMMON_732"},
                                   {"common_1779", "COMMON_1779"},
                                   {"common_1781", "COMMON_1781"}});
        // The rename form shows this number on its confirm button, where a test expects it as 500
        // without decimals.
        GameManager::SetSettingValue(E_SETTING::RENAME_COMPANY_PRICE, 500.0f);
        manager()->initPopupManager(scene());
    }

    void TearDown() override {
        // The setting is shared by the whole program and not owned by the fixture, so it goes back
        // to zero for the tests that follow.
        GameManager::SetSettingValue(E_SETTING::RENAME_COMPANY_PRICE, 0.0f);
        PopupTest::TearDown();
    }

    // The edit layer, once a show has built it.
    static PLayerColor* editLayer(const platform::Node* target) {
        PLayerColor* found = nullptr;
        for (platform::Node* child : target->getChildren()) {
            if (child->getLocalZOrder() == 999998) found = dynamic_cast<PLayerColor*>(child);
        }
        return found;
    }
    // Needs a show first, since it goes through the layer without a null check. The button, box
    // and label helpers depend on it and share that condition.
    platform::Node* panel() const { return editLayer(scene())->getChildByTag(100); }
    // Goes by the order of the menu's children, not by tag: 0 is yes, 1 is no, 2 is close and 3 is
    // confirm. Adding a button anywhere but at the end would shift these numbers.
    ZubButtonItem* button(std::size_t index) const {
        return static_cast<ZubButtonItem*>(panel()->getChildByTag(1003)->getChildren().at(index));
    }
    ZubButtonItem* yes() const { return button(0); }
    ZubButtonItem* no() const { return button(1); }
    ZubButtonItem* close() const { return button(2); }
    // The fourth button is a GameButton, which has a second label and an icon for the price. The
    // cast is unchecked and relies on that order.
    GameButton* confirm() const { return static_cast<GameButton*>(button(3)); }
    // Finds the box by its type, as the first edit box directly under the panel, and gives null if
    // there is none.
    platform::EditBox* box() const {
        for (platform::Node* child : panel()->getChildren()) {
            if (auto* edit = dynamic_cast<platform::EditBox*>(child)) return edit;
        }
        return nullptr;
    }
    ZubNode::ZubLabel* label(int tag) const { return panel()->getChildByTag<ZubNode::ZubLabel>(tag); }

    // Two buttons and a close button; the texts go to the log.
    void showName(const std::string& message, int maxLength = 8) {
        manager()->showEditPopup(
            PopupManager::TYPE_TWO_BUTTON, "Name", message, "Your name", maxLength,
            [this](const std::string& text) { log.push_back("yes " + text); },
            [this](const std::string& text) { log.push_back("no " + text); }, true);
    }

    std::vector<std::string> log;
};

TEST_F(EditPopupTest, BuiltByTheFirstShowUnderTheOtherSystemPopups) {
    // The manager is already set up at this point, so the missing layer shows that the setup alone
    // does not build it.
    EXPECT_EQ(editLayer(scene()), nullptr);
    EXPECT_FALSE(manager()->isEditPopup());
    showName("Pick a name");
    ASSERT_NE(editLayer(scene()), nullptr);
    EXPECT_EQ(editLayer(scene())->getOpacity(), 100);
    EXPECT_TRUE(manager()->isEditPopup());
    EXPECT_TRUE(soundRequested("sound/ui/ui_popup.mp3"));
    showName("Pick a name");
    int layers = 0;
    // The second show has to reuse the layer. Building another would give a count of 2 and leave
    // an old layer under the new one.
    for (platform::Node* child : scene()->getChildren()) layers += child->getLocalZOrder() == 999998 ? 1 : 0;
    EXPECT_EQ(layers, 1);

    // An alert about the typed text covers the edit popup.
    int alertYes = 0;
    manager()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, "t", "b", [&] { ++alertYes; }, {});
    // The same spot is tapped twice. While the alert is up the tap must not reach the edit popup,
    // and after the alert is answered it gets through, logging yes with the still empty text.
    tap(editCentreOf(yes()));
    EXPECT_TRUE(log.empty());
    tap(editCentreOf(manager()->getAlertButtonYes()));
    EXPECT_EQ(alertYes, 1);
    tap(editCentreOf(yes()));
    EXPECT_EQ(log, std::vector<std::string>{"yes "});
    manager()->hideEditPopup();
    EXPECT_FALSE(manager()->isEditPopup());
}

TEST_F(EditPopupTest, ShowsTextsBoxAndButtons) {
    showName("Pick a name", 6);
    EXPECT_EQ(label(1001)->getString(), "Name");
    EXPECT_EQ(label(1002)->getString(), "Pick a name");
    EXPECT_EQ(label(1002)->getColor(), platform::Color3B(187, 114, 61));
    EXPECT_EQ(label(1002)->getPosition(), Vec2(kPanelWidth * 0.5f, kPanelHeight * 0.675f));
    ASSERT_NE(box(), nullptr);
    EXPECT_EQ(box()->getContentSize(), platform::Size(514, 78));
    EXPECT_EQ(box()->getPosition(), Vec2(kPanelWidth * 0.5f, kPanelHeight * 0.5f - 4));
    EXPECT_EQ(box()->getPlaceHolder(), "Your name");
    EXPECT_EQ(box()->getMaxLength(), 6);
    EXPECT_EQ(box()->getInputMode(), platform::EditBox::InputMode::SINGLE_LINE);
    EXPECT_EQ(box()->getInputFlag(), platform::EditBox::InputFlag::SENSITIVE);
    EXPECT_EQ(box()->getReturnType(), platform::EditBox::KeyboardReturnType::DONE);

    // Two buttons swap the alert's places: yes on the left.
    EXPECT_EQ(yes()->getPosition(), Vec2(kPanelWidth * 0.3f, 120));
    EXPECT_EQ(no()->getPosition(), Vec2(kPanelWidth * 0.7f, 120));
    EXPECT_EQ(yes()->label->getString(), "COMMON_1733");
    EXPECT_EQ(no()->label->getString(), "COMMON_1507");
    EXPECT_EQ(close()->getPosition(), Vec2(kPanelWidth - 40, kPanelHeight - 40));
    // With one button, yes moves to the middle, and the close button stays hidden even though the
    // call asks for it. The confirm button belongs to the rename form and is hidden in all three
    // cases.
    const struct {
        PopupManager::TYPE type;
        bool close;
        bool yesShown, noShown, closeShown;
        float yesX;
    } cases[] = {
        {PopupManager::TYPE_TWO_BUTTON, true, true, true, true, 0.3f},
        {PopupManager::TYPE_TWO_BUTTON, false, true, true, false, 0.3f},
        {PopupManager::TYPE_ONE_BUTTON, true, true, false, false, 0.5f},
    };
    for (const auto& c : cases) {
        manager()->showEditPopup(c.type, "t", "m", "p", 8, {}, {}, c.close);
        EXPECT_EQ(yes()->isVisible(), c.yesShown);
        EXPECT_EQ(no()->isVisible(), c.noShown);
        EXPECT_EQ(close()->isVisible(), c.closeShown);
        EXPECT_FALSE(confirm()->isVisible());
        EXPECT_FLOAT_EQ(yes()->getPositionX(), kPanelWidth * c.yesX);
    }
}

TEST_F(EditPopupTest, ButtonsDeliverTheTextWithoutSpacesAndStay) {
    showName("Pick a name");
    box()->typeText("a b c");
    tap(editCentreOf(yes()));
    EXPECT_EQ(log, std::vector<std::string>{"yes abc"});
    // The stripped text is also written back to the box, so the player sees what was handed over.
    EXPECT_EQ(box()->getText(), "abc");
    EXPECT_TRUE(manager()->isEditPopup());

    // Typing goes on from the stripped text: abc and a space and d give abc d, which no delivers
    // as abcd.
    box()->typeText(" d");
    tap(editCentreOf(no()));
    EXPECT_EQ(log, (std::vector<std::string>{"yes abc", "no abcd"}));
    EXPECT_TRUE(manager()->isEditPopup());
    // Close hides the popup without running either callback, so the log keeps its two entries.
    tap(editCentreOf(close()));
    EXPECT_FALSE(manager()->isEditPopup());
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(EditPopupTest, WithoutCallbacksYesDoesNothingAndNoCloses) {
    manager()->showEditPopup(PopupManager::TYPE_TWO_BUTTON, "t", "m", "p", 8, {}, {}, false);
    box()->typeText("x y");
    tap(editCentreOf(yes()));
    EXPECT_TRUE(manager()->isEditPopup());
    // The space is still there, so without a callback yes leaves the text alone as well.
    EXPECT_EQ(box()->getText(), "x y");
    tap(editCentreOf(no()));
    EXPECT_FALSE(manager()->isEditPopup());
}

TEST_F(EditPopupTest, TypingStopsAtTheMaximumLength) {
    showName("Pick a name", 5);
    box()->typeText("abcdefgh");
    EXPECT_EQ(box()->getText(), "abcde");
    tap(editCentreOf(yes()));
    EXPECT_EQ(log, std::vector<std::string>{"yes abcde"});

    // Text kept from a show with a longer limit keeps to the new one.
    showName("Long", 8);
    // The message differs from that of the show before, which emptied the box, so all eight
    // letters fit.
    box()->typeText("abcdefgh");
    showName("Long", 3);
    EXPECT_EQ(box()->getText(), "abc");
}

TEST_F(EditPopupTest, TheSameMessageKeepsTheTypedText) {
    showName("Pick a name");
    box()->typeText("kept");
    manager()->hideEditPopup();
    showName("Pick a name");
    EXPECT_EQ(box()->getText(), "kept");
    // The message decides whether the text is kept. The title is the same in all of these shows,
    // and hiding the popup in between did not clear the box.
    showName("Pick a deck name");
    EXPECT_EQ(box()->getText(), "");
}

TEST_F(EditPopupTest, CallbackMayShowThePopupAgain) {
    manager()->showEditPopup(
        PopupManager::TYPE_ONE_BUTTON, "t", "first", "p", 8,
        // Reads its own capture after the show has replaced it as the stored callback.
        [this, tag = std::string("first ")](const std::string& text) {
            // The show has to come before the log line. With the two swapped, tag and text would
            // be read before anything was replaced and the test would prove nothing.
            showName("second");
            log.push_back(tag + text);
        },
        {}, false);
    // The first yes delivers a to the old callback, whose new message empties the box. The second
    // therefore delivers b alone, and to the callback from showName.
    box()->typeText("a");
    tap(editCentreOf(yes()));
    box()->typeText("b");
    tap(editCentreOf(yes()));
    EXPECT_EQ(log, (std::vector<std::string>{"first a", "yes b"}));
}

TEST_F(EditPopupTest, CompanyRenameConfirmsWithThePrice) {
    showName("Pick a name");
    // Leaves text behind on purpose, so that the empty box after the rename show is a result of
    // that show.
    box()->typeText("old");
    manager()->showEditCompanyNamePopup([this](const std::string& text) { log.push_back("rename " + text); });
    EXPECT_TRUE(manager()->isEditPopup());
    EXPECT_EQ(box()->getText(), "");
    EXPECT_EQ(box()->getMaxLength(), 10);
    EXPECT_EQ(box()->getPlaceHolder(), "COMMON_1781");
    EXPECT_EQ(label(1001)->getString(), "COMMON_1779");
    EXPECT_EQ(label(1002)->getString(), "COMMON_732");
    EXPECT_FALSE(yes()->isVisible());
    EXPECT_TRUE(close()->isVisible());
    ASSERT_TRUE(confirm()->isVisible());
    // The confirm takes the right-hand place and no the left, the reverse of the plain form with
    // two buttons. No also grows to 108 to match the taller confirm.
    EXPECT_EQ(confirm()->getPosition(), Vec2(kPanelWidth * 0.7f, 120));
    EXPECT_EQ(no()->getPosition(), Vec2(kPanelWidth * 0.3f, 120));
    EXPECT_EQ(no()->getContentSize(), platform::Size(230, 108));
    EXPECT_EQ(no()->label->getPosition(), Vec2(115, 108 * 0.55f));
    EXPECT_EQ(confirm()->getContentSize(), platform::Size(230, 108));
    EXPECT_EQ(confirm()->label->getString(), "COMMON_726");
    EXPECT_EQ(confirm()->label2->getString(), "500");
    EXPECT_EQ(confirm()->icon->getFileName(), "res/ui/guild/guild_point_s.png");

    // The limit counts the spaces as typed; the confirm hands the name on without them.
    box()->typeText("New Co 12345");
    // Twelve characters are typed and ten stay, two of them spaces, so the name handed on is the
    // eight characters NewCo123.
    EXPECT_EQ(box()->getText(), "New Co 123");
    tap(editCentreOf(confirm()));
    EXPECT_EQ(log, std::vector<std::string>{"rename NewCo123"});
    EXPECT_EQ(box()->getText(), "NewCo123");
    EXPECT_TRUE(manager()->isEditPopup());
    // The form has no no callback: no closes.
    tap(editCentreOf(no()));
    EXPECT_FALSE(manager()->isEditPopup());
    EXPECT_EQ(log.size(), 1u);

    // The next plain show puts the standard no button back.
    showName("Pick a name");
    // The layer is shared by both forms, so the plain show has to undo the taller no button and
    // hide the confirm again.
    EXPECT_EQ(no()->getContentSize(), platform::Size(230, 84));
    EXPECT_FALSE(confirm()->isVisible());
}

TEST_F(EditPopupTest, RelabelledButtonsTakeTheOutlineOfTheirImage) {
    resources.writePng("res/ui/common/common_btn_2.png", 40, 40);
    showName("m");
    manager()->setEditButtonYes("Buy", "res/ui/common/common_btn_2.png");
    EXPECT_EQ(yes()->label->getString(), "Buy");
    // The outline colour follows the picture: common_btn_2 gives this one and common_btn_1 gives
    // 60, 130, 95.
    EXPECT_EQ(yes()->label->getOutlineColor(), platform::Color4B(140, 55, 140, 255));
    manager()->setEditButtonNo("Back", "res/ui/common/common_btn_1.png");
    EXPECT_EQ(no()->label->getString(), "Back");
    EXPECT_EQ(no()->label->getOutlineColor(), platform::Color4B(60, 130, 95, 255));
    EXPECT_EQ(no()->getContentSize(), platform::Size(230, 84));
    // A plain show brings back the standard look, so a new label and picture have to be set after
    // each show that needs them.
    showName("m");
    EXPECT_EQ(yes()->label->getOutlineColor(), platform::Color4B(60, 130, 95, 255));
}

TEST_F(EditPopupTest, ANewSceneGetsItsOwnEditPopup) {
    showName("m");
    auto* other = platform::Scene::create();
    // Holds the scene while the manager works on it and is balanced by the release at the end.
    other->retain();
    manager()->initPopupManager(other);
    // The popup was up on the first scene. After moving to another one, the manager must answer
    // for the new scene, where nothing has been shown yet.
    EXPECT_FALSE(manager()->isEditPopup());
    manager()->showEditCompanyNamePopup({});
    EXPECT_NE(editLayer(other), nullptr);
    EXPECT_TRUE(manager()->isEditPopup());
    // The manager lets go of the scene before the test gives up its own hold on it.
    manager()->deletePopupManager();
    other->release();
}

}  // namespace
