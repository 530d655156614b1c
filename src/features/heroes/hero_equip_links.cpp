// What the equipment popups reach of the hero window and the hero picker, registered once at start.
#include <functional>
#include <utility>

#include "data/characters/info_unit.h"
#include "features/equipment/equip_screen_links.h"
#include "features/heroes/unit_popup.h"
#include "features/heroes/unit_select_popup.h"
#include "ui/cell_unit.h"
#include "ui/hud_shared_popup.h"

namespace {

// Looks the picker up on each call instead of keeping a pointer; the links below check the result
// for null.
UnitSelectPopup* heroPicker() { return hudPrebuiltPopup<UnitSelectPopup>(UnitSelectPopup::kName); }

// The lambda runs during static initialization, and the bool exists just to trigger it. No popup
// is touched at that point: each link finds its window at the moment it is called.
const bool heroEquipLinksRegistered = [] {
    EquipScreenLinks& links = EquipScreenLinks::get();
    links.unitPopupVisible = [] {
        UnitPopup* shown = UnitPopup::getInstance();
        return shown != nullptr && shown->isVisible();
    };
    links.unitRedrawTopInfo = [](bool rebuild) {
        if (UnitPopup* shown = UnitPopup::getInstance()) shown->redrawTopInfo(rebuild);
    };
    links.unitRedrawEquipmentTab = [] {
        if (UnitPopup* shown = UnitPopup::getInstance()) shown->redrawEquipmentTab();
    };
    links.unitRedrawTab = [] {
        if (UnitPopup* shown = UnitPopup::getInstance()) shown->redrawTab();
    };
    links.showEquipPicker = [](InfoEquip* piece, std::function<void(InfoUnit*)> picked) {
        UnitSelectPopup* picker = heroPicker();
        if (picker == nullptr) return;
        // The closure takes ownership of the callback, since the picker may call it after
        // showEquipPicker has returned.
        picker->showEquipPopup(piece, [picked = std::move(picked)](CellUnit* cell) {
            // A cell without a hero leaves the callback uncalled, and so does an empty callback,
            // which would throw if invoked.
            auto* hero = cell != nullptr ? dynamic_cast<InfoUnit*>(cell->getInfo()) : nullptr;
            if (hero != nullptr && picked) picked(hero);
        });
    };
    links.equipPickerVisible = [] {
        const UnitSelectPopup* picker = heroPicker();
        return picker != nullptr && picker->isVisible();
    };
    links.hideEquipPicker = [] {
        if (UnitSelectPopup* picker = heroPicker()) picker->hidePopup();
    };
    return true;
}();

}  // namespace
