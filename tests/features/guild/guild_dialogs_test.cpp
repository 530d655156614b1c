// The guild's dialogs and emblem maker as their callers open them through the HUD: the grade and
// join-type pickers, the write dialogs' limits, the message boxes, and the emblem maker's tabs,
// grid, preview and confirmation in both modes.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/guild/info_guild.h"
#include "features/guild/default_item.h"
#include "features/guild/guild_popup.h"
#include "features/guild/logo_making_popup.h"
#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/ui/edit_box.h"
#include "platform/ui/table_view_cell.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/hud_fixture.h"
#include "state/user_info.h"
#include "support/popup_texts.h"
#include "toolkit/language.h"
#include "toolkit/zub_grid_view.h"
#include "toolkit/zub_label.h"
#include "ui/game_button.h"
#include "ui/popup_manager.h"
#include "ui/text_button.h"

namespace {

// Opens dialogs through the HUD and works them with touches in world space, so hit testing,
// disabled rows and closing are exercised together. Texts are keys mapped to themselves, which
// lets a check name the key it expects.
class GuildDialogsTest : public scene_test::HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // Starts from an empty table, unlike one that extends the current texts. A case that needs
        // other keys installs its own table, which replaces this one whole.
        Language::TextTable texts;
        for (const char* key : {"common_603", "common_994", "common_1753", "common_1687", "common_507", "common_826"})
            texts[key] = key;
        Language::SetTextTable(0, texts);
        // Runs after the texts are installed, so whatever the scene builds can already find them.
        runGameScene();
    }
    void TearDown() override {
        // The guild info hangs on the UserInfo singleton and outlives the case, so a grade set by
        // one case would disable rows in the next.
        InfoGuild& own = *UserInfo::getInstance().getGuildInfo();
        own.setGuildMyGrade(0);
        Language::SetTextTable(0, {});
        HudTest::TearDown();
    }

    // Press and release land on the same point, which makes a tap and not a drag.
    static void tapAt(const platform::Node* node, const platform::Vec2& local) {
        const platform::Vec2 at = node->convertToWorldSpace(local);
        down(at);
        up(at);
    }
    // The centre is taken in the node's own space, so the anchor point does not matter: a node of
    // 100 by 40 is tapped at (50, 20).
    static void tapNode(const platform::Node* node) {
        const platform::Size size = node->getContentSize();
        tapAt(node, platform::Vec2(size.width / 2, size.height / 2));
    }
    // Returns the pointer it was given, typed as the concrete popup, so a case can create, show
    // and keep a dialog in one expression.
    template <class Popup>
    Popup* shown(Popup* popup) {
        EXPECT_NE(popup, nullptr);
        hud()->addPopup(popup, true);
        return popup;
    }
    // Both signs must hold, no touch and the grey background; one of them alone counts as not
    // greyed.
    static bool greyed(const DefaultItem* row) {
        return !row->isTouchEnabled() && row->getBackground()->getColor() == platform::Color3B(169, 178, 193);
    }
    // The toast shown last, or empty.
    static std::string toastText() {
        return support::firstToastTextOn(GameScene::getInstance());
    }
    // The centre comes from the grid's cell size, not from the cell's own content size. The grid
    // must currently hold a cell at that index, and the assertion ends this helper alone, not the
    // calling case.
    void tapCell(LogoMakingPopup* maker, int index) {
        platform::TableViewCell* cell = maker->getGrid()->cellAtIndex(index);
        ASSERT_NE(cell, nullptr) << index;
        const platform::Size size = maker->cellSizeForTable(maker->getGrid());
        tapAt(cell, platform::Vec2(size.width / 2, size.height / 2));
    }
};

