#pragma once
#include <functional>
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

// What the filled slots whose names start with one of the prefixes (every slot without any) hold
// now. A case that replaces the game's own hooks keeps them first, so that a later case in the
// same process sees them again.
class Kept {
public:
    explicit Kept(std::vector<std::string> prefixes = {});
    // Puts back each kept slot that lost or changed its filling since; a slot filled only since
    // stays as it is.
    ~Kept();
    Kept(const Kept&) = delete;
    Kept& operator=(const Kept&) = delete;

private:
    struct Slot {
        std::function<bool()> unchanged;
        std::function<void()> putBack;
    };
    std::vector<Slot> slots;
};

}  // namespace hook_census
