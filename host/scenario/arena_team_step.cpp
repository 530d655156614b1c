#include "arena_team_step.h"

#include "features/arena/town_arena_popup.h"
#include "ui/unit_deck_popup.h"

bool ArenaTeamStep::show() {
    TownArenaPopup* hub = TownArenaPopup::shared();
    if (hub == nullptr || UnitDeckPopup::shared() == nullptr) return false;
    hub->showTeamPopup(0);
    return true;
}
