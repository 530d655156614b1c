#pragma once
#include <string>
#include <vector>

// One slot a lower layer leaves for a higher one to fill, named "Holder.entry". A slot left empty
// is skipped by design, so an empty one fails silently; listing them lets a boot name each one
// that nothing filled.
struct HookSlot {
    std::string name;
    bool installed = false;
};
using HookSlots = std::vector<HookSlot>;

// Appends a slot of `holder` under its entry's name.
inline void addHookSlot(HookSlots& into, const char* holder, const char* entry, bool installed) {
    into.push_back({std::string(holder) + "." + entry, installed});
}
