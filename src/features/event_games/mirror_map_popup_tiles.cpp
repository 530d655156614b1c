// The mirror map's tile states by level and mode, the adjacency rules, and the selection that
// builds and cuts the continuous-battle route.
#include <vector>

#include "data/event_battles/info_mirror_map.h"
#include "features/event_games/mirror_map_popup.h"
#include "features/event_games/mirror_map_tile.h"
#include "platform/ui/scroll_view.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "ui/popup_manager.h"

namespace {

constexpr int kRouteRouteMarkZ = 255;
const platform::Color3B kRouteAlertRed(255, 0, 0);

}  // namespace

std::vector<MirrorMapTile*> MirrorMapPopup::sideTiles(int column, int row) const {
    std::vector<MirrorMapTile*> sides;
    // Above, below, left, right.
    for (const auto& [c, r] : {std::pair{column, row - 1}, std::pair{column, row + 1}, std::pair{column - 1, row},
                               std::pair{column + 1, row}}) {
        // Where tileAt gives null the side is left out, so a corner tile yields two entries and
        // callers can use each pointer without a test.
        if (MirrorMapTile* tile = tileAt(c, r)) sides.push_back(tile);
    }
    return sides;
}

void MirrorMapPopup::drawTiles_noSelectableMark() { drawTiles(false); }

void MirrorMapPopup::drawTiles_selectableMark() { drawTiles(true); }

// The continuous mode also marks what the route may take: opened tiles and the seeds' neighbours.
void MirrorMapPopup::drawTiles(bool continuous) {
    // The marks are hidden, not removed, because putIndexMark takes them up again; the stored
    // route is cut from its start along with them.
    for (MirrorMapBattleIndexMark* mark : battleIndexMarks) mark->setVisible(false);
    UserInfo::getInstance().removeAllMirrorMapBattleXYAfterIdx(0);
    std::vector<MirrorMapTile*> seeds;
    // This pass resets each battle tile from its record and only collects the cleared ones. Locks
    // and beside flags wait for the second pass, since a tile visited later would otherwise wipe
    // what an earlier seed had set on it.
    forEachTile([this, continuous, &seeds](MirrorMapTile& tile) {
        if (!tile.isBattleTile()) return;
        InfoMirrorMap* record = tile.getRecord();
        tile.drawInfo(level);
        tile.setVisibleLock(false);
        record->setBesideCleared(level, false);
        const bool opened = record->getOpened(level);
        const bool seed = opened && record->getCleared(level);
        const bool selectable = continuous && opened && !seed;
        tile.setSelectable(selectable);
        tile.setVisibleSelectable(selectable);
        if (seed) seeds.push_back(&tile);
    });
    for (MirrorMapTile* seed : seeds) {
        const InfoMirrorMap* record = seed->getRecord();
        for (MirrorMapTile* side : sideTiles(record->getX() - 1, record->getY() - 1)) {
            InfoMirrorMap* sideRecord = side->getRecord();
            if (sideRecord->getCleared(level)) continue;
            side->hideBlind();
            if (!sideRecord->getOpened(level)) {
                side->setVisibleLock(true);
                sideRecord->setBesideCleared(level, true);
            }
            if (!continuous) continue;
            side->setSelectable(true);
            side->setVisibleSelectable(true);
        }
    }
}

bool MirrorMapPopup::isThereClearedTileOnTheSide(int column, int row) const {
    for (const MirrorMapTile* side : sideTiles(column, row)) {
        if (side->isBattleTile() && side->getRecord()->getCleared(level)) return true;
    }
    return false;
}

// The route is stored in the records' own coordinates, so the lookup uses getX and getY and not
// the column and row given here, which are one less.
bool MirrorMapPopup::isThereSelectedTileOnTheSide(int column, int row) const {
    const UserInfo& user = UserInfo::getInstance();
    for (const MirrorMapTile* side : sideTiles(column, row)) {
        const InfoMirrorMap* record = side->getRecord();
        if (user.getIdxInMirrorMapBattleXY(record->getX(), record->getY()) >= 0) return true;
    }
    return false;
}

// A tile already on the route still counts, because addToRoute hides its arrow but leaves its
// selectable state on.
bool MirrorMapPopup::isThereSelectableTileOnTheSide(int column, int row) const {
    for (const MirrorMapTile* side : sideTiles(column, row)) {
        if (side->isBattleTile() && side->isSelectable()) return true;
    }
    return false;
}

void MirrorMapPopup::setSelectableStateOfSideTile(int column, int row) {
    MirrorMapTile* tile = tileAt(column, row);
    if (tile == nullptr || !tile->isBattleTile()) return;
    const InfoMirrorMap* record = tile->getRecord();
    if (record->getCleared(level) || UserInfo::getInstance().getIdxInMirrorMapBattleXY(record->getX(), record->getY()) >= 0)
        return;
    // drawInfo first puts the cover back on an unopened tile, so one that has lost its last
    // cleared or selected neighbour ends covered, and a reachable one is uncovered again below.
    tile->drawInfo(level);
    bool reachable = record->getOpened(level) || isThereClearedTileOnTheSide(column, row);
    if (!reachable) reachable = isThereSelectedTileOnTheSide(column, row);
    if (reachable) tile->hideBlind();
    tile->setSelectable(reachable);
    tile->setVisibleSelectable(reachable);
}

