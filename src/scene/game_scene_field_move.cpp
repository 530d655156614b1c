// Which field moves are allowed, and the moves themselves: the new position written, then the wipe
// that saves it and redraws the map (game_scene_map_redraw.cpp).
#include <cmath>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/game_manager.h"
#include "data/pub/info_pub_dungeon_floor.h"
#include "data/world/info_town.h"
#include "data/world/info_dungeon.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "net/messages/packet_manager_team_equipment.h"
#include "platform/core/log.h"
#include "scene/field/cell_main_object.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"
#include "scene/office/office.h"
#include "scene/office/office_npc.h"
#include "data/pub/info_pub_object.h"
#include "scene/pub/town_pub.h"
#include "scene/town/town.h"
#include "scene/town/town_character.h"
#include "scene/town/town_npc.h"
#include "state/deck_info.h"
#include "state/user_info.h"

namespace {

constexpr int kFieldMoveTownType = 2;
constexpr int kFieldMoveOfficeType = 9;
constexpr int kFieldMovePubType = 108;
// How near the leader brings up a town NPC's pointer.
constexpr float kPointerReach = 200.0f;
// A wanderer chats with a leader this near, and stops once the leader walks farther away.
constexpr float kTalkReach = 100.0f;
constexpr int kPortraitTownChat = 10004;
constexpr int kPortraitTownWalker = 10008;
constexpr int kWorldWidth = 70;
constexpr int kWorldHeight = 50;
constexpr int kDungeonWidth = 8;
constexpr int kDungeonHeight = 10;
// The field closed while its event does not run.
constexpr int kEventFieldX = 31;
constexpr int kEventFieldY = 19;
constexpr int kEventFieldEvent = 35;
constexpr int kStateUnseen = 0;
constexpr int kStateEntered = 1;
constexpr int kStateCleared = 2;
constexpr int kFirstTown = 101;
// Starting value for the nearest-town search. Corner to corner, the 70 by 50 world is only about
// 85 squares, so the first eligible town always beats it.
constexpr double kFarTown = 100000000.0;
// Treated like the unseen state by both getFindNearTown and getFieldMove: knowing a tile is there
// does not count as having entered it.
constexpr int kStateRevealed = 3;
constexpr int kMoveAllowed = 0;
constexpr int kMoveNotCleared = 1;
constexpr int kMoveNoField = 2;
constexpr int kFieldDeckSlot = 0;

// Directions 0 and 1 step along x, 2 and 3 along y, and another value returns the starting square.
// From (5, 7), direction 3 gives (5, 6). Nothing is clamped here, so the callers check the range
// themselves.
platform::Vec2 stepOf(int x, int y, int direction) {
    switch (direction) {
        case 0: return {static_cast<float>(x + 1), static_cast<float>(y)};
        case 1: return {static_cast<float>(x - 1), static_cast<float>(y)};
        case 2: return {static_cast<float>(x), static_cast<float>(y + 1)};
        case 3: return {static_cast<float>(x), static_cast<float>(y - 1)};
        default: return {static_cast<float>(x), static_cast<float>(y)};
    }
}

}  // namespace

// Picks the entered or cleared town with the shortest straight-line distance to the shown field,
// or to the saved position while no field is loaded. From (10, 10), a town at (13, 14) is 5 away
// and beats one at (10, 16), which is 6 away. Null comes back only when there is neither an
// entered town nor a first town in the tables.
InfoTown* GameScene::getFindNearTown() const {
    const UserInfo& user = UserInfo::getInstance();
    const double px = currentFieldMap != nullptr ? currentFieldMap->getX() : user.fieldX;
    const double py = currentFieldMap != nullptr ? currentFieldMap->getY() : user.fieldY;
    const WorldTables& world = GameManager::getInstance().world();
    InfoTown* nearest = nullptr;
    double best = kFarTown;
    for (InfoTown* town : world.GetTownInfo().records()) {
        // World squares start at 1, so a zero coordinate means the town has no place on the map.
        if (town->getWorldX() == 0 || town->getWorldY() == 0) continue;
        // Only towns the team has already walked into count.
        const InfoWorldMap* tile = world.GetWorldMapInfo(town->getWorldX(), town->getWorldY());
        if (tile == nullptr || (tile->getState() != kStateEntered && tile->getState() != kStateCleared)) continue;
        const double distance = std::hypot(town->getWorldX() - px, town->getWorldY() - py);
        // The strict comparison keeps the earlier record when two towns are equally far.
        if (distance < best) {
            best = distance;
            nearest = town;
        }
    }
    if (nearest != nullptr) return nearest;
    // No town entered yet: the first town, whether or not its tile is known.
    InfoTown* first = world.GetTownInfo(kFirstTown);
    if (first == nullptr) platform::Log::info("getFindNearTown: no town entered and no first town in the tables");
    return first;
}

