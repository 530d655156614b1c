#include "hero_window_step.h"

#include <vector>

#include "data/characters/info_unit.h"
#include "features/heroes/unit_popup.h"
#include "state/deck_info.h"
#include "state/user_info.h"

namespace {

// The world field's team.
constexpr int kMainTeam = 0;

}  // namespace

bool HeroWindowStep::show(int tab) {
    UnitPopup* window = UnitPopup::getInstance();
    UserInfo& user = UserInfo::getInstance();
    const DeckInfo* deck = user.getDeckInfo(kMainTeam);
    InfoUnit* hero = deck != nullptr ? user.getCharacter(deck->getUnit(0)) : nullptr;
    if (window == nullptr || hero == nullptr) return false;
    std::vector<InfoUnit*> browse;
    for (InfoUnit* owned : user.getCharacter()) {
        if (owned->getEvolution() > 0) browse.push_back(owned);
    }
    window->showPopup(hero, kMainTeam, false, browse);
    if (tab >= 0 && tab < UnitPopup::kTabs) window->onClick_Tab(window->tabButtons[static_cast<std::size_t>(tab)]);
    return true;
}