TEST_F(GuildDialogsTest, TheGradePickerPassesTheRowsGradeAndDisablesWhatTheOwnGradeMayNotGive) {
    struct Case {
        int ownGrade;
        bool subMaster;
        bool firstDisabled;
        bool secondDisabled;
    };
    // Traced by row: own grade 1 disables rows 0 and 1, and own grade 3 disables row 0 alone. Own
    // grade 0 disables nothing by itself, but with the sub-master flag set it loses row 1.
    for (const Case& c : {Case{1, false, true, true}, Case{0, true, false, true}, Case{0, false, false, false},
                          Case{3, false, true, false}}) {
        UserInfo::getInstance().getGuildInfo()->setGuildMyGrade(c.ownGrade);
        GuildPopup* picker = shown(GuildPopup::createWithManagementPopup(4, c.subMaster, {}));
        EXPECT_EQ(greyed(picker->getGradeRow(0)), c.firstDisabled) << c.ownGrade << c.subMaster;
        EXPECT_EQ(greyed(picker->getGradeRow(1)), c.secondDisabled) << c.ownGrade << c.subMaster;
        // The picker was opened for a member of grade 4, so that row starts checked whatever the
        // own grade disables.
        EXPECT_TRUE(picker->getGradeRow(4)->isChecked());
        // Closed before the next turn, so that two pickers of the same name are never open
        // together.
        picker->hidePopup();
    }
    UserInfo::getInstance().getGuildInfo()->setGuildMyGrade(0);
    // The row number is not always the grade: row 7 hands over 8, while rows 6 and 0 hand over
    // their own number. Own grade 0 keeps all three rows open to taps.
    for (const auto& [row, passed] : {std::pair{7, 8}, std::pair{6, 6}, std::pair{0, 0}}) {
        std::vector<int> grades;
        GuildPopup* picker =
            shown(GuildPopup::createWithManagementPopup(3, false, [&](int grade) { grades.push_back(grade); }));
        tapNode(picker->getGradeRow(row));
        EXPECT_TRUE(picker->getGradeRow(row)->isChecked());
        // Row 3 was checked at the start, so this shows that a tap moves the mark instead of
        // adding a second one.
        EXPECT_FALSE(picker->getGradeRow(3)->isChecked());
        tapNode(picker->getConfirmButton());
        // Comparing the whole vector also proves that the callback ran exactly once.
        EXPECT_EQ(grades, (std::vector<int>{passed})) << row;
        EXPECT_EQ(hud()->getPopup("GuildPopup"), nullptr);
    }
    // A disabled row takes no tap.
    UserInfo::getInstance().getGuildInfo()->setGuildMyGrade(1);
    // Own grade 1 disables row 0, as in the first table. The selection therefore stays at the
    // starting grade 5 after the tap.
    GuildPopup* picker = shown(GuildPopup::createWithManagementPopup(5, false, {}));
    tapNode(picker->getGradeRow(0));
    EXPECT_EQ(picker->getSelectedGrade(), 5);
    EXPECT_EQ(picker->getGradeRow(7)->getLabel()->getColor(), platform::Color3B(255, 106, 73));
}

TEST_F(GuildDialogsTest, TheJoinTypePickerClampsItsStartAndPassesTheTappedRow) {
    // There are three rows, 0 to 2. A start of 5 is pulled down to 2, -1 is raised to 0, and 1
    // lies in range and stays.
    for (const auto& [start, row] : {std::pair{5, 2}, std::pair{-1, 0}, std::pair{1, 1}}) {
        GuildPopup* picker = shown(GuildPopup::createWithJoinTypePopup(start, {}));
        EXPECT_EQ(picker->getSelectedJoinType(), row) << start;
        EXPECT_TRUE(picker->getJoinTypeRow(row)->isChecked()) << start;
        picker->hidePopup();
    }
    std::vector<int> chosen;
    GuildPopup* picker = shown(GuildPopup::createWithJoinTypePopup(0, [&](int type) { chosen.push_back(type); }));
    // Starts on row 0 so that the tap has a mark to clear; confirming then passes 1, the tapped
    // row, and not the start.
    tapNode(picker->getJoinTypeRow(1));
    EXPECT_FALSE(picker->getJoinTypeRow(0)->isChecked());
    tapNode(picker->getConfirmButton());
    EXPECT_EQ(chosen, (std::vector<int>{1}));
}

