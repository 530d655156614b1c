// The world map's redraw: the field it is about, the hero figure, the fog opened around cleared
// fields and the cleared count in the title.
#include <algorithm>
#include <array>
#include <vector>

#include "data/e_setting.h"
#include "data/game_manager.h"
#include "data/quests/info_quest_normal.h"
#include "data/story/info_main_quest.h"
#include "data/world/info_npc.h"
#include "data/world/info_town.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "features/world_map/world_map_popup.h"
#include "features/world_map/world_map_tile.h"
#include "platform/scene/label.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/ui/scroll_view.h"
#include "scene/game_scene.h"
#include "state/presentation/content_locks.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr int kPopupRedrawClearedState = 2;
constexpr int kPopupRedrawRevealedState = 3;
constexpr int kPopupRedrawHiddenField = -1;
constexpr int kPopupRedrawEmptyField = 0;
constexpr int kPopupRedrawBattleField = 1;
// This lock index gates the lap-time button, the reward dot and the cleared count in the title.
// Opening fog around cleared fields does not depend on it.
constexpr int kPopupRedrawTitleLock = 61;
constexpr int kPopupRedrawBestField = 7;
constexpr int kPopupRedrawRaidFieldX = 31;
constexpr int kPopupRedrawRaidFieldY = 19;
constexpr int kPopupRedrawRaidEvent = 35;
constexpr int kPopupRedrawAirshipNpcType = 5;
const platform::Color3B kPopupRedrawClearedColour(246, 206, 44);

// Reads the three reward limits from the settings on each call, in tier order. The result goes to
// isRecvLapTimeReward, so the order of the entries matters.
std::array<float, InfoWorldMap::kLapTiers> lapLimits() {
    return {GameManager::GetSettingValue(E_SETTING::LAPTIME_REWARD_LIMIT_1),
            GameManager::GetSettingValue(E_SETTING::LAPTIME_REWARD_LIMIT_2),
            GameManager::GetSettingValue(E_SETTING::LAPTIME_REWARD_LIMIT_3)};
}

}  // namespace

// Picks the field by trying the rules from strictest to loosest; the first rule with a match
// decides, and level only ranks fields within that rule. With a level 12 field without a best
// reward and a level 30 one with it, both at lap time 0 and state 3, the second rule returns the
// level 30 field. Returns null only when no rule matches, meaning every field has a positive lap
// time and no best reward.
InfoWorldMap* WorldMapPopup::eventQuestTarget() const {
    const std::vector<InfoWorldMap*> fields = GameManager::getInstance().world().GetWorldMapInfo().records();
    using Rule = bool (*)(const InfoWorldMap&);
    const Rule rules[] = {
        [](const InfoWorldMap& f) { return f.getLaptimeBestReward() && f.getLapTime() <= 0 && f.getState() == 2; },
        [](const InfoWorldMap& f) { return f.getLaptimeBestReward() && f.getLapTime() <= 0; },
        [](const InfoWorldMap& f) { return f.getLapTime() <= 0 && f.getState() == 2; },
        [](const InfoWorldMap& f) { return f.getLapTime() <= 0; },
        [](const InfoWorldMap& f) { return f.getLaptimeBestReward(); },
    };
    for (Rule rule : rules) {
        std::vector<InfoWorldMap*> kept;
        for (InfoWorldMap* field : fields)
            if (rule(*field)) kept.push_back(field);
        if (kept.empty()) continue;
        // The stable sort keeps fields of equal level in table order, so a tie goes to the earlier
        // record on every call.
        std::stable_sort(kept.begin(), kept.end(),
                         [](const InfoWorldMap* a, const InfoWorldMap* b) { return a->getLevel() < b->getLevel(); });
        return kept.front();
    }
    return nullptr;
}

// Starts from the target's own coordinates and replaces them only when the active quest supplies a
// place, so a missing town or quest position still leaves a valid focus.
void WorldMapPopup::focusFor(const InfoWorldMap& target) {
    int x = target.getX();
    int y = target.getY();
    const GameManager& data = GameManager::getInstance();
    if (mapType == MISSION && searchQuest != nullptr) {
        if (const InfoTown* town = data.world().GetTownInfo(searchQuest->getTownIdx())) {
            x = town->getWorldX();
            y = town->getWorldY();
        }
    } else if (mapType == MAIN_QUEST && searchMainQuest != nullptr) {
        const bool complete = UserInfo::getInstance().isMaxMainQuestCount();
        // An x of 0 means the quest has no position for this stage; map columns start at 1, so 0
        // is never a real column.
        if (complete && searchMainQuest->getCompleteX() != 0) {
            x = searchMainQuest->getCompleteX();
            y = searchMainQuest->getCompleteY();
        } else if (!complete && searchMainQuest->getQuestX() != 0) {
            x = searchMainQuest->getQuestX();
            y = searchMainQuest->getQuestY();
        }
    }
    setTileFocus(x, y);
}

