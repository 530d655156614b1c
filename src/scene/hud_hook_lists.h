#pragma once
#include <string>
#include <vector>

#include "toolkit/hook_slots.h"

// The HUD's hook slots, each listed by the file that stores it; GameSceneUI::ListHooks gathers them.
namespace hud_hooks {

// The menu popup installer, the five tab factories and the layer popup factory.
void listBuild(HookSlots& into);
void listLegend(HookSlots& into);
void listScreens(HookSlots& into);
// The names the screen factories are registered under (SetScreenFactory, SetValueScreenFactory),
// in name order.
std::vector<std::string> screenNames();
std::vector<std::string> valueScreenNames();

}  // namespace hud_hooks
