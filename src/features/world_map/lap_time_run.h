#pragma once

class InfoWorldMap;
class PopupBase;

// Starting a lap-time run on a field, from the lap-time board or a field's lap-time popup: the
// refusals (not a battle field, a run already going), the confirmation, then the run on the
// player's own field or after the move to another (open, no move cool-down running).
namespace lap_time_run {

// The laps of one run.
constexpr int kLaps = 10;
// The move cool-down a move from the lap-time screens sets.
constexpr int kMoveCoolDown = 15;

// `asking` is hidden first on confirmation; with `hideTilePopups` the HUD's tile lap-time popup
// and pub guest popup go too.
void confirm(InfoWorldMap* field, PopupBase* asking, bool hideTilePopups);
// The confirmed start, as `confirm` runs it.
void start(InfoWorldMap* field, PopupBase* asking, bool hideTilePopups);

}  // namespace lap_time_run
