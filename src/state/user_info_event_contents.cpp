/*
 * Holds the player's progress in several event contents: Halloween dungeon scores, mirror map
 * points, rewards and battle tiles, and the flags of the Indiana tiles. The chosen Halloween stage
 * and the last mirror map place go to the device's key-value store and are flushed at once; the
 * other values set here stay in memory. Levels and tiles are range-checked before they index a
 * table, and a bad one reads as 0, empty or false.
 */
#include <algorithm>
#include <string>

#include "platform/io/user_default.h"
#include "state/user_info.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kHalloweenStageKey = "selectHalloweenDungeonStage";
constexpr int kFirstHalloweenStage = 1;
constexpr const char* kMirrorMapXKey = "LastEnterMirrorMapX_%d";
constexpr const char* kMirrorMapYKey = "LastEnterMirrorMapY_%d";
// Where a level's first run starts.
constexpr int kMirrorMapStartTile = 20;

bool mirrorLevelInside(int level) { return level >= 0 && level < UserInfo::kMirrorLevels; }

bool indianaTileInside(int tile) { return tile >= 0 && tile < UserInfo::kIndianaTiles; }

}  // namespace

void UserInfo::addDrawCount() { setADSDrawCount(getADSDrawCount() + 1); }

int UserInfo::getSelectHalloweenDungeonStage() {
    // Until a stage has been stored, the first one is given.
    return platform::UserDefault::getInstance().getIntegerForKey(kHalloweenStageKey, kFirstHalloweenStage);
}

void UserInfo::setSelectHalloweenDungeonStage(int stage) {
    auto& store = platform::UserDefault::getInstance();
    store.setIntegerForKey(kHalloweenStageKey, stage);
    store.flush();
}

void UserInfo::setHalloweenDungeonWaveAndScore(int stage, int wave, int score) {
    // The newest result replaces the stored one, even when its score is lower.
    halloweenDungeonScores[stage] = {wave, score};
}

std::pair<int, int> UserInfo::getHalloweenDungeonWaveAndScore(int stage) const {
    const auto found = halloweenDungeonScores.find(stage);
    return found == halloweenDungeonScores.end() ? std::pair<int, int>{0, 0} : found->second;
}

int UserInfo::getMirrorMapTotalPoint(int level) const {
    return mirrorLevelInside(level) ? mirrorMapPoints[static_cast<std::size_t>(level)] : 0;
}

const std::vector<int>& UserInfo::getMirrorMapRewards(int level) const {
    // Static, so the returned reference stays valid for a level outside the range.
    static const std::vector<int> none;
    return mirrorLevelInside(level) ? mirrorMapRewardLists[static_cast<std::size_t>(level)] : none;
}

void UserInfo::setLastEnterMirrorMap(int level, int x, int y) {
    auto& store = platform::UserDefault::getInstance();
    // Each level has its own pair of keys: level 2 uses LastEnterMirrorMapX_2 and
    // LastEnterMirrorMapY_2. One flush after both writes covers the pair.
    store.setIntegerForKey(ZubUtils::format(kMirrorMapXKey, level), x);
    store.setIntegerForKey(ZubUtils::format(kMirrorMapYKey, level), y);
    store.flush();
}

// A level without stored values gives tile 20, 20. X and Y fall back separately.
platform::Vec2 UserInfo::getLastEnterMirrorMap(int level) {
    auto& store = platform::UserDefault::getInstance();
    return {static_cast<float>(
                store.getIntegerForKey(ZubUtils::format(kMirrorMapXKey, level), kMirrorMapStartTile)),
            static_cast<float>(
                store.getIntegerForKey(ZubUtils::format(kMirrorMapYKey, level), kMirrorMapStartTile))};
}

void UserInfo::pushMirrorMapBattleXY(int x, int y) {
    // Tiles are appended in the order of the calls and repeats are kept, so an index marks a step
    // in that order.
    mirrorMapBattleXY.emplace_back(static_cast<float>(x), static_cast<float>(y));
}

int UserInfo::getIdxInMirrorMapBattleXY(int x, int y) const {
    const platform::Vec2 tile(static_cast<float>(x), static_cast<float>(y));
    const auto found =
        std::find_if(mirrorMapBattleXY.begin(), mirrorMapBattleXY.end(),
                     [&tile](const platform::Vec2& p) { return p.x == tile.x && p.y == tile.y; });
    return found == mirrorMapBattleXY.end() ? -1 : static_cast<int>(found - mirrorMapBattleXY.begin());
}

std::vector<platform::Vec2> UserInfo::removeAllMirrorMapBattleXYAfterIdx(int index) {
    // Turns away -1 as well, so the result of getIdxInMirrorMapBattleXY can be passed on without a
    // check of its own.
    if (index < 0 || index >= getMirrorMapBattleXYTotalCount()) return {};
    // The tile at the index goes too, not just those after it. With five tiles and index 2, tiles
    // 2, 3 and 4 are removed and returned, while 0 and 1 stay.
    const auto cut = mirrorMapBattleXY.begin() + index;
    // The copy has to come before the erase, which destroys these elements.
    std::vector<platform::Vec2> removed(cut, mirrorMapBattleXY.end());
    mirrorMapBattleXY.erase(cut, mirrorMapBattleXY.end());
    return removed;
}

void UserInfo::setIndianaTileClosed(int tile, bool on) {
    // The four flags of a tile are independent: setting one leaves the others alone, so a caller
    // that moves a tile to a new state has to set each flag it wants changed. A tile outside the
    // range is ignored.
    if (indianaTileInside(tile)) indianaTiles[static_cast<std::size_t>(tile)].closed = on;
}

void UserInfo::setIndianaTileOpened(int tile, bool on) {
    if (indianaTileInside(tile)) indianaTiles[static_cast<std::size_t>(tile)].opened = on;
}

void UserInfo::setIndianaTileUnlocked(int tile, bool on) {
    if (indianaTileInside(tile)) indianaTiles[static_cast<std::size_t>(tile)].unlocked = on;
}

void UserInfo::setIndianaTileCleared(int tile, bool on) {
    if (indianaTileInside(tile)) indianaTiles[static_cast<std::size_t>(tile)].cleared = on;
}

bool UserInfo::getIndianaTileClosed(int tile) const {
    // The range test comes first and stops the lookup, so a tile outside the board reads as false
    // for this flag and the other three alike.
    return indianaTileInside(tile) && indianaTiles[static_cast<std::size_t>(tile)].closed;
}

bool UserInfo::getIndianaTileOpened(int tile) const {
    return indianaTileInside(tile) && indianaTiles[static_cast<std::size_t>(tile)].opened;
}

bool UserInfo::getIndianaTileUnlocked(int tile) const {
    return indianaTileInside(tile) && indianaTiles[static_cast<std::size_t>(tile)].unlocked;
}

bool UserInfo::getIndianaTileCleared(int tile) const {
    return indianaTileInside(tile) && indianaTiles[static_cast<std::size_t>(tile)].cleared;
}
