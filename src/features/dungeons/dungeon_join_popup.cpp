#include "features/dungeons/dungeon_join_popup.h"

#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "scene/game_scene_ui.h"
#include "ui/hud_shared_popup.h"

namespace {

const bool dungeonJoinPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory(DungeonJoinPopup::kName, []() -> platform::Node* { return DungeonJoinPopup::create(); });
    PacketManager::screens().showDungeonJoinPopup = [](int dungeon, bool autoJoin) {
        GameSceneUI* hud = GameSceneUI::getInstance();
        auto* popup = hud != nullptr ? dynamic_cast<DungeonJoinPopup*>(hud->getPrebuilt(DungeonJoinPopup::kName)) : nullptr;
        if (popup != nullptr) popup->showPopup(dungeon, autoJoin);
    };
    return true;
}();

}  // namespace

DungeonJoinPopup* DungeonJoinPopup::create() { return initSharedPopup(new DungeonJoinPopup); }

void DungeonJoinPopup::showPopup(int dungeon, bool autoJoin) {
    shownDungeon = dungeon;
    this->autoJoin = autoJoin;
    PopupBase::showPopup();
}
