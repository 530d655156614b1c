/*
 * Readies the battle, plays the HUD's start banner and lets the banner's callback begin the
 * lap-time run.
 */
#include "lap_time_step.h"

#include "battle/battle.h"
#include "battle/field_noti.h"
#include "platform/core/log.h"
#include "scene/game_scene_ui.h"

namespace {

constexpr int kLapTimeStepLaps = 10;

}  // namespace

bool LapTimeStep::start() {
    Battle* battle = Battle::getInstance();
    GameSceneUI* hud = GameSceneUI::getInstance();
    FieldNoti* banner = hud != nullptr ? hud->getFieldNoti() : nullptr;
    if (battle == nullptr || banner == nullptr) return false;
    battle->readyLapTime();
    banner->showLapTimeStart([] {
        // The battle and HUD are looked up again instead of captured, since either may be gone by
        // the time the banner ends.
        Battle* running = Battle::getInstance();
        if (running == nullptr) return;
        running->setIsLapTimeNow(!running->getIsLapTimeNow());
        // The lap count is in place before the HUD is told to start.
        running->setLapTimeCount(kLapTimeStepLaps);
        if (GameSceneUI* shown = GameSceneUI::getInstance()) shown->startLapTime();
        platform::Log::info("scenario: the lap-time run started");
    });
    // True means the banner was started; the log line in the callback marks the run itself.
    return true;
}
