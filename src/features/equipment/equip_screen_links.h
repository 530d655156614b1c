#pragma once
#include <functional>

#include "toolkit/hook_slots.h"

class InfoEquip;
class InfoUnit;

// What the equipment popups reach of screens that register themselves when they are built: the
// hero window and its picker, the transcendence popup and the world map (a layer above). Each
// entry is set once by its owner; an unset entry is skipped, as a screen that is not there.
struct EquipScreenLinks {
    // Hero window (only while it is visible).
    std::function<bool()> unitPopupVisible;
    std::function<void(bool)> unitRedrawTopInfo;
    std::function<void()> unitRedrawEquipmentTab;
    std::function<void()> unitRedrawTab;
    // The hero picker for equipping a piece; `picked` gets the chosen hero.
    std::function<void(InfoEquip* piece, std::function<void(InfoUnit* hero)> picked)> showEquipPicker;
    std::function<bool()> equipPickerVisible;
    std::function<void()> hideEquipPicker;
    // The transcendence popup on the piece.
    std::function<void(InfoEquip* piece)> showTranscendence;
    // The world map in its equipment-drop mode, on the piece.
    std::function<void(InfoEquip* piece)> showEquipDropMap;

    static EquipScreenLinks& get();
    void listHooks(HookSlots& into);
};
