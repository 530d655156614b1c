/*
 * Opens the shared team editor on the ten-hero deck, with its arenaAutoMode set to 0 before the
 * popup is shown.
 */
#include "arena_team_step.h"

#include "features/team_editing/unit_deck_popup.h"

namespace {

// The grand arena's ten-hero deck.
constexpr int kTenHeroDeck = 9;

}  // namespace

bool ArenaTeamStep::show() {
    UnitDeckPopup* editor = UnitDeckPopup::shared();
    if (editor == nullptr) return false;
    editor->arenaAutoMode = 0;
    editor->showPopup(kTenHeroDeck);
    return true;
}
