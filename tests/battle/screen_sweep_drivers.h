#pragma once
#include <vector>

#include "message_sweep_drivers.h"

namespace message_sweep {

// The screens of the main road, each opened through its own open path on the HUD and tapped
// where a tap sends a message whose reply the screen reads: the team editor, the hero window,
// the equipment popup, the shop with its summon tab, the mission tab and a dungeon's entry popup.
// Each drives at least one request.
const std::vector<MessageDriver>& screenDrivers();

}  // namespace message_sweep
