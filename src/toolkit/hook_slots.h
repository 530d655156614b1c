#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

// One slot a lower layer leaves for a higher one to fill, named "Holder.entry". A slot left empty
// is skipped by design, so an empty one fails silently; listing them lets a boot name each one
// that nothing filled.
struct HookSlot {
    std::string name;
    bool installed = false;
    // Takes a copy of what the slot holds now; the closure it answers puts that copy back. Unset
    // for a slot whose holder may not outlive the copy.
    std::function<std::function<void()>()> keep;
    // Whether the slot still holds what it held when it was listed. Unset with `keep`.
    std::function<bool()> unchanged;
};
using HookSlots = std::vector<HookSlot>;

// The one set of hooks of a holder, empty until a higher layer sets it; it lives as long as the
// program, so that its slots can be listed, kept and put back.
template <class Hooks>
Hooks& installedHooks() {
    static Hooks hooks;
    return hooks;
}

// Appends a slot of `holder` under its entry's name.
inline void addHookSlot(HookSlots& into, const char* holder, const char* entry, bool installed) {
    into.push_back({std::string(holder) + "." + entry, installed, {}, {}});
}

namespace hook_slots_detail {

// What tells one filling of a slot from another: a function pointer's value, a std::function's
// target type.
template <class Slot>
const void* identity(const Slot& slot) {
    if constexpr (std::is_pointer_v<Slot>) {
        return reinterpret_cast<const void*>(slot);
    } else {
        return slot ? static_cast<const void*>(&slot.target_type()) : nullptr;
    }
}

}  // namespace hook_slots_detail

// Appends a slot stored in `slot` (a std::function or a function pointer), which lives as long as
// the program, so that it can be kept and put back.
template <class Slot>
void addHookSlot(HookSlots& into, const char* holder, const char* entry, Slot& slot) {
    const void* listed = hook_slots_detail::identity(slot);
    into.push_back({std::string(holder) + "." + entry, static_cast<bool>(slot),
                    [&slot]() -> std::function<void()> { return [&slot, kept = slot] { slot = kept; }; },
                    [&slot, listed] { return hook_slots_detail::identity(slot) == listed; }});
}
