/*
 * Keeps one set of screen callbacks for the whole program and reports which of them are installed.
 */
#include "ui/equipment/equip_screen_links.h"

// Built on the first call, so it is ready even for code that runs during static initialization.
EquipScreenLinks& EquipScreenLinks::get() {
    static EquipScreenLinks links;
    return links;
}

void EquipScreenLinks::listHooks(HookSlots& into) const {
    const auto add = [&into](const char* entry, bool installed) { addHookSlot(into, "EquipScreenLinks", entry, installed); };
    // The names are plain strings that the compiler does not compare with the fields, so renaming
    // a field means editing its string too.
    add("unitPopupVisible", static_cast<bool>(unitPopupVisible));
    add("unitRedrawTopInfo", static_cast<bool>(unitRedrawTopInfo));
    add("unitRedrawEquipmentTab", static_cast<bool>(unitRedrawEquipmentTab));
    add("unitRedrawTab", static_cast<bool>(unitRedrawTab));
    add("showEquipPicker", static_cast<bool>(showEquipPicker));
    add("equipPickerVisible", static_cast<bool>(equipPickerVisible));
    add("hideEquipPicker", static_cast<bool>(hideEquipPicker));
    add("showTranscendence", static_cast<bool>(showTranscendence));
    add("showEquipDropMap", static_cast<bool>(showEquipDropMap));
}

// Every entry is listed above; a new one must be too.
static_assert(sizeof(EquipScreenLinks) == 9 * sizeof(std::function<void()>), "an entry is missing from listHooks");
