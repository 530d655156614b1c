#pragma once
#include <string>
#include <vector>

#include "toolkit/hook_slots.h"

// Every hook slot the lower layers leave for the higher ones, as the running game has them now,
// and the few that wait for a class not built yet.
namespace hook_census {

// A slot whose target is a class still to come; the list only shrinks.
struct WaitingHook {
    const char* hook;
    const char* waitsFor;
};

HookSlots declared();
const std::vector<WaitingHook>& waiting();
// The slots neither installed nor waiting, by name.
std::vector<std::string> unset();

}  // namespace hook_census