TEST_F(GuildDialogsTest, TheWriteDialogsStopAtTheirLengthAndOnlyConfirmingCallsBack) {
    // 120 letters overrun both limits, so the same string fills a memo to 50 and a notice to 100.
    const std::string longText(120, 'a');
    for (const auto& [type, limit] : {std::pair{GuildPopup::WRITE_MEMO, 50u}, std::pair{GuildPopup::WRITE_NOTICE, 100u}}) {
        // Declared before the dialogs because their callbacks hold it by reference.
        std::vector<std::string> written;
        GuildPopup* dialog =
            shown(GuildPopup::createWithWritePopup(type, [&](const std::string& text) { written.push_back(text); }, "x"));
        platform::EditBox* box = dialog->getEditBox();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getText(), "x");
        box->typeText(longText);
        EXPECT_EQ(box->getText().size(), limit);
        // Cancelling closes the dialog too, and drops the edited text without a call.
        tapNode(dialog->getCancelButton());
        EXPECT_TRUE(written.empty());
        EXPECT_EQ(hud()->getPopup("GuildPopup"), nullptr);

        // Uses the same vector, still empty after the cancel, so the single entry below can come
        // from this confirm alone.
        dialog = shown(GuildPopup::createWithWritePopup(type, [&](const std::string& text) { written.push_back(text); }, ""));
        dialog->getEditBox()->typeText("한글 메모");
        tapNode(dialog->getConfirmButton());
        EXPECT_EQ(written, (std::vector<std::string>{"한글 메모"}));
    }
    // Counted in characters: fifty Hangul syllables fill a memo.
    GuildPopup* memo = shown(GuildPopup::createWithWritePopup(GuildPopup::WRITE_MEMO, {}, ""));
    std::string syllables;
    for (int i = 0; i < 60; ++i) syllables += "가";
    memo->getEditBox()->typeText(syllables);
    // size() counts bytes, and a Hangul syllable takes three in UTF-8, so 50 kept of the 60 typed
    // give 150. A limit counted in bytes would have stopped at 16 syllables, or 48 bytes.
    EXPECT_EQ(memo->getEditBox()->getText().size(), 150u);
}

