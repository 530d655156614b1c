#include "features/dungeons/dungeon_tower_popup.h"

#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "net/messages/packet_manager_dungeons.h"
#include "platform/core/ref_ptr.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "ui/hud_shared_popup.h"

namespace {

DungeonTowerPopup* hudTowerPopup() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    return hud != nullptr ? dynamic_cast<DungeonTowerPopup*>(hud->getPrebuilt(DungeonTowerPopup::kName)) : nullptr;
}

const bool dungeonTowerPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory(DungeonTowerPopup::kName, []() -> platform::Node* { return DungeonTowerPopup::create(); });
    // The tower battle's replies lead back here.
    PacketManager::screens().towerPopup = [](bool show, bool flag) {
        DungeonTowerPopup* popup = hudTowerPopup();
        if (popup == nullptr) return;
        if (show) popup->showPopup(flag);
        else popup->hidePopup(flag);
    };
    return true;
}();

}  // namespace

DungeonTowerPopup* DungeonTowerPopup::create() { return initSharedPopup(new DungeonTowerPopup); }

void DungeonTowerPopup::showPopup(bool /*again*/) {
    MessageScreens::call(PacketManager::screens().showLoading);
    platform::RefPtr<DungeonTowerPopup> self(this);
    PacketManager::Dungeons::readDungeonTower([self](const char*) {
        MessageScreens::call(PacketManager::screens().hideLoading);
        self->PopupBase::showPopup();
    });
}

void DungeonTowerPopup::hidePopup(bool leave) {
    PopupBase::hidePopup();
    if (!leave) return;
    GameScene* scene = GameScene::getInstance();
    if (scene != nullptr && scene->isDungeonTower()) scene->dungeonTowerOut();
}