// fieldX and fieldY hold the square inside a dungeon as well as the one on the world map, which is
// why both kinds of move start from here.
platform::Vec2 GameScene::getDirectionPos(int direction) const {
    const UserInfo& user = UserInfo::getInstance();
    return stepOf(user.fieldX, user.fieldY, direction);
}

int GameScene::getFieldMove(int direction) const {
    const platform::Vec2 target = getDirectionPos(direction);
    return getFieldMove(static_cast<int>(target.x), static_cast<int>(target.y));
}

// A tile already entered or cleared may be walked to from an uncleared one, but an unseen or
// revealed tile opens only once the current tile is cleared. Standing on a state 1 tile, a state 1
// target is allowed and a state 3 target gives kMoveNotCleared. Whether the target lies next to
// the current tile is not tested.
int GameScene::getFieldMove(int x, int y) const {
    if (x < 1 || x > kWorldWidth || y < 1 || y > kWorldHeight) return kMoveNoField;
    const InfoWorldMap* target = GameManager::getInstance().world().GetWorldMapInfo(x, y);
    if (target == nullptr || target->getFieldType() == 0 || target->getFieldType() == -1) return kMoveNoField;
    // With no current tile loaded this is false, so only tiles already entered stay reachable.
    const bool clearedHere = currentWorldMap != nullptr && currentWorldMap->getState() == kStateCleared;
    if (!clearedHere && (target->getState() == kStateUnseen || target->getState() == kStateRevealed))
        return kMoveNotCleared;
    // Tested after the cleared rule, so an unseen event field next to an uncleared tile answers
    // kMoveNotCleared, and kMoveNoField only once the current tile is cleared.
    if (x == kEventFieldX && y == kEventFieldY && !UserInfo::getInstance().isEvent(kEventFieldEvent))
        return kMoveNoField;
    return kMoveAllowed;
}

// Stricter than the world map: the target's own state is never read, so an uncleared square holds
// the team even against a step back to one it has already visited.
int GameScene::getDungeonMove(int direction) const {
    const platform::Vec2 step = getDirectionPos(direction);
    const int x = static_cast<int>(step.x);
    const int y = static_cast<int>(step.y);
    if (x < 1 || x > kDungeonWidth || y < 1 || y > kDungeonHeight) return kMoveNoField;
    const InfoWorldMap* target = nullptr;
    // A floor number other than zero selects the pub dungeon's tiles, otherwise the ordinary
    // dungeon's are used. If neither is loaded, target stays null and the move ends as
    // kMoveNoField.
    if (UserInfo::getInstance().getPubDungeonFloorNum() != 0) {
        const InfoPubDungeonFloorTile* tile = currentPubFloor != nullptr ? currentPubFloor->getTile(x, y) : nullptr;
        if (tile == nullptr) return kMoveNoField;
        target = tile->getMapInfo();
    } else if (currentDungeon != nullptr) {
        target = currentDungeon->getMapInfo(x, y);
    }
    if (target == nullptr || target->getFieldType() == 0) return kMoveNoField;
    return currentWorldMap != nullptr && currentWorldMap->getState() == kStateCleared ? kMoveAllowed
                                                                                       : kMoveNotCleared;
}

// Each axis remembers its own last different value, so the previous pair need not be a square the
// team stood on. After (4, 7), (5, 7) and (5, 8) it reads (4, 7), since the last step left x
// alone. Each old value must be saved before it is overwritten.
void GameScene::writePosition(int x, int y) {
    UserInfo& user = UserInfo::getInstance();
    if (x != user.fieldX) user.prevFieldX = user.fieldX;
    user.fieldX = x;
    if (y != user.fieldY) user.prevFieldY = user.fieldY;
    user.fieldY = y;
}

// Shifts even when the index is unchanged, so two world moves in a row leave both the current and
// the previous index at 0.
void GameScene::writeDungeonIndex(int dungeon) {
    UserInfo& user = UserInfo::getInstance();
    user.prevFieldDungeonIdx = user.fieldDungeonIdx;
    user.fieldDungeonIdx = dungeon;
}

// The empty callback also replaces one left over from an earlier move.
void GameScene::fieldMove(int direction) {
    const platform::Vec2 target = getDirectionPos(direction);
    fieldMove(static_cast<int>(target.x), static_cast<int>(target.y), direction, {});
}