TEST_F(GuildDialogsTest, AOneButtonBoxShowsOneCentredButtonAndATwoButtonBoxCallsTheTappedOne) {
    std::vector<std::string> taps;
    GuildPopup* one = shown(GuildPopup::createWithBasicPopup(GuildPopup::BASIC_ONE, "Left", "OK", [&] { taps.push_back("first"); },
                                                             "Never", [&] { taps.push_back("second"); }));
    // The one-button layout builds no cancel button at all, even though a second text and callback
    // were passed in. Code that handles both layouts has to check for null.
    EXPECT_EQ(one->getCancelButton(), nullptr);
    EXPECT_EQ(one->getConfirmButton()->getAnchorPoint(), platform::Vec2(0.5f, 0.0f));
    tapNode(one->getConfirmButton());
    EXPECT_EQ(taps, (std::vector<std::string>{"first"}));
    // The confirm callback is left empty and the second one writes to the shared list. The entry
    // "second" therefore shows that the cancel button reached its own callback.
    GuildPopup* two = shown(GuildPopup::createWithBasicPopup(GuildPopup::BASIC_TWO, "Leave?", "Yes", {}, "No",
                                                             [&] { taps.push_back("second"); }));
    tapNode(two->getCancelButton());
    EXPECT_EQ(taps, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(hud()->getPopup("GuildPopup"), nullptr);
}

// Every layout, opened without callbacks: its title, a confirming tap that only closes, and the
// cross that closes without calling back.
TEST_F(GuildDialogsTest, EachLayoutShowsItsTitleAndClosesOnConfirmOrCrossWithoutACallback) {
    // Replaces the SetUp table with the title keys of all the layouts, so each title can be
    // compared with its key.
    Language::TextTable texts;
    for (const char* key : {"common_994", "common_639", "common_383", "common_1177", "common_1211", "common_1687"})
        texts[key] = key;
    Language::SetTextTable(0, texts);
    using Open = GuildPopup* (*)(std::vector<std::string>&);
    // The openers capture nothing, so they convert to plain function pointers. The list that
    // records calls is passed in as an argument instead.
    struct Case {
        const char* title;
        Open open;
    };
    // Every entry is a function, not a finished dialog, because each layout is opened twice: once
    // for the cross and once for the confirm button.
    const Case cases[] = {
        {"common_994",
         [](std::vector<std::string>&) { return GuildPopup::createWithBasicPopup(GuildPopup::BASIC_ONE, "m", "OK", {}, "", {}); }},
        {"common_994",
         [](std::vector<std::string>&) { return GuildPopup::createWithBasicPopup(GuildPopup::BASIC_TWO, "m", "Yes", {}, "No", {}); }},
        {"common_639",
         [](std::vector<std::string>& calls) {
             return GuildPopup::createWithWritePopup(
                 GuildPopup::WRITE_MEMO, [&calls](const std::string& text) { calls.push_back(text); }, "kept");
         }},
        {"common_383",
         [](std::vector<std::string>& calls) {
             return GuildPopup::createWithWritePopup(
                 GuildPopup::WRITE_NOTICE, [&calls](const std::string& text) { calls.push_back(text); }, "kept");
         }},
        {"common_1177", [](std::vector<std::string>&) { return GuildPopup::createWithManagementPopup(7, false, {}); }},
        {"common_1211", [](std::vector<std::string>&) { return GuildPopup::createWithJoinTypePopup(1, {}); }},
    };
    for (const Case& c : cases) {
        // A fresh list per layout, shared by both openings, so calls made by the cross and by the
        // confirm button are counted together.
        std::vector<std::string> calls;
        GuildPopup* dialog = shown(c.open(calls));
        platform::Node* close = nullptr;
        ZubNode::ZubLabel* title = nullptr;
        // Looks at the children of each direct child, because the title and the cross sit one
        // level below the dialog's own children. The first match of each is kept.
        for (platform::Node* child : dialog->getChildren()) {
            if (close == nullptr) close = child->getChildByName("close");
            if (title == nullptr) title = child->getChildByName<ZubNode::ZubLabel>("title");
        }
        ASSERT_NE(close, nullptr) << c.title;
        ASSERT_NE(title, nullptr) << c.title;
        EXPECT_EQ(title->getString(), c.title);
        tapNode(close);
        EXPECT_EQ(hud()->getPopup("GuildPopup"), nullptr) << c.title;
        // The cross has closed the first dialog, so a second one is opened for the confirm tap.
        dialog = shown(c.open(calls));
        tapNode(dialog->getConfirmButton());
        EXPECT_EQ(hud()->getPopup("GuildPopup"), nullptr) << c.title;
        // Only the write dialogs' confirm hands a text over, and the cross never does.
        const bool writes = dialog->getType() == GuildPopup::WRITE_MEMO || dialog->getType() == GuildPopup::WRITE_NOTICE;
        // One "kept" covers both openings: a call from the cross would make it two, and a silent
        // confirm would leave none. It also shows that the starting text is handed over unedited.
        EXPECT_EQ(calls, writes ? std::vector<std::string>{"kept"} : std::vector<std::string>{}) << c.title;
    }
}

// A message box's long button texts shrink onto the button; the editors' and pickers' fixed
// confirm texts keep their size.
TEST_F(GuildDialogsTest, OnlyAMessageBoxShrinksItsButtonTexts) {
    // Twenty wide letters exceed 215 units unless the label is shrunk, so one text can tell both
    // behaviours apart.
    const std::string longText(20, 'w');
    Language::TextTable texts;
    // The message boxes get their button texts as arguments, but the write dialogs and pickers
    // look theirs up. The table has to be installed before the dialogs in the array below are
    // created.
    texts["common_1733"] = longText;
    texts["common_1507"] = longText;
    Language::SetTextTable(0, texts);
    struct Case {
        GuildPopup* dialog;
        bool shrinks;
    };
    const Case cases[] = {
        {GuildPopup::createWithBasicPopup(GuildPopup::BASIC_ONE, "m", longText, {}, longText, {}), true},
        {GuildPopup::createWithBasicPopup(GuildPopup::BASIC_TWO, "m", longText, {}, longText, {}), true},
        {GuildPopup::createWithWritePopup(GuildPopup::WRITE_NOTICE, {}, ""), false},
        {GuildPopup::createWithManagementPopup(3, false, {}), false},
        {GuildPopup::createWithJoinTypePopup(0, {}), false},
    };
    for (const Case& c : cases) {
        GuildPopup* dialog = shown(c.dialog);
        for (TextButton* button : {dialog->getConfirmButton(), dialog->getCancelButton()}) {
            // The one-button box and any other layout without a cancel button give null here.
            if (button == nullptr) continue;
            ASSERT_NE(button->label, nullptr);
            const float width = button->label->getContentSize().width;
            if (c.shrinks)
                EXPECT_LE(width, 215.0f) << dialog->getType();
            else
                EXPECT_GT(width, 215.0f) << dialog->getType();
        }
        dialog->hidePopup();
    }
}

TEST_F(GuildDialogsTest, TheEmblemMakerOpensOnTheEdgesAndWantsASymbolBeforeItCallsBack) {
    // Set before the maker is created, so that the confirm button in change mode can show this
    // price.
    GameManager::SetSettingValue(E_SETTING::REMARK_COMPANY_PRICE, 100);
    for (bool change : {false, true}) {
        int calls = 0;
        LogoMakingPopup* maker = shown(LogoMakingPopup::create([&](int, int, int) { ++calls; }, change));
        EXPECT_EQ(maker->getLayer(), LogoMakingPopup::LOGO_EDGE);
        // The order is edge, background, symbol. Picks count from 1, so edge and background start
        // on their first entry, and 0 means that no symbol has been chosen.
        EXPECT_EQ(std::make_tuple(maker->getSelected(0), maker->getSelected(1), maker->getSelected(2)),
                  std::make_tuple(1, 1, 0));
        tapNode(maker->getConfirmButton());
        EXPECT_EQ(toastText(), "common_603") << change;
        EXPECT_EQ(calls, 0);
        EXPECT_NE(hud()->getPopup("LogoMakingPopup"), nullptr);
        // In change mode the confirm button is a GameButton whose second label carries the price
        // set above, 100.
        if (change) {
            auto* price = dynamic_cast<GameButton*>(maker->getConfirmButton());
            ASSERT_NE(price, nullptr);
            EXPECT_EQ(price->label2->getString(), "100");
        }
        // The refused confirm left the maker open, so it is closed by hand before the next mode is
        // tried.
        maker->hidePopup();
    }
}

TEST_F(GuildDialogsTest, TheSymbolTabShowsItsCellsOverTheBackdropAndTheEdgeTabWithout) {
    LogoMakingPopup* maker = shown(LogoMakingPopup::create({}, false));
    ZubGridView* grid = maker->getGrid();
    EXPECT_EQ(maker->numberOfCellsInTableView(grid), 16);
    platform::TableViewCell* edge = grid->cellAtIndex(0);
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->getChildByName("bg"), nullptr);
    // The starting edge pick is 1, which is cell 0, so the check mark sits on that cell's icon.
    EXPECT_NE(edge->getChildByName("icon")->getChildByName("check"), nullptr);
    tapNode(maker->getTab(LogoMakingPopup::LOGO_SYMBOL));
    EXPECT_EQ(maker->getLayer(), LogoMakingPopup::LOGO_SYMBOL);
    EXPECT_EQ(maker->numberOfCellsInTableView(grid), 72);
    const platform::Size cell = maker->cellSizeForTable(grid);
    // The grid has four columns: 72 symbols fill 18 rows, and the scroll height must follow the
    // new tab's count instead of the 16 edges.
    EXPECT_FLOAT_EQ(grid->getContainerSize().height, cell.height * 18);
    platform::TableViewCell* symbol = grid->cellAtIndex(5);
    ASSERT_NE(symbol, nullptr);
    auto* backdrop = symbol->getChildByName<platform::Sprite>("bg");
    ASSERT_NE(backdrop, nullptr);
    EXPECT_TRUE(backdrop->isVisible());
    EXPECT_EQ(backdrop->getLocalZOrder(), 0);
    // The icon's tag is the pick number, one more than the cell index: cell 5 holds symbol 6.
    EXPECT_EQ(symbol->getChildByName("icon")->getTag(), 6);
    // Back on the edges the backdrops hide and the edge selection is kept.
    tapNode(maker->getTab(LogoMakingPopup::LOGO_EDGE));
    // Checks the first row of four. A cell may keep the backdrop it was given on the symbol tab,
    // so either no backdrop or a hidden one passes.
    for (int k = 0; k < 4; ++k)
        if (platform::Node* shownBackdrop = grid->cellAtIndex(k)->getChildByName("bg")) {
            EXPECT_FALSE(shownBackdrop->isVisible());
        }
}