void WorldMapPopup::drawInfo() {
    drawOfflineHuntInfo();
    // Clears the dungeon animations on all tiles before the loop below redraws them.
    for (WorldMapTile* tile : dungeonTiles)
        if (tile != nullptr) tile->clearDungeonSpine();
    const GameScene* scene = GameScene::getInstance();
    InfoWorldMap* target = mapType == EVENT_QUEST ? eventQuestTarget() : nullptr;
    // Without a lap-time field to go to, the map is about the player's own field.
    if (target == nullptr && scene != nullptr) target = scene->getCurrentFieldMap();
    if (target != nullptr) {
        if (const WorldMapTile* tile = getTile(target->getX(), target->getY())) {
            const platform::Size size = tile->getContentSize();
            // The tile's position is treated as its top-left corner, so half the width is added
            // and half the height subtracted. A tile at (200, 300) sized 80 by 60 gives (240,
            // 270).
            const platform::Vec2 centre(tile->getPositionX() + size.width / 2.0f, tile->getPositionY() - size.height / 2.0f);
            if (heroFigure != nullptr) heroFigure->setPosition(centre);
            airshipSprite->setPosition(centre);
        }
        offlineBox->setVisible(true);
        // The other modes do not select the player's field here; airship mode selects its
        // destination further down instead.
        if (mapType == NORMAL || mapType == EVENT_QUEST) selectTile(target, false);
        // Only a shown map moves its view; a closed one is centred when it opens.
        if (isVisible()) focusFor(*target);
    }
    if (mapType == AIRSHIP) {
        airshipSprite->setVisible(true);
        if (heroFigure != nullptr) heroFigure->setVisible(false);
        if (handHint != nullptr) handHint->setVisible(false);
        const WorldTables& world = GameManager::getInstance().world();
        const InfoNpc* npc = world.GetNpcInfo(static_cast<E_NPCTYPE>(kPopupRedrawAirshipNpcType), npcTown, 1);
        const InfoTown* destination = npc != nullptr ? world.GetTownInfo(npc->getAirshipTarget()) : nullptr;
        // Without an NPC or a destination town, the target coordinates, arrowFollow and the
        // selection keep their earlier values.
        if (destination != nullptr) {
            airshipTargetX = destination->getWorldX();
            airshipTargetY = destination->getWorldY();
            arrowFollow = true;
            selectTile(world.GetWorldMapInfo(airshipTargetX, airshipTargetY), true);
        }
    } else {
        airshipSprite->setVisible(false);
        if (heroFigure != nullptr) heroFigure->setVisible(mapType != EVENT_QUEST);
        if (handHint != nullptr) handHint->setVisible(mapType == EVENT_QUEST);
    }
    // The zoom scale is a factor, so 1.5 is shown as "150%".
    zoomLabel->setString(ZubUtils::format("%.0f%%", mapView->getZoomScale() * 100.0f));

    const bool open = ContentLocks::CheckContentLockIdx(kPopupRedrawTitleLock);
    const std::array<float, InfoWorldMap::kLapTiers> limits = lapLimits();
    labTimeButton->setVisible(open);
    int cleared = 0;
    int total = 0;
    bool dot = false;
    const WorldTables& world = GameManager::getInstance().world();
    // Map coordinates are 1-based and both upper bounds are included.
    for (int x = 1; x <= kColumns; ++x) {
        for (int y = 1; y <= kRows; ++y) {
            InfoWorldMap* record = world.GetWorldMapInfo(x, y);
            if (record == nullptr) continue;
            if (record->getState() == kPopupRedrawClearedState) {
                // Runs even while the title lock is closed. It does not spread across the map in
                // one pass: neighbours are set to state 3, and only state 2 enters this branch.
                drawTileBlind(record);
                if (open && record->getFieldType() != kPopupRedrawEmptyField) ++cleared;
            }
            // Uses the same test as the cleared counter, so cleared can never exceed total. Both
            // are counted before the tile check, so a record without a tile still counts.
            if (open && record->getFieldType() != kPopupRedrawEmptyField) ++total;
            // One claimable reward is enough for the dot, so the check stops being made after the
            // first hit.
            if (open && !dot && record->getFieldType() == kPopupRedrawBattleField) dot = record->isRecvLapTimeReward(limits);
            WorldMapTile* tile = getTile(x, y);
            if (tile == nullptr) continue;
            tile->redraw(false);
            platform::Sprite* badge = tile->getBestBadge();
            // Read after redraw, so the fog's visibility is the state redraw left. Under visible
            // fog the badge is hidden, except on the one best field while the lock is open;
            // without visible fog it stays as redraw set it.
            if (badge != nullptr && tile->getFog() != nullptr && tile->getFog()->isVisible()) {
                badge->setVisible(false);
                if (open && record->getFieldIdx() == kPopupRedrawBestField) badge->setVisible(true);
            }
        }
    }
    // While locked, the title and the dot are left as they were.
    if (!open) return;
    labTimeDot->setVisible(dot);
    const std::string count = std::to_string(cleared);
    titleLabel->setString(Language::Lang("common_1080") + ZubUtils::format(" (%d/%d)", cleared, total));
    // The bare cleared number is passed as the text to colour: with 12 of 40 the title ends in "
    // (12/40)" and "12" is passed.
    ZubUtils::ChangeLabel(titleLabel, count, kPopupRedrawClearedColour, false, true);
}