// Writes the move without asking getFieldMove, so the caller must have checked that the target is
// allowed. The position, dungeon index and floor number are all set before moveAnimationStart,
// because the wipe saves them and redraws from them.
void GameScene::fieldMove(int x, int y, int direction, const FieldMoveDone& done) {
    UserInfo& user = UserInfo::getInstance();
    // Must run before the dungeon index and floor number are reset below, while the state still
    // describes the place being left.
    if (GameSceneUI* ui = GameSceneUI::getInstance(); ui != nullptr && ui->isKindOfDungeon(true)) {
        ui->showGuideArrow(false, 0.0f, platform::Vec2::ZERO);
        // The field team takes back its own passives, equipment and supporter skills.
        user.initDeckPassiveVal(kFieldDeckSlot, true);
        reapplyFieldDeck();
        saveBattleTeams();
    }
    user.setLocalMoveDirection(direction);
    writePosition(x, y);
    // Index 0 and floor 0 together mean the world map: getDungeonMove picks its tiles by the floor
    // number, and firstPacketCallback picks the team by the index.
    writeDungeonIndex(0);
    user.setPubDungeonFloorNum(0);
    moveAnimationStart();
    setChangeCharacter(false);
    afterMoveCallback = done;
}

// Moves inside the same dungeon, so the dungeon index and pub floor number stay as they are. Like
// fieldMove, it relies on the caller having checked the step.
void GameScene::dungeonMove(int direction) {
    UserInfo::getInstance().setLocalMoveDirection(direction);
    const platform::Vec2 target = getDirectionPos(direction);
    writePosition(static_cast<int>(target.x), static_cast<int>(target.y));
    moveAnimationStart();
    setChangeCharacter(false);
}

// Jumps straight to a square. No direction is involved, so the local move direction keeps its last
// value.
void GameScene::dungeonMove(int x, int y) {
    writePosition(x, y);
    moveAnimationStart();
    setChangeCharacter(false);
}

// Keeps to one new chat at a time. While a chat is open, a call only closes those out of reach,
// and a new one can start on a later call at the earliest. At exactly 100 a chat may both start
// and stay open.
void GameScene::checkTownCharacterTalk(const Character* leader) {
    if (leader == nullptr || town == nullptr) return;
    const platform::Vec2 at = leader->getPosition();
    const platform::RefVector<TownCharacter> wanderers = town->getTownCharacters();
    if (town->isTownCharacterTalk()) {
        for (TownCharacter* wanderer : wanderers) {
            if (at.distance(wanderer->getPosition()) > kTalkReach) wanderer->hideTalk();
        }
        return;
    }
    for (std::size_t i = 0; i < wanderers.size(); ++i) {
        TownCharacter* wanderer = wanderers.at(i);
        // The first wanderer in list order within reach gets the chat, not the nearest one.
        if (at.distance(wanderer->getPosition()) > kTalkReach) continue;
        wanderer->showTalk();
        checkPortraitCondition(kPortraitTownChat, 0, 0);
        // The wanderer's place in the town's list is the value handed to the condition, so
        // reordering that list changes which condition is met.
        checkPortraitCondition(kPortraitTownWalker, static_cast<int>(i), 0);
        return;
    }
}

// Refreshes talk boxes and pointers for what stands on the shown field: the main object cells
// whatever the field type, then the NPCs of the town, office or pub. Without a leader the talk
// boxes still appear, but pointers are hidden and no wanderer chats.
void GameScene::checkField() {
    const Character* leader = getLeaderCharacter();
    for (CellMainObject* cell : mainObjectCells) {
        if (cell->isVisible()) cell->showTalkBox();
    }
    const int type = getCurrentFieldType();
    if (type == kFieldMoveTownType && town != nullptr) {
        // A copy: a talk box may change the town's list.
        const platform::RefVector<TownNPC> npcs = town->getTownNpcs();
        for (TownNPC* npc : npcs) {
            if (!npc->isVisible()) continue;
            npc->showTalkBox();
            const bool near = leader != nullptr && leader->getPosition().distance(npc->getPosition()) <= kPointerReach;
            if (near) {
                npc->showPointer();
            } else {
                npc->hidePointer();
            }
        }
        checkTownCharacterTalk(leader);
    } else if (type == kFieldMoveOfficeType && office != nullptr) {
        const platform::RefVector<OfficeNpc> npcs = office->getNpc();
        for (OfficeNpc* npc : npcs) {
            if (npc->isVisible()) npc->showTalkBox();
        }
    } else if (type == kFieldMovePubType && townPub != nullptr) {
        for (PubNPC* npc : townPub->getNPC()) {
            // A guest place never points: guests are met, not served.
            const bool pointing = npc->isVisible() && npc->getInfo() != nullptr &&
                                  npc->getInfo()->getNpcType() != PubNPC::kGuestType && leader != nullptr &&
                                  leader->getPosition().distance(npc->getPosition()) <= kPointerReach;
            // A hidden NPC's pointer is left untouched, neither shown nor hidden.
            if (npc->isVisible()) {
                if (pointing) {
                    npc->showPointer();
                } else {
                    npc->hidePointer();
                }
            }
            // Gives up one reference for each NPC in the list, hidden ones included. Skipping
            // hidden NPCs with a continue above would miss this release.
            npc->release();
        }
    }
}