TEST_F(GuildDialogsTest, PickingEachLayerAndConfirmingInChangeModeAsksThenPassesThePicks) {
    std::vector<std::tuple<int, int, int>> results;
    LogoMakingPopup* maker =
        shown(LogoMakingPopup::create([&](int e, int b, int s) { results.emplace_back(e, b, s); }, true));
    // Cell 2 is edge 3, since picks count from 1.
    tapCell(maker, 2);
    tapNode(maker->getTab(LogoMakingPopup::LOGO_BG));
    tapCell(maker, 4);
    tapNode(maker->getTab(LogoMakingPopup::LOGO_SYMBOL));
    // With symbol 0, meaning none, the preview has no symbol sprite; the first pick creates it.
    EXPECT_EQ(maker->getSymbolPreview(), nullptr);
    tapCell(maker, 6);
    platform::Sprite* symbol = maker->getSymbolPreview();
    ASSERT_NE(symbol, nullptr);
    tapCell(maker, 7);
    // The second pick changes the existing sprite instead of laying another one over it, and the
    // check mark moves from cell 6 to cell 7.
    EXPECT_EQ(maker->getSymbolPreview(), symbol);
    EXPECT_EQ(maker->getGrid()->cellAtIndex(6)->getChildByName("icon")->getChildByName("check"), nullptr);
    EXPECT_NE(maker->getGrid()->cellAtIndex(7)->getChildByName("icon")->getChildByName("check"), nullptr);
    tapNode(maker->getConfirmButton());
    PopupManager* popups = PopupManager::getInstance();
    // Asserted, because the title and content labels read next belong to the alert.
    ASSERT_TRUE(popups->isAlertPopup());
    EXPECT_EQ(popups->getAlertTitleLable()->getString() + "|" + popups->getAlertContentLable()->getString(),
              "common_994|common_1753");
    // Confirming in change mode has so far just asked; the picks are held back until the player
    // agrees.
    EXPECT_TRUE(results.empty());
    // Hands the yes button straight to the alert's handler, which stands for tapping it.
    popups->alertPopupCB(popups->getAlertButtonYes());
    // Cells 2, 4 and 7 give 3, 5 and 8. Symbol 7 from the earlier tap on cell 6 is gone, and one
    // entry means one call.
    EXPECT_EQ(results, (std::vector<std::tuple<int, int, int>>{{3, 5, 8}}));
    EXPECT_EQ(hud()->getPopup("LogoMakingPopup"), nullptr);
}

}  // namespace
