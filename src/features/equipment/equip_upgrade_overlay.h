#pragma once
#include <functional>

class InfoEquip;

// The HUD's result overlay as the upgrade popup uses it: the reinforce and rare results, and the
// skip of the overlay's own animation. `done` runs once the player has closed the result; with no
// overlay nothing is shown and it never runs.
namespace equip_overlay {

// 0 success, 1 failure with the level kept, 2 failure with the level lowered.
void showReinforce(InfoEquip* piece, int result, bool holyWater, std::function<void()> done);
void showRare(InfoEquip* piece, std::function<void()> done);
void skip();
bool visible();

}  // namespace equip_overlay