// Opens the four orthogonal neighbours, not the diagonal ones. It changes the records as well as
// the tiles, so the revealed state outlasts this redraw. Repeating the call is harmless, since a
// revealed neighbour is just set to 3 again.
void WorldMapPopup::drawTileBlind(InfoWorldMap* record) {
    if (record == nullptr) return;
    const WorldTables& world = GameManager::getInstance().world();
    const int x = record->getX();
    const int y = record->getY();
    for (const auto& [nx, ny] : {std::pair{x - 1, y}, std::pair{x + 1, y}, std::pair{x, y - 1}, std::pair{x, y + 1}}) {
        InfoWorldMap* neighbour = world.GetWorldMapInfo(nx, ny);
        if (neighbour == nullptr || neighbour->getFieldType() == kPopupRedrawHiddenField) continue;
        // States 1 and 2 must be kept; overwriting a cleared neighbour with 3 would drop it from
        // the cleared count.
        if (neighbour->getState() == 1 || neighbour->getState() == kPopupRedrawClearedState) continue;
        neighbour->setState(kPopupRedrawRevealedState);
        if (WorldMapTile* tile = getTile(nx, ny)) tile->setBlind(kPopupRedrawRevealedState, false);
    }
    // Independent of the neighbours: until this event is set, each call also opens the raid tile.
    // Only the tile changes here, not its record's state.
    if (!UserInfo::getInstance().isEvent(kPopupRedrawRaidEvent))
        if (WorldMapTile* tile = getTile(kPopupRedrawRaidFieldX, kPopupRedrawRaidFieldY)) tile->setBlind(kPopupRedrawRevealedState, false);
}

// Refreshes the reward dot for the selected field, then reapplies that one tile's fog without
// redrawing the whole map. With no selection, the stored flag and the icon keep their last values.
void WorldMapPopup::checkLapTimeRedDot() {
    if (selectedTile == nullptr) return;
    lapTimeRedDot = selectedTile->isRecvLapTimeReward();
    if (panelLapTimeButton != nullptr && panelLapTimeButton->icon2 != nullptr) panelLapTimeButton->icon2->setVisible(lapTimeRedDot);
    const GameScene* scene = GameScene::getInstance();
    // The dot is already up to date here; only the fog step depends on the player's current field
    // being type 1.
    if (scene == nullptr || scene->getCurrentFieldType() != 1) return;
    const int x = selectedTile->getX();
    const int y = selectedTile->getY();
    // Keeps the lookup within the same 1-based range that drawInfo walks.
    if (x < 1 || x > kColumns || y < 1 || y > kRows) return;
    if (WorldMapTile* tile = getTile(x, y)) tile->setBlind(selectedTile->getState(), false);
}
