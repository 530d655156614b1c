/*
 * Opens the HUD's damage meter and logs its rows repeatedly, and separately logs the tallies kept
 * in the player state. The rows are read from the meter's labels, so they match what is drawn;
 * printKept needs neither the HUD nor the meter.
 */
#include "damage_meter_step.h"

#include <cstddef>
#include <string>

#include "battle/damage_meter.h"
#include "platform/core/log.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kPrintKey = "hostDamageMeterRows";

// Hidden labels and a closed meter print nothing, so the repeating print falls silent while the
// meter is closed and resumes once it is open. Hero ids are read at the label's own index.
void printRows(const DamageMeter& meter) {
    for (std::size_t row = 0; row < meter.valueLabels.size(); ++row) {
        const platform::Label* label = meter.valueLabels[row];
        if (label == nullptr || !label->isVisible() || !meter.isOpen()) continue;
        platform::Log::info(ZubUtils::format("damage meter: row %d hero %u %s", static_cast<int>(row),
                                             meter.shownHeroIds[row], label->getString()));
    }
}

// As the meter writes its numbers.
std::string meterNumber(double value) {
    std::string number = ZubUtils::doubleToString(value);
    return ZubUtils::addCommaToString(number, 3);
}

}  // namespace

bool DamageMeterStep::show() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    DamageMeter* meter = hud != nullptr ? hud->getDamageMeter() : nullptr;
    if (meter == nullptr) return false;
    if (!meter->isOpen()) meter->toggleShow();
    printRows(*meter);
    // Removes the print of an earlier show, so that calling show again leaves one timer running.
    meter->unschedule(kPrintKey);
    meter->schedule([meter](float) { printRows(*meter); }, DamageMeter::kRedrawInterval, kPrintKey);
    return true;
}

void DamageMeterStep::printKept() {
    const UserInfo& user = UserInfo::getInstance();
    for (int position = 0; position < UserInfo::kMeterPositions; ++position) {
        const UserInfo::MeterData& kept = user.getMeterData(position);
        platform::Log::info(ZubUtils::format(
            "damage meter kept: record %d hero %d sent %s received %s healed %s heal received %s time %.1f",
            position + 1, kept.index, meterNumber(kept.sendDamage).c_str(), meterNumber(kept.recvDamage).c_str(),
            meterNumber(kept.sendHeal).c_str(), meterNumber(kept.recvHeal).c_str(), static_cast<double>(kept.time)));
    }
}
