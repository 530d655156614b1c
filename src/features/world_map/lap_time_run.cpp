/*
 * Takes a lap-time run from the player's request to its beginning. confirm turns away unsuitable
 * requests and asks the player; the confirmed answer calls start, which checks again and then
 * begins on the spot or moves the player first. Both ways end in bannerThenBegin, which readies
 * the battle but sets the run going only in the banner's callback. The lap-time flag in Battle is
 * the state these steps share, and it is read again after each wait so that two runs cannot
 * overlap.
 */
#include "features/world_map/lap_time_run.h"

#include "battle/battle.h"
#include "battle/field_noti.h"
#include "data/world/info_world_map.h"
#include "features/world_map/offline_hunt_update_popup.h"
#include "features/world_map/world_map_popup.h"
#include "platform/core/log.h"
#include "platform/core/ref_ptr.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/popup_base.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"

namespace {

constexpr int kRunBattleField = 1;
constexpr int kRunOpenField = 2;
const platform::Color3B kRunWarning(255, 106, 73);

void alert(const char* key) {
    PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_994"),
                                                Language::Lang(key), {}, {});
}

bool runGoing() {
    const Battle* battle = Battle::getInstance();
    return battle != nullptr && battle->getIsLapTimeNow();
}

// Without a HUD this returns before hiding anything, the asking popup included. The two shared
// popups are hidden only while visible.
void hideScreens(PopupBase* asking, bool hideTilePopups) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return;
    if (asking != nullptr) asking->hidePopup();
    if (auto* map = hudPrebuiltPopup<WorldMapPopup>("WorldMapPopup")) {
        if (map->isVisible()) map->hidePopup();
    }
    if (auto* hunt = hudPrebuiltPopup<OfflineHuntUpdatePopup>(OfflineHuntUpdatePopup::kName)) {
        if (hunt->isVisible()) hunt->hidePopup();
    }
    if (hideTilePopups) {
        if (hud->getPopup("WorldMapTilePopup") != nullptr) hud->hidePopup("WorldMapTilePopup");
        if (hud->getPopup("TownPubGuestPopup") != nullptr) hud->hidePopup("TownPubGuestPopup");
    }
}

// The run begins after the start banner; a run that began meanwhile is left as it is.
void bannerThenBegin() {
    Battle* battle = Battle::getInstance();
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (battle == nullptr || hud == nullptr) return;
    battle->readyLapTime();
    hud->setVisibleLegendLee(false, false);
    hud->endedNormalQuestAuto();
    FieldNoti* banner = hud->getFieldNoti();
    if (banner == nullptr) return;
    // The flag is set here and not before the banner, so runGoing stays false while the banner
    // plays. Both singletons are fetched afresh because the callback comes later.
    banner->showLapTimeStart([] {
        Battle* running = Battle::getInstance();
        if (running == nullptr || running->getIsLapTimeNow()) return;
        running->setIsLapTimeNow(true);
        running->setLapTimeCount(lap_time_run::kLaps);
        if (GameSceneUI* shown = GameSceneUI::getInstance()) shown->startLapTime();
    });
}

}  // namespace

namespace lap_time_run {

void confirm(InfoWorldMap* field, PopupBase* asking, bool hideTilePopups) {
    if (field == nullptr) return;
    if (field->getFieldType() != kRunBattleField) {
        alert("common_1193");
        return;
    }
    if (runGoing()) {
        alert("common_1131");
        return;
    }
    // The question can outlast the popup that asked, so the callback holds a counted reference to
    // it; null is allowed. `field` is held as a plain pointer and must stay valid until the
    // answer.
    platform::RefPtr<PopupBase> held(asking);
    PopupManager::getInstance()->showAlertPopup(
        PopupManager::TYPE_TWO_BUTTON, Language::Lang("common_994"), Language::Lang("common_1472"),
        Language::Lang("common_102"), kRunWarning,
        [field, held, hideTilePopups] { start(field, held.get(), hideTilePopups); }, {});
}

void start(InfoWorldMap* field, PopupBase* asking, bool hideTilePopups) {
    GameScene* scene = GameScene::getInstance();
    if (field == nullptr || scene == nullptr) return;
    // Asked again: a run may have started while the question was up.
    if (runGoing()) return;
    // Compared by coordinates, not by pointer. On the player's own field neither the open state
    // nor the cool-down is checked, and no cool-down is set.
    const InfoWorldMap* here = scene->getCurrentWorldMap();
    if (here != nullptr && here->getX() == field->getX() && here->getY() == field->getY()) {
        if (GameSceneUI* hud = GameSceneUI::getInstance()) {
            if (hud->getPopup("NewbeeQuestPopup") != nullptr) hud->hidePopup("NewbeeQuestPopup");
        }
        if (Battle* battle = Battle::getInstance()) battle->sendAcquireTileRewardList();
        hideScreens(asking, hideTilePopups);
        bannerThenBegin();
        return;
    }
    if (field->getState() != kRunOpenField) {
        alert("common_1576");
        return;
    }
    // The cool-down counts as over only below zero, so a remaining time of 0 still refuses the
    // move.
    if (UserInfo::getInstance().getRecycleTimeMoveMap() >= 0) {
        alert("common_992");
        return;
    }
    hideScreens(asking, hideTilePopups);
    scene->fieldMove(field->getX(), field->getY(), -1, [] {
        // A run that began meanwhile is left as it is; the move still costs its cool-down.
        if (!runGoing()) bannerThenBegin();
        UserInfo::getInstance().setRecycleTimeMoveMap(kMoveCoolDown);
    });
}

}  // namespace lap_time_run
