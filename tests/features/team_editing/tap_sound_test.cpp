/*
 * Taps the buttons of the team editor view and of the team editing popup and expects a sound from
 * each tap. Both tests hand a table of rows to one helper, which opens a row's screen, looks up
 * the button, taps it and puts the screen away. The rows of a table share one view or popup and
 * run in order, so a later row may rest on the state an earlier tap left.
 */
#include <functional>
#include <string>

#include "features/team_editing/deck_list_popup.h"
#include "features/team_editing/deck_view_fixture.h"
#include "features/team_editing/unit_deck_location_popup.h"
#include "features/team_editing/unit_deck_passive_popup.h"
#include "features/team_editing/unit_deck_popup_fixture.h"
#include "scene/game_scene_ui.h"
#include "ui/popup_manager.h"

namespace unit_deck_test {
namespace {

// A tap on a screen's button, the screen opened first and put away after.
struct TapRow {
    const char* name;
    // May be left empty when the button is already on screen.
    std::function<void()> open;
    // A function rather than a pointer, because the button is looked up after the row's screen has
    // opened.
    std::function<const platform::Node*()> target;
    std::function<void()> putAway;
};

// Null when the manager returns no popup under that name or one of another type.
UnitDeckPassivePopup* passivePopup() {
    return dynamic_cast<UnitDeckPassivePopup*>(
        GameSceneUI::getInstance()->getPopup(UnitDeckPassivePopup::kName));
}

void hidePassives() {
    if (UnitDeckPassivePopup* shown = passivePopup()) shown->hidePopup();
}

class TeamEditorTapSoundTest : public UnitDeckPopupFlowTest {
protected:
    // A failed ASSERT leaves this helper but not the calling test, so the remaining rows are
    // skipped while the checks after the call still run.
    void expectEachTapSounds(const std::vector<TapRow>& rows) {
        for (const TapRow& row : rows) {
            SCOPED_TRACE(row.name);
            if (row.open) row.open();
            const platform::Node* target = row.target();
            ASSERT_NE(target, nullptr);
            ASSERT_TRUE(target->isVisible());
            EXPECT_TRUE(tapSounds([&] { tapNode(target); }));
            if (row.putAway) row.putAway();
            settle();
        }
    }
};

TEST_F(TeamEditorTapSoundTest, EveryButtonOfTheTeamEditorViewSoundsItsTap) {
    view->deckChangeMode = true;
    view->show(kDungeon, true);
    DeckListPopup* list = DeckListPopup::shared();
    ASSERT_NE(list, nullptr);
    // Two rows open the list this way, so neither depends on whether the tap before it left the
    // list open. The callback ignores the chosen team.
    const auto openList = [list] { list->showPopup(kDungeon, [](int) {}); };
    const auto petTab = [this] {
        if (view->getCurrentTab() != DeckView::TAB_PET) showTab(DeckView::TAB_PET);
    };
    expectEachTapSounds({
        {"rename",
         {},
         [this] { return view->getParts().renameButton; },
         [] { PopupManager::getInstance()->hideEditPopup(); }},
        {"saved-team list",
         {},
         [this] { return view->getParts().deckListButton; },
         [list] { list->hidePopup(); }},
        {"saved team's select", openList, [list] { return list->getBars().at(0)->getSelectButton(); }, {}},
        {"saved-team list's close", openList, [list] { return list->getCloseButton(); }, {}},
        {"deck passive", {}, [this] { return view->getParts().deckPassiveButton; }, hidePassives},
        {"battle score", {}, [this] { return view->getParts().battleScoreTouch; },
         [] { PopupManager::getInstance()->hideAlertPopup(); }},
        {"deck passive popup's close", [this] { view->onClick_DeckPassive(nullptr); },
         [] { return grandchildNamed(passivePopup(), "close"); }, hidePassives},
        {"pet tab's info", petTab, [this] { return view->getParts().tabInfoButton; },
         [this] { view->getChildByName("PetGuide")->removeFromParent(); }},
        // The guide covers the view; a tap anywhere closes it.
        {"pet guide",
         [this] { view->onClick_TabInfo(nullptr); },
         [this] { return view->getParts().background; },
         {}},
    });
    // The guide's row has no put-away step, so a missing guide here shows that the tap itself
    // removed it.
    EXPECT_EQ(view->getChildByName("PetGuide"), nullptr);
}

TEST_F(TeamEditorTapSoundTest, EveryButtonOfTheTeamEditingPopupSoundsItsTap) {
    open(kTenHero);
    const auto hideBoard = [] {
        if (auto* board = GameSceneUI::getInstance()->getPopup(UnitDeckLocationPopup::kName))
            board->hidePopup();
    };
    // Order matters: the done button is looked up with nothing opened for it, right after the tap
    // that enters information mode, and close comes last because it hides the popup the other rows
    // need.
    expectEachTapSounds({
        {"information mode", {}, [this] { return popup->getInfoModeButton(); }, {}},
        {"information mode done", {}, [this] { return popup->getInfoModeDoneButton(); }, {}},
        {"deck passive", {}, [this] { return popup->getDeckPassiveButton(); }, hidePassives},
        {"formation", {}, [this] { return popup->getFormationButton(); }, hideBoard},
        {"close", {}, [this] { return popup->getCloseButton(); }, {}},
    });
    EXPECT_FALSE(popup->isVisible());
}

}  // namespace
}  // namespace unit_deck_test
