/*
 * Opens the HUD's hero window on a hero or a creature of the player. Both ways gather the list the
 * window pages through, show the window with it, and then press tab buttons through the window's
 * own click handlers. The window must be shown before a tab is pressed, so that the handlers work
 * on the chosen hero or creature.
 */
#include "hero_window_step.h"

#include <vector>

#include "data/characters/info_monster.h"
#include "data/characters/info_unit.h"
#include "features/heroes/unit_popup.h"
#include "state/deck_info.h"
#include "state/user_info.h"

namespace {

// The world field's team.
constexpr int kMainTeam = 0;

// The range test keeps the button index valid and also makes the default of -1 press nothing,
// leaving the window on the tab it opened with.
void openTab(UnitPopup& window, int tab) {
    if (tab >= 0 && tab < UnitPopup::kTabs) window.onClick_Tab(window.tabButtons[static_cast<std::size_t>(tab)]);
}

}  // namespace

bool HeroWindowStep::show(int tab, int growPage) {
    UnitPopup* window = UnitPopup::getInstance();
    UserInfo& user = UserInfo::getInstance();
    const DeckInfo* deck = user.getDeckInfo(kMainTeam);
    // The deck's slot 0 names the hero; a missing deck gives null and is refused below together
    // with a missing window.
    InfoUnit* hero = deck != nullptr ? user.getCharacter(deck->getUnit(0)) : nullptr;
    if (window == nullptr || hero == nullptr) return false;
    std::vector<InfoUnit*> browse;
    for (InfoUnit* owned : user.getCharacter()) {
        // An evolution above 0 is what counts as released, so records at 0 stay out of the paging.
        if (owned->getEvolution() > 0) browse.push_back(owned);
    }
    window->showPopup(hero, kMainTeam, false, browse);
    openTab(*window, tab);
    if (growPage >= 0 && growPage < UnitPopup::kGrowSubTabs)
        window->onClick_GrowTab(window->growSubTabButtons[static_cast<std::size_t>(growPage)]);
    return true;
}

bool HeroWindowStep::showCreature(int tab) {
    UnitPopup* window = UnitPopup::getInstance();
    std::vector<InfoMonster*> held;
    for (InfoMonster* creature : UserInfo::getInstance().getZuvuvor()) {
        if (creature->getEvolution() > 0) held.push_back(creature);
    }
    // An empty list has to be refused here, because front() below needs at least one creature.
    if (window == nullptr || held.empty()) return false;
    window->showPopup(held.front(), kMainTeam, false, held);
    openTab(*window, tab);
    return true;
}
