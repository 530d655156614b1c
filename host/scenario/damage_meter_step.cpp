#include "damage_meter_step.h"

#include <cstddef>

#include "battle/damage_meter.h"
#include "platform/core/log.h"
#include "platform/scene/label.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene_ui.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kPrintKey = "hostDamageMeterRows";

void printRows(const DamageMeter& meter) {
    for (std::size_t row = 0; row < meter.valueLabels.size(); ++row) {
        const platform::Label* label = meter.valueLabels[row];
        if (label == nullptr || !label->isVisible() || !meter.isOpen()) continue;
        platform::Log::info(ZubUtils::format("damage meter: row %d hero %u %s", static_cast<int>(row),
                                             meter.shownHeroIds[row], label->getString()));
    }
}

}  // namespace

bool DamageMeterStep::show() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    DamageMeter* meter = hud != nullptr ? hud->getDamageMeter() : nullptr;
    if (meter == nullptr) return false;
    if (!meter->isOpen()) meter->toggleShow();
    printRows(*meter);
    meter->unschedule(kPrintKey);
    meter->schedule([meter](float) { printRows(*meter); }, DamageMeter::kRedrawInterval, kPrintKey);
    return true;
}
