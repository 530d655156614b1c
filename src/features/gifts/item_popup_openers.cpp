// What the item information popup opens of the screens above the ui layer.
#include <utility>

#include "data/characters/info_character.h"
#include "features/gifts/box_open_popup.h"
#include "features/heroes/unit_select_popup.h"
#include "features/todo/todo_list_popup.h"
#include "features/world_map/world_map_popup.h"
#include "scene/game_scene_ui.h"
#include "ui/hud_shared_popup.h"
#include "ui/popups/resource_popup.h"

namespace {

// The initializer runs with the program's other statics, so the openers are registered without a
// call from elsewhere; the bool only gives the lambda something to initialize. Each opener looks
// its popup up when it runs, not at registration, and does nothing when the lookup gives null.
const bool itemPopupOpeners = [] {
    ResourcePopup::Openers open;
    open.worldMap = [](int type, InfoItem* item, InfoCharacter* hero) {
        auto* map = hudPrebuiltPopup<WorldMapPopup>("WorldMapPopup");
        if (!map) return;
        // The item and the hero to find are set before the map is shown with its type.
        map->setFindItem(item);
        map->setFindHero(hero);
        map->showWorldMapPopup(type);
    };
    open.todoList = [] {
        if (auto* todo = hudPrebuiltPopup<TodoListPopup>(TodoListPopup::kName)) todo->showPopup();
    };
    open.heroPicker = [](std::function<void(CellUnit*)> chosen, int classBox) {
        auto* picker = hudPrebuiltPopup<UnitSelectPopup>(UnitSelectPopup::kName);
        if (!picker) return;
        // A class box of 0 opens the picker for summons in general; another value is handed on to
        // the class picker.
        if (classBox == 0) {
            picker->showSummonPopup(std::move(chosen));
        } else {
            picker->showSummonClassSelectPopup(std::move(chosen), classBox);
        }
    };
    open.hideHeroPicker = [] {
        if (auto* picker = hudPrebuiltPopup<UnitSelectPopup>(UnitSelectPopup::kName)) picker->hidePopup();
    };
    open.boxOpening = [](int box, const std::vector<StructReward>& rewards, std::function<void()> closed) {
        BoxOpenPopup* popup = BoxOpenPopup::shared();
        if (!popup) return;
        // The rewards go into the popup before it is shown.
        popup->rewardList = rewards;
        popup->showPopup(box, std::move(closed));
    };
    ResourcePopup::SetOpeners(std::move(open));
    return true;
}();

}  // namespace