// When forced, or outside the continuous mode, only the selection changes. Otherwise a tile not
// yet on the route is added, and one already on it cuts the route there.
void MirrorMapPopup::setSelectTileInfo(InfoMirrorMap* record, bool forceSelect) {
    UserInfo& user = UserInfo::getInstance();
    if (forceSelect || !user.getMirrorMapContinuousBattle()) {
        selectedTile = record;
        showSelectTileInfo(record);
        return;
    }
    MirrorMapTile* tile = tileOf(record);
    if (tile == nullptr) return;
    const int index = user.getIdxInMirrorMapBattleXY(record->getX(), record->getY());
    if (index < 0) {
        // False comes back only when keys are short; the previous selection and its information
        // then stay.
        if (!addToRoute(tile)) return;
    } else {
        cutRoute(index);
    }
    selectedTile = record;
    showSelectTileInfo(record);
    drawKeyLabel();
}

bool MirrorMapPopup::addToRoute(MirrorMapTile* tile) {
    // True here means there is nothing to refuse: the caller still shows the tile's information,
    // though the route is unchanged.
    if (!tile->isSelectable()) return true;
    InfoMirrorMap* record = tile->getRecord();
    UserInfo& user = UserInfo::getInstance();
    if (!record->getOpened(level)) {
        // The keys must cover the whole plan and not just this tile. With 5 keys, 4 planned and a
        // cost of 2, 5 < 6 shows the alert and the route stays as it was.
        if (user.getMirrorMapKeyCount() < plannedKeyCost + keyCost()) {
            PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, Language::Lang("common_1017"),
                                                        Language::Lang("common_3166"), Language::Lang("common_3167"),
                                                        kRouteAlertRed, {}, {});
            return false;
        }
        plannedKeyCost += keyCost();
    }
    tile->setVisibleSelectable(false);
    user.pushMirrorMapBattleXY(record->getX(), record->getY());
    putIndexMark(tile);
    for (MirrorMapTile* side : sideTiles(record->getX() - 1, record->getY() - 1)) {
        if (side->getRecord()->getCleared(level)) continue;
        side->hideBlind();
        if (side->isBattleTile() && !side->isSelectable()) {
            side->setSelectable(true);
            side->setVisibleSelectable(true);
        }
    }
    return true;
}

// Marks are numbered once, by their place in the list, and the visible ones form its front, so the
// first hidden mark carries the next number. After a route of 3 is cut at index 1, marks 2 and 3
// are hidden and the next tile gets number 2.
void MirrorMapPopup::putIndexMark(MirrorMapTile* tile) {
    for (MirrorMapBattleIndexMark* mark : battleIndexMarks) {
        if (mark->isVisible()) continue;
        mark->setVisible(true);
        mark->setPosition(tile->getCentre());
        return;
    }
    MirrorMapBattleIndexMark* mark = MirrorMapBattleIndexMark::create();
    if (mark == nullptr) return;
    mark->setIdx(static_cast<int>(battleIndexMarks.size()));
    mark->setPosition(tile->getCentre());
    board->addChild(mark, kRouteRouteMarkZ);
    battleIndexMarks.pushBack(mark);
}

void MirrorMapPopup::cutRoute(int index) {
    UserInfo& user = UserInfo::getInstance();
    // The stored route is shortened before any tile is looked at, so isThereSelectedTileOnTheSide
    // below sees just the part that stays.
    const std::vector<platform::Vec2> removed = user.removeAllMirrorMapBattleXYAfterIdx(index);
    for (std::size_t at = static_cast<std::size_t>(index); at < battleIndexMarks.size(); ++at)
        battleIndexMarks.at(at)->setVisible(false);
    for (const platform::Vec2& position : removed) {
        const int x = static_cast<int>(position.x);
        const int y = static_cast<int>(position.y);
        MirrorMapTile* tile = getTile(x, y);
        if (tile == nullptr) continue;
        InfoMirrorMap* record = tile->getRecord();
        tile->drawInfo(level);
        if (record->getCleared(level)) {
            tile->hideBlind();
            tile->setSelectable(false);
            tile->setVisibleSelectable(false);
        } else if (record->getOpened(level)) {
            tile->hideBlind();
            tile->setSelectable(true);
            tile->setVisibleSelectable(true);
        } else {
            const bool beside = isThereClearedTileOnTheSide(x - 1, y - 1);
            tile->setVisibleLock(beside);
            record->setBesideCleared(level, beside);
            const bool reachable = beside || isThereSelectedTileOnTheSide(x - 1, y - 1);
            if (reachable) tile->hideBlind();
            tile->setSelectable(reachable);
            tile->setVisibleSelectable(reachable);
        }
        // The four sides as columns and rows, which count from 0 where x and y count from 1. For x
        // 3 and y 4 the tile is at column 2, row 3, and the sides are (2, 2), (2, 4), (1, 3) and
        // (3, 3). Each is judged again because it may have been reachable only through the removed
        // tile.
        for (const auto& [c, r] : {std::pair{x - 1, y - 2}, std::pair{x - 1, y}, std::pair{x - 2, y - 1}, std::pair{x, y - 1}})
            setSelectableStateOfSideTile(c, r);
    }
    // The plan is counted afresh from what is left: with 5 tiles, 2 of them unopened, and a cost
    // of 3, it becomes 6.
    int unopened = 0;
    for (const platform::Vec2& position : user.getMirrorMapBattleXY()) {
        const MirrorMapTile* tile = getTile(static_cast<int>(position.x), static_cast<int>(position.y));
        if (tile != nullptr && !tile->getRecord()->getOpened(level)) ++unopened;
    }
    plannedKeyCost = keyCost() * unopened;
}
