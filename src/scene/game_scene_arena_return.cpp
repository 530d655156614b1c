// Play coming back to the main scene from a match of the arena scene.
#include <utility>

#include "net/messages/packet_manager_timers.h"
#include "platform/core/log.h"
#include "scene/content_deck/content_deck_manager.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/popup_base.h"
#include "scene/town/town.h"
#include "state/user_info.h"

namespace {

constexpr int kArenaReturnFieldSlot = 0;
constexpr int kReturnCompanyArena = 2;
constexpr int kReturnNewArena = 3;
// Every caller of the arena hub opens it at the town's first arena NPC.
constexpr int kReturnArenaNpc = 1;
constexpr const char* kNewArenaHubName = "TownNewArenaPopup";
constexpr const char* kCompanyArenaHubName = "CompanyArenaPopup";

GameScene::ArenaHubReloader newArenaReloader = nullptr;

// The team screens the match was started from: the first of them still open is closed.
void closeTeamScreen(GameSceneUI& hud) {
    ContentDeckManager* decks = hud.getContentDeckManager();
    PopupBase* screens[] = {
        dynamic_cast<PopupBase*>(hud.getPrebuilt("UnitDeckPopup")),
        decks != nullptr ? decks->findDeck(ContentDeckManager::DECK_ARENA) : nullptr,
        decks != nullptr ? decks->findDeck(ContentDeckManager::DECK_NEW_ARENA) : nullptr,
    };
    for (PopupBase* screen : screens) {
        if (screen != nullptr && screen->isVisible()) {
            screen->hidePopup();
            return;
        }
    }
}

void reopenArenaHub(GameSceneUI& hud, int arenaType) {
    if (arenaType == kReturnNewArena) {
        if (PopupBase* hub = hud.getPopup(kNewArenaHubName)) {
            if (newArenaReloader != nullptr) {
                newArenaReloader(hub);
            } else {
                platform::Log::warning("arena return: the new-arena hub cannot read its opponents again");
                hub->setVisible(true);
            }
            return;
        }
        hud.openNewPopup(kNewArenaHubName);
        return;
    }
    if (arenaType == kReturnCompanyArena) {
        hud.openNewPopup(kCompanyArenaHubName);
        return;
    }
    const Town* town = Town::getInstance();
    hud.showTownArenaPopup(town != nullptr ? town->getTownIdx() : 0, kReturnArenaNpc);
}

}  // namespace

GameScene::ArenaHubReloader GameScene::SetNewArenaReloader(ArenaHubReloader reloader) {
    return std::exchange(newArenaReloader, reloader);
}

void GameScene::ListArenaReturnHooks(HookSlots& into) {
    addHookSlot(into, "GameScene", "newArenaReloader", newArenaReloader);
}

void GameScene::drawReturnArena(int arenaType) {
    // The arena scene had the system popups over itself.
    attachSystemPopups();
    setBGM();
    PacketManager::Timers::readBackground([](const char*) {}, false);
    setLeaderCharacter(nullptr);
    if (hud) {
        hud->setTeamUI();
        closeTeamScreen(*hud);
    }
    // The arena fought with its own team; the field's comes back.
    reapplyFieldDeck();
    UserInfo::getInstance().initDeckPassiveVal(kArenaReturnFieldSlot, true);
    saveBattleTeams();
    if (hud) reopenArenaHub(*hud, arenaType);
}
