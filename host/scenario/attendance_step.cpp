/*
 * Searches the HUD's popup list for the first visible attendance calendar and logs its countdown.
 */
#include "attendance_step.h"

#include "features/gifts/attend_popup.h"
#include "platform/core/log.h"
#include "scene/game_scene_ui.h"
#include "toolkit/zub_utils.h"

std::string AttendanceStep::print() {
    const GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return {};
    for (const PopupBase* popup : hud->popupList) {
        const auto* calendar = dynamic_cast<const AttendPopup*>(popup);
        // Popups of other types fail the cast, and a calendar still listed but hidden is passed
        // over.
        if (calendar == nullptr || !calendar->isVisible()) continue;
        // Read once, so the clock form and the seconds agree.
        const unsigned int rest = calendar->getRestTime();
        const std::string line = ZubUtils::format("attendance calendar: reset in %s (%u s)",
                                                  ZubUtils::convertNumberToTime(rest, true).c_str(), rest);
        platform::Log::info(line);
        return line;
    }
    return {};
}
