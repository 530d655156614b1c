#include "features/arena/town_arena_popup.h"

#include "platform/core/log.h"
#include "scene/game_scene_ui.h"
#include "ui/hud_shared_popup.h"
#include "ui/unit_deck_popup.h"

namespace {

constexpr int kTownArenaTenHeroTeam = 9;

const bool townArenaPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory(TownArenaPopup::kName, []() -> platform::Node* { return TownArenaPopup::create(); });
    GameSceneUI::SetArenaOpener([](PopupBase* popup, int tab, int arenaKind) {
        if (auto* arena = dynamic_cast<TownArenaPopup*>(popup)) arena->showPopup(tab, arenaKind);
    });
    // The team editor's start hands over to the hub's matching.
    UnitDeckPopup::SetMatchingStarter([](const std::string& nickname) {
        if (TownArenaPopup* hub = TownArenaPopup::shared()) {
            hub->showMatchingPopup(nickname);
        } else {
            platform::Log::warning("arena: no town arena window to match from");
        }
    });
    return true;
}();

}  // namespace

TownArenaPopup* TownArenaPopup::create() { return initSharedPopup(new TownArenaPopup); }

TownArenaPopup* TownArenaPopup::shared() {
    const GameSceneUI* hud = GameSceneUI::getInstance();
    return hud != nullptr ? dynamic_cast<TownArenaPopup*>(hud->getPopup(kName)) : nullptr;
}

void TownArenaPopup::showPopup(int tab, int arenaKind) {
    shownTab = tab;
    shownArenaKind = arenaKind;
    PopupBase::showPopup();
}

void TownArenaPopup::showTeamPopup(int autoMode) {
    UnitDeckPopup* editor = UnitDeckPopup::shared();
    if (editor == nullptr) {
        platform::Log::warning("arena: no team editor to open");
        return;
    }
    editor->arenaAutoMode = autoMode;
    editor->showPopup(kTownArenaTenHeroTeam);
}

void TownArenaPopup::showMatchingPopup(const std::string& nickname) {
    matchingRequests.push_back(nickname);
    platform::Log::info(nickname.empty() ? std::string("arena: matching a random opponent")
                                         : "arena: matching a named opponent");
}
