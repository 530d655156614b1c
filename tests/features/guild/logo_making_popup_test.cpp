// The guild emblem maker as the guild screens open it through the HUD: how each way of leaving it
// hands the picks over (or does not), and how each tab keeps its pick in the grid and the preview.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "features/guild/logo_making_popup.h"
#include "features/guild/guild_window_steps.h"
#include "platform/scene/sprite.h"
#include "platform/ui/table_view_cell.h"
#include "scene/game_scene_ui.h"
#include "scene/hud/hud_fixture.h"
#include "toolkit/language.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_grid_view.h"
#include "ui/popup_manager.h"

namespace {

using Picks = std::tuple<int, int, int>;

// Each maker opened here reports through a callback that appends to `results`, so an empty
// `results` after a way out means that nothing was handed over. The callback captures the fixture,
// so a maker must not report once the fixture is gone.
class LogoMakingPopupTest : public scene_test::HudTest {
protected:
    // The texts, the price setting and the pictures are in place before the scene runs. Each text
    // is its own key. Only the pictures the tests look at are written, and their numbers count
    // from one while the grid's cells count from zero: cell 2 of the edge tab is edge_03.
    void SetUp() override {
        HudTest::SetUp();
        Language::TextTable texts;
        for (const char* key : {"common_603", "common_994", "common_1753"}) texts[key] = key;
        Language::SetTextTable(0, texts);
        GameManager::SetSettingValue(E_SETTING::REMARK_COMPANY_PRICE, 100);
        for (const char* picture : {"edge_01", "edge_03", "bg_01", "bg_05", "symbol_04"})
            resources.writePng(std::string("res/icon/guild/") + picture + ".png", 120, 120);
        runGameScene();
    }
    // The popup manager and the text table are shared between tests, so the alert and the texts
    // are cleared here, before the base fixture takes the scene down.
    void TearDown() override {
        PopupManager::getInstance()->hideAlertPopup();
        Language::SetTextTable(0, {});
        HudTest::TearDown();
    }

    // EXPECT is used because gtest's ASSERT macros return without a value and so cannot stand in a
    // function that returns a pointer.
    LogoMakingPopup* open(bool changeMode) {
        LogoMakingPopup* maker =
            LogoMakingPopup::create([this](int e, int b, int s) { results.emplace_back(e, b, s); }, changeMode);
        EXPECT_NE(maker, nullptr);
        hud()->addPopup(maker, true);
        return maker;
    }
    // Taps the middle of a cell, taking half of the size the maker itself reports for its grid.
    // The assertion leaves only this helper; the calling test runs on after a missing cell.
    static void tapCell(LogoMakingPopup* maker, int index) {
        platform::TableViewCell* cell = maker->getGrid()->cellAtIndex(index);
        ASSERT_NE(cell, nullptr) << index;
        const platform::Size size = maker->cellSizeForTable(maker->getGrid());
        guild_steps::tapAt(cell, platform::Vec2(size.width / 2, size.height / 2));
    }
    // A cell the grid does not hold counts as unchecked, so callers may ask past the end of a
    // short tab. A cell that exists must have its "icon" child, under which the check mark hangs.
    static bool checked(LogoMakingPopup* maker, int index) {
        platform::TableViewCell* cell = maker->getGrid()->cellAtIndex(index);
        return cell != nullptr && cell->getChildByName("icon")->getChildByName("check") != nullptr;
    }
    // Same order as the callback's arguments (edge, background, symbol), so the maker's state and
    // what it handed over compare against the same tuple.
    static Picks picks(const LogoMakingPopup* maker) {
        return {maker->getSelected(LogoMakingPopup::LOGO_EDGE), maker->getSelected(LogoMakingPopup::LOGO_BG),
                maker->getSelected(LogoMakingPopup::LOGO_SYMBOL)};
    }

