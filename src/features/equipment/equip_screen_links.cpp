/*
 * Holds the one shared table of screen callbacks, created on the first call of get, and lists its
 * entries by name.
 */
#include "features/equipment/equip_screen_links.h"

EquipScreenLinks& EquipScreenLinks::get() {
    static EquipScreenLinks links;
    return links;
}

// Each string must match the member beside it. The size check below notices a changed number of
// entries, not a wrong name.
void EquipScreenLinks::listHooks(HookSlots& into) {
    const auto add = [&into](const char* entry, auto& slot) { addHookSlot(into, "EquipScreenLinks", entry, slot); };
    add("unitPopupVisible", unitPopupVisible);
    add("unitRedrawTopInfo", unitRedrawTopInfo);
    add("unitRedrawEquipmentTab", unitRedrawEquipmentTab);
    add("unitRedrawTab", unitRedrawTab);
    add("showEquipPicker", showEquipPicker);
    add("equipPickerVisible", equipPickerVisible);
    add("hideEquipPicker", hideEquipPicker);
    add("showTranscendence", showTranscendence);
    add("showEquipDropMap", showEquipDropMap);
}

// Every entry is listed above; a new one must be too.
static_assert(sizeof(EquipScreenLinks) == 9 * sizeof(std::function<void()>), "an entry is missing from listHooks");
