#include "features/dungeons/dungeon_tribe_tower_popup.h"

#include <vector>

#include "battle/battle.h"
#include "data/dungeons/dungeon_tables.h"
#include "data/game_manager.h"
#include "platform/core/log.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/zub_utils.h"
#include "ui/hud_shared_popup.h"

namespace {

const bool tribeTowerScreen = [] {
    Battle::contentScreens().openTribeTower = [](int floor) {
        GameSceneUI* hud = GameSceneUI::getInstance();
        DungeonTribeTowerPopup* popup = DungeonTribeTowerPopup::create();
        if (hud == nullptr || popup == nullptr) return;
        popup->setShowCallback([floor](DungeonTribeTowerPopup& shown) {
            shown.selectMenu(DungeonTribeTowerPopup::kFloorMenu);
            shown.selectFloor(floor, false);
        });
        hud->addPopup(popup, true);
    };
    Battle::contentScreens().enterTribeTowerFloor = [](std::function<int()> floor) {
        GameSceneUI* hud = GameSceneUI::getInstance();
        if (hud == nullptr) return;
        const auto show = [floor](DungeonTribeTowerPopup&) {
            GameSceneUI* now = GameSceneUI::getInstance();
            auto* shown = now != nullptr ? dynamic_cast<DungeonTribeTowerPopup*>(now->getPopup(DungeonTribeTowerPopup::kName))
                                         : nullptr;
            if (shown == nullptr) return;
            shown->selectMenu(DungeonTribeTowerPopup::kFloorMenu);
            shown->selectFloor(floor(), true);
        };
        if (auto* open = dynamic_cast<DungeonTribeTowerPopup*>(hud->getPopup(DungeonTribeTowerPopup::kName))) {
            open->setShowCallback(show);
            open->showPopup();
            return;
        }
        DungeonTribeTowerPopup* popup = DungeonTribeTowerPopup::create();
        if (popup == nullptr) return;
        popup->setShowCallback(show);
        hud->addPopup(popup, true);
    };
    return true;
}();

}  // namespace

DungeonTribeTowerPopup* DungeonTribeTowerPopup::create() { return initSharedPopup(new DungeonTribeTowerPopup); }

void DungeonTribeTowerPopup::showPopup() {
    PopupBase::showPopup();
    if (showCallback) showCallback(*this);
}

void DungeonTribeTowerPopup::selectMenu(int value) { menu = value == kFloorMenu ? kFloorMenu : kTribeMenu; }

void DungeonTribeTowerPopup::selectFloor(int floor, bool enter) {
    const UserInfo& user = UserInfo::getInstance();
    const std::size_t floors =
        GameManager::getInstance().dungeons().GetInfoTribeTower(user.getSelectedTribeTower(), user.getTribeTowerDay()).size();
    if (floor < 1 || static_cast<std::size_t>(floor) > floors) {
        platform::Log::info(ZubUtils::format("tribe tower popup: floor %d is not among the tower's %d", floor,
                                             static_cast<int>(floors)));
        return;
    }
    selectedFloor = floor;
    if (enter) ++enterPresses;
}