    std::vector<Picks> results;
};

// A symbol is picked, the edge and background left alone, then the maker is left one way.
TEST_F(LogoMakingPopupTest, OnlyAConfirmedPickIsHandedOverAndEveryOtherWayOutLeavesItOpenOrSilent) {
    // The three Confirm ways begin with the same tap and differ only in the answer given to the
    // alert, if one is expected.
    enum class Leave { Confirm, ConfirmThenNo, ConfirmThenYes, Cancel, Close };
    struct Case {
        const char* name;
        bool changeMode;
        Leave leave;
        bool asks;
        bool staysOpen;
        std::vector<Picks> handed;
    };
    // Cell 3 of the symbol tab is symbol 4 and the untouched edge and background count as 1, hence
    // {1, 1, 4}. Only change mode asks first, and only its "no" keeps the maker open; cancel and
    // the cross never ask.
    const Case cases[] = {
        {"creation confirm", false, Leave::Confirm, false, false, {{1, 1, 4}}},
        {"change answered yes", true, Leave::ConfirmThenYes, true, false, {{1, 1, 4}}},
        {"change answered no", true, Leave::ConfirmThenNo, true, true, {}},
        {"creation cancel", false, Leave::Cancel, false, false, {}},
        {"change cancel", true, Leave::Cancel, false, false, {}},
        {"creation cross", false, Leave::Close, false, false, {}},
        {"change cross", true, Leave::Close, false, false, {}},
    };
    PopupManager* popups = PopupManager::getInstance();
    for (const Case& c : cases) {
        // An alert left by a failed case would take this case's taps.
        popups->hideAlertPopup();
        // The list outlives each maker, so the picks of the case before would otherwise be counted
        // again.
        results.clear();
        LogoMakingPopup* maker = open(c.changeMode);
        guild_steps::tapNode(maker->getTab(LogoMakingPopup::LOGO_SYMBOL));
        tapCell(maker, 3);
        switch (c.leave) {
            case Leave::Confirm:
            case Leave::ConfirmThenNo:
            case Leave::ConfirmThenYes:
                guild_steps::tapNode(maker->getConfirmButton());
                break;
            case Leave::Cancel:
                guild_steps::tapNode(guild_steps::named(maker, "cancel"));
                break;
            case Leave::Close:
                guild_steps::tapNode(guild_steps::named(maker, "close"));
                break;
        }
        EXPECT_EQ(popups->isAlertPopup(), c.asks) << c.name;
        if (c.asks) {
            EXPECT_TRUE(results.empty()) << c.name << ": handed over before the answer";
            // The alert's callback is called directly with the button that answers it; a null
            // button stands for any answer but yes.
            popups->alertPopupCB(c.leave == Leave::ConfirmThenYes ? popups->getAlertButtonYes() : nullptr);
        }
        EXPECT_EQ(results, c.handed) << c.name;
        EXPECT_EQ(hud()->getPopup("LogoMakingPopup") != nullptr, c.staysOpen) << c.name;
        // The maker is read again only where it should still be open, since a closed popup may
        // already be released. It is then hidden so that the next case's lookup by name does not
        // find it.
        if (c.staysOpen) {
            EXPECT_EQ(picks(maker), Picks(1, 1, 4)) << c.name;
            EXPECT_EQ(maker->getLayer(), LogoMakingPopup::LOGO_SYMBOL) << c.name;
            maker->hidePopup();
        }
    }
}

TEST_F(LogoMakingPopupTest, EachTabKeepsItsPickInTheGridAndThePreviewShowsIt) {
    LogoMakingPopup* maker = open(false);
    // The background preview is a child of the edge preview, so it is looked up there and not on
    // the maker.
    auto* edgePreview = guild_steps::named<platform::Sprite>(maker, "previewEdge");
    ASSERT_NE(edgePreview, nullptr);
    auto* bgPreview = edgePreview->getChildByName<platform::Sprite>("previewBg");
    ASSERT_NE(bgPreview, nullptr);
    // Compares the end of the path only. For "res/icon/guild/edge_03.png", 26 characters, the 11
    // of "edge_03.png" are compared from position 15. The length check comes first because the
    // unsigned subtraction would wrap on a shorter name.
    auto shows = [](const platform::Sprite* sprite, const std::string& picture) {
        const std::string& file = sprite->getFileName();
        return file.size() >= picture.size() && file.compare(file.size() - picture.size(), picture.size(), picture) == 0;
    };
    EXPECT_TRUE(shows(edgePreview, "edge_01.png")) << edgePreview->getFileName();
    EXPECT_TRUE(shows(bgPreview, "bg_01.png")) << bgPreview->getFileName();

    tapCell(maker, 2);
    EXPECT_TRUE(shows(edgePreview, "edge_03.png")) << edgePreview->getFileName();
    guild_steps::tapNode(maker->getTab(LogoMakingPopup::LOGO_BG));
    // The background was never tapped, yet its first cell is checked: the default pick 1 is cell
    // 0.
    EXPECT_TRUE(checked(maker, 0));
    tapCell(maker, 4);
    EXPECT_TRUE(shows(bgPreview, "bg_05.png")) << bgPreview->getFileName();
    EXPECT_TRUE(shows(edgePreview, "edge_03.png")) << "a background pick changed the edge";

    struct Back {
        LogoMakingPopup::E_GUILD_LOGO tab;
        int pickedCell;
    };
    // The symbol tab was never opened before, so it has no checked cell; -1 equals no `k` and
    // makes the loop expect all six unchecked.
    for (const Back& back : {Back{LogoMakingPopup::LOGO_EDGE, 2}, Back{LogoMakingPopup::LOGO_BG, 4},
                             Back{LogoMakingPopup::LOGO_SYMBOL, -1}}) {
        guild_steps::tapNode(maker->getTab(back.tab));
        ASSERT_EQ(maker->getLayer(), back.tab);
        for (int k = 0; k < 6; ++k) EXPECT_EQ(checked(maker, k), k == back.pickedCell) << back.tab << " cell " << k;
        // The open tab cannot be tapped again; the others can.
        for (int t = 0; t < LogoMakingPopup::kLayers; ++t)
            EXPECT_EQ(maker->getTab(t)->isEnabled(), t != back.tab) << back.tab << " tab " << t;
    }
    // Cells 2 and 4 give picks 3 and 5. An untouched symbol stays 0, unlike the edge and
    // background, which start at 1.
    EXPECT_EQ(picks(maker), Picks(3, 5, 0));
}

}  // namespace
