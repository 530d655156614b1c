#include "features/world_map/world_map_popup.h"

#include "data/game_manager.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "net/messages/packet_manager.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "ui/equipment/equip_screen_links.h"
#include "ui/hud_shared_popup.h"

namespace {

// The replies find the shown popup through the message layer's screen entries.
const bool worldMapPopupRegistered = [] {
    GameSceneUI::SetPrebuiltFactory("WorldMapPopup", []() -> platform::Node* { return WorldMapPopup::create(); });
    PacketManager::screens().refreshWorldMapLapTime = [] {
        if (WorldMapPopup* popup = WorldMapPopup::getShown()) {
            popup->checkLapTimeRedDot();
            popup->drawInfo();
        }
    };
    // The equipment popups' location button.
    EquipScreenLinks::get().showEquipDropMap = [](InfoEquip* piece) {
        auto* map = hudPrebuiltPopup<WorldMapPopup>("WorldMapPopup");
        if (map == nullptr) return;
        map->setFindEquip(piece);
        map->showWorldMapPopup(WorldMapPopup::kEquipDropMode);
    };
    GameSceneUI::SetMapOpener([](PopupBase* popup, GameSceneUI::MapKind kind, int mode,
                                 const GameSceneUI::MapFocus& focus) {
        auto* map = dynamic_cast<WorldMapPopup*>(popup);
        if (map == nullptr) return;
        switch (kind) {
            case GameSceneUI::MapKind::World:
                map->setFocusSelector(focus.selector);
                map->showWorldMapPopup(mode);
                if (focus.fieldX >= 0) map->selectTile(focus.fieldX, focus.fieldY, true);
                break;
            case GameSceneUI::MapKind::Dungeon: map->showDungeonMapPopup(); break;
            case GameSceneUI::MapKind::DungeonPub: map->showDungeonPubMapPopup(); break;
        }
    });
    return true;
}();

}  // namespace

WorldMapPopup* WorldMapPopup::create() {
    auto* popup = new WorldMapPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->autorelease();
    return popup;
}

WorldMapPopup* WorldMapPopup::getShown() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud == nullptr) return nullptr;
    for (PopupBase* popup : hud->popupList) {
        auto* worldMap = dynamic_cast<WorldMapPopup*>(popup);
        if (worldMap != nullptr && worldMap->isVisible()) return worldMap;
    }
    return nullptr;
}

void WorldMapPopup::showWorldMapPopup(int shownMode) {
    mode = shownMode;
    shownMap = Shown::World;
    showPopup();
    drawInfo();
}

void WorldMapPopup::showDungeonMapPopup() {
    shownMap = Shown::Dungeon;
    showPopup();
}

void WorldMapPopup::showDungeonPubMapPopup() {
    shownMap = Shown::DungeonPub;
    showPopup();
}

// The contents come with the world-map screens; until then there is nothing to draw.
void WorldMapPopup::drawInfo() {}

void WorldMapPopup::checkLapTimeRedDot() {
    // The selected tile is the player's current field.
    const UserInfo& info = UserInfo::getInstance();
    const InfoWorldMap* field = GameManager::getInstance().world().GetWorldMapInfo(info.fieldX, info.fieldY);
    lapTimeRedDot = field != nullptr && field->isRecvLapTimeReward();
}

void WorldMapPopup::selectTile(int x, int y, bool focus) {
    selectedX = x;
    selectedY = y;
    selectedFocus = focus;
    checkLapTimeRedDot();
}
