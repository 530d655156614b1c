/*
 * Creates the team-editing popup for the HUD and lets the character tables see its guild-arena
 * team. A factory registered at program start builds the popup and hands it to the HUD; later
 * lookups go through the HUD each time, so they stop finding the popup once its destructor has
 * cleared that entry.
 */
#include "features/team_editing/unit_deck_popup.h"

#include <algorithm>
#include <utility>

#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene_ui.h"
#include "ui/hud_shared_popup.h"

namespace {

// The HUD's team-editing popup when it shows a guild-arena team, else null.
const UnitDeckPopup* shownGuildArenaPopup() {
    const GameSceneUI* hud = GameSceneUI::getInstance();
    const auto* popup = hud != nullptr ? dynamic_cast<const UnitDeckPopup*>(hud->getDeckPopup()) : nullptr;
    return popup != nullptr && popup->getIsCvC() ? popup : nullptr;
}

// The HUD builds the one popup hidden with its menu layer and keeps it for the run.
const bool unitDeckPopupSlot = [] {
    // Only registers the factory, during static initialization; the popup is made when the factory
    // is called.
    GameSceneUI::SetPrebuiltFactory(UnitDeckPopup::kName, []() -> platform::Node* {
        UnitDeckPopup* popup = UnitDeckPopup::create();
        if (GameSceneUI* hud = GameSceneUI::getInstance(); hud != nullptr && popup != nullptr) hud->setDeckPopup(popup);
        return popup;
    });
    return true;
}();

}  // namespace

UnitDeckPopup* UnitDeckPopup::create() { return initSharedPopup(new UnitDeckPopup); }

UnitDeckPopup* UnitDeckPopup::shared() {
    const GameSceneUI* hud = GameSceneUI::getInstance();
    return hud != nullptr ? dynamic_cast<UnitDeckPopup*>(hud->getDeckPopup()) : nullptr;
}

UnitDeckPopup::~UnitDeckPopup() {
    if (listView != nullptr) listView->setDelegate(nullptr);
    PacketManager::GuildArena::releaseTeams(cvcTeams);
    if (cvcDetailHero != nullptr) static_cast<platform::Ref*>(cvcDetailHero)->release();
    GameSceneUI* hud = GameSceneUI::getInstance();
    // Clears the HUD's entry only if it still names this popup, so another one set since then
    // stays.
    if (hud != nullptr && hud->getDeckPopup() == this) hud->setDeckPopup(nullptr);
}

// False outside the guild arena, where the team is empty; null entries are skipped.
bool UnitDeckPopup::findCvCSlot(int heroIdx) const {
    const platform::RefVector<InfoUnit> team = getCurrentCvCTeam();
    return std::any_of(team.begin(), team.end(), [heroIdx](const InfoUnit* hero) {
        return hero != nullptr && hero->getIdx() == heroIdx;
    });
}

void UnitDeckPopup::RegisterGuildArenaView() {
    CharacterTables& tables = GameManager::getInstance().characters();
    // Starts from the present battlefield and replaces three callbacks, so its other settings
    // survive the write back. The callbacks capture nothing and look the popup up at each call, so
    // they hold no pointer that could go stale.
    CharacterTables::Battlefield field = tables.GetBattlefield();
    field.guildArenaView = [] { return shownGuildArenaPopup() != nullptr; };
    field.cvcSlot = [](int hero) {
        const UnitDeckPopup* popup = shownGuildArenaPopup();
        return popup != nullptr && popup->findCvCSlot(hero);
    };
    field.cvcTeam = [] {
        const UnitDeckPopup* popup = shownGuildArenaPopup();
        return popup != nullptr ? popup->getCurrentCvCTeam() : platform::RefVector<InfoUnit>{};
    };
    tables.SetBattlefield(std::move(field));
}
