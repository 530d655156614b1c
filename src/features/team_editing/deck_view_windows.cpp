/*
 * Fills the three entries of the shared DeckViewWindows table during static initialisation, so the
 * team editor can open the hero and pet windows through plain function objects. Each entry looks
 * up its window when it is called, not when it is installed, and does nothing if the lookup gives
 * null.
 */
#include "features/team_editing/deck_view_windows.h"

#include <utility>

#include "features/heroes/unit_popup.h"
#include "features/pets/pet_popup.h"
#include "ui/hud_shared_popup.h"

namespace {

// The hero and pet windows, as the team editor's info button opens them.
const bool deckViewWindowsInstalled = [] {
    DeckViewWindows& windows = DeckViewWindows::get();
    windows.showHeroWindow = [](InfoUnit* hero, int teamType, bool supporterTab, const std::vector<InfoUnit*>& list,
                                std::function<void(int)> evolved, std::function<void()> hidden) {
        UnitPopup* window = UnitPopup::getInstance();
        // The callbacks are dropped uncalled here, so a caller must not count on `hidden` or
        // `evolved` running.
        if (window == nullptr) return;
        window->showPopup(hero, teamType, supporterTab, list);
        window->setEvolutionCallback(std::move(evolved));
        window->setHideCallback(std::move(hidden));
    };
    windows.showPetWindow = [](InfoPet* pet, int teamType, std::function<void()> hidden) {
        PetPopup* window = hudSharedPopup<PetPopup>();
        if (window == nullptr) return;
        window->showPopup(pet, teamType);
        window->setHideCallback(std::move(hidden));
    };
    windows.showMiniHeroWindow = [](InfoUnit* hero, bool forCvC, const std::string& caption) {
        UnitPopup* window = UnitPopup::getInstance();
        if (window == nullptr) return;
        window->showMiniPopup(hero, forCvC);
        // A window without a caption label still opens, just without the text.
        if (ZubNode::ZubLabel* label = window->getCaptionLabel()) {
            label->setString(caption);
            label->setVisible(true);
        }
    };
    return true;
}();

}  // namespace
