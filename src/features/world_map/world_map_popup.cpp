#include "features/world_map/world_map_popup.h"

#include "features/world_map/world_map_tile.h"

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

void WorldMapPopup::initUI() {
    constexpr float kTile = 65.0f;
    auto* grid = platform::Node::create();
    grid->setContentSize(platform::Size(kTile * kColumns, kTile * kRows));
    addChild(grid);
    const WorldTables& world = GameManager::getInstance().world();
    for (int x = 1; x <= kColumns; ++x) {
        for (int y = 1; y <= kRows; ++y) {
            InfoWorldMap* record = world.GetWorldMapInfo(x, y);
            if (record == nullptr) continue;
            WorldMapTile* tile = WorldMapTile::create(this, record);
            if (tile == nullptr) continue;
            // Column 1 is the left edge, row 1 the top edge.
            tile->setPosition(kTile * static_cast<float>(x - 1), grid->getContentSize().height - kTile * static_cast<float>(y - 1));
            grid->addChild(tile);
            tiles[static_cast<std::size_t>((x - 1) * kRows + (y - 1))] = tile;
        }
    }
}

void WorldMapPopup::hidePopup() {
    PopupBase::hidePopup();
    targetQuest = nullptr;
    missionQuest = nullptr;
    findItem = nullptr;
    findHero = nullptr;
    findEquip = nullptr;
    monsterSizeMarker = 0;
    mode = 0;
}

WorldMapTile* WorldMapPopup::getTile(int x, int y) const {
    if (x < 1 || x > kColumns || y < 1 || y > kRows) return nullptr;
    return tiles[static_cast<std::size_t>((x - 1) * kRows + (y - 1))];
}

// Every tile redraws its mark for the mode's search target.
void WorldMapPopup::drawInfo() {
    for (WorldMapTile* tile : tiles)
        if (tile != nullptr) tile->redraw(false);
}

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
