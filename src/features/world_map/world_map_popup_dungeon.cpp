/*
 * Shows a dungeon floor or a pub-dungeon floor in the popup's second scroll view, in place of the
 * world grid. Both entry points go through openDungeonView, which switches the views and drops the
 * selection, and then draw their own grid. Each draw first runs drawDungeonFrame for the shared
 * parts and then hands the 80 tiles their records, looked up through the game scene's current
 * dungeon or pub floor. The draw methods do not switch views themselves, so they can also run
 * without an opening.
 */
#include "data/pub/info_pub_dungeon_floor.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_world_map.h"
#include "features/world_map/world_map_popup.h"
#include "features/world_map/world_map_tile.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_sprite_button.h"

// isDungeonMap must be set before showSelectTileInfo(false), because that call gives the dungeon
// view its full height only in dungeon mode. The same call also clears selectedTile, so no world
// field stays picked.
void WorldMapPopup::openDungeonView(Shown which) {
    showPopup();
    shownMap = which;
    isDungeonMap = true;
    mapView->setVisible(false);
    questArrow->setVisible(false);
    dungeonView->setVisible(true);
    backdrop->setColor(platform::Color3B::BLACK);
    showSelectTileInfo(false);
}

void WorldMapPopup::showDungeonMapPopup() {
    // No per-frame update here: a floor's Move button stays as the panel draws it.
    openDungeonView(Shown::Dungeon);
    drawDungeonInfo();
}

void WorldMapPopup::showDungeonPubMapPopup() {
    openDungeonView(Shown::DungeonPub);
    drawDungeonPubInfo();
}

void WorldMapPopup::clearTileDungeonSpine() {
    for (WorldMapTile* tile : dungeonTiles)
        if (tile != nullptr) tile->clearDungeonSpine();
}

namespace {

// The record of dungeon cell (c, r): the current dungeon's floor there, or the current
// pub-dungeon floor's tile there; null for none.
InfoWorldMap* dungeonCellRecord(bool pub, int c, int r) {
    // Each step of the lookup may come back empty: no scene, no current dungeon or floor, or no
    // tile at that cell. All of these end as null, which the draw loops accept.
    const GameScene* scene = GameScene::getInstance();
    if (scene == nullptr) return nullptr;
    if (!pub) {
        const InfoDungeon* dungeon = scene->getCurrentDungeon();
        return dungeon != nullptr ? dungeon->getMapInfo(c, r) : nullptr;
    }
    const InfoPubDungeonFloor* floor = scene->getCurrentDungeonPubFloor();
    const InfoPubDungeonFloorTile* tile = floor != nullptr ? floor->getTile(c, r) : nullptr;
    return tile != nullptr ? tile->getMapInfo() : nullptr;
}

}  // namespace

void WorldMapPopup::drawDungeonFrame() {
    // Figures from the floor drawn before go first, so none is left standing on a cell that has no
    // boss or elite on the new floor.
    clearTileDungeonSpine();
    titleLabel->setString(Language::Lang("common_539"));
    const UserInfo& info = UserInfo::getInstance();
    const int column = info.fieldX;
    const int row = info.fieldY;
    const float side = WorldMapTile::kLargeSize;
    // The figure goes half a tile right of and half a tile below the tile's position. If the
    // player's coordinates lie outside the 8 by 10 grid there is no tile, and the figure stays
    // where it was.
    if (WorldMapTile* here = getDungeonTile(column, row); here != nullptr && dungeonHeroFigure != nullptr)
        dungeonHeroFigure->setPosition(here->getPositionX() + side / 2, here->getPositionY() - side / 2);
    if (labTimeButton != nullptr) labTimeButton->setVisible(false);
    if (offlineBox != nullptr) offlineBox->setVisible(false);
    if (zoomLabel != nullptr) zoomLabel->setString("100%");
    const platform::Size container = dungeonView->getContainerSize();
    const platform::Size view = dungeonView->getViewSize();
    // A grid that fits the view does not scroll: its offset stays and a drag is not taken.
    const bool fits = container.width < view.width && container.height < view.height;
    dungeonView->setTouchEnabled(!fits);
    if (fits) return;
    platform::Vec2 offset = dungeonView->getContentOffset();
    if (container.width < view.width)
        offset.x = view.width -
                   (container.width - (side * static_cast<float>(kDungeonColumns - column) + side / 2 - view.width / 2));
    else
        offset.y = view.height - (container.height - (side * static_cast<float>(row - 1) + side / 2 - view.height / 2));
    dungeonView->setContentOffset(offset, false);
}

void WorldMapPopup::drawDungeonInfo() {
    drawDungeonFrame();
    for (int c = 1; c <= kDungeonColumns; ++c) {
        for (int r = 1; r <= kDungeonRows; ++r) {
            WorldMapTile* tile = getDungeonTile(c, r);
            if (tile == nullptr) continue;
            InfoWorldMap* record = dungeonCellRecord(false, c, r);
            // Draws the tile for its new record.
            tile->setDungeonInfo(record);
        }
    }
}

void WorldMapPopup::drawDungeonPubInfo() {
    drawDungeonFrame();
    for (int c = 1; c <= kDungeonColumns; ++c) {
        for (int r = 1; r <= kDungeonRows; ++r) {
            WorldMapTile* tile = getDungeonTile(c, r);
            if (tile == nullptr) continue;
            // A null record is passed on rather than skipped, so tiles without a record on this
            // floor are told so as well.
            tile->setDungeonPubInfo(dungeonCellRecord(true, c, r));
        }
    }
}
