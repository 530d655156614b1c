// Where the members of the player's team and the enemies come in on the drawn field.
#include <cstdint>
#include <random>

#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_tribe_tower.h"
#include "data/dungeons/info_zuvuvor_park.h"
#include "data/game_manager.h"
#include "data/world/info_npc.h"
#include "data/world/info_world_map.h"
#include "platform/core/random.h"
#include "scene/game_scene.h"
#include "scene/town/town.h"
#include "scene/town/town_npc.h"
#include "state/user_info.h"

namespace {

// Compared with the world map's own field type, while the type constants below are compared with
// getCurrentFieldType. getUnitSpawnPosition writes 12, 14, 16, 22 and 117 as bare numbers, so a
// change to the matching constant has to be made there as well.
constexpr int kPositionsTownType = 2;
constexpr int kPositionsTowerType = 8;
constexpr int kPositionsEggType = 11;
constexpr int kPositionsCarrotType = 12;
constexpr int kPositionsDefenseType = 14;
constexpr int kPositionsLabType = 16;
constexpr int kPositionsZuvuvorType = 22;
constexpr int kPositionsTribeTowerType = 117;
// Not a grid slot: with five bands gridPoint would put 999 in band 5 - 998 / 5 = -194, far below
// the ground, so it has to be tested before the grid is used.
constexpr int kPositionsStageBossSlot = 999;
constexpr float kPositionsEdge = 100.0f;
constexpr float kPositionsLabInset = 50.0f;
constexpr int kPositionsLabJitter = 25;
constexpr float kPositionsCarrotSpacing = 130.0f;
constexpr float kPositionsTowerInset = 150.0f;

platform::Size groundSize(const platform::Node* ground) {
    return ground != nullptr ? ground->getContentSize() : platform::Size();
}

// One draw of the shared engine as a fraction in [0, 1).
float unitDraw() {
    // Each call advances the shared engine, so the number and order of draws here change what
    // later users of that engine receive.
    return static_cast<float>(static_cast<double>(platform::Random::engine()()) / 4294967296.0);
}

// Slot s of a b by b grid over the ground: slots 1..b fill the top band from left to right, the
// next b the band below, and so on; the point is anywhere inside its cell.
platform::Vec2 gridPoint(const platform::Size& size, int slot, int bands) {
    // Columns run from 1 to bands, so a slot that divides evenly belongs to the last column and
    // not to column 0. With five bands, slot 5 is column 5 and slot 7 is column 2.
    const int column = slot % bands == 0 ? bands : slot % bands;
    // Bands count upward from the bottom, so the first row of slots gets the highest number: with
    // five bands, slot 5 gives 5 - 4 / 5 = 5 and slot 7 gives 5 - 6 / 5 = 4. Slots are expected in
    // 1 to bands * bands; a larger one falls below the ground, since nothing is clamped.
    const int band = bands - (slot - 1) / bands;
    const float b = static_cast<float>(bands);
    // On a ground 1000 wide with five bands, column 2 spans 200 to 400.
    const float xLow = size.width * static_cast<float>(column - 1) / b;
    const float xHigh = size.width * static_cast<float>(column) / b;
    const float x = xLow + (xHigh - xLow) * unitDraw();
    const float yLow = size.height * static_cast<float>(band - 1) / b;
    const float yHigh = size.height * static_cast<float>(band) / b;
    return {x, yLow + (yHigh - yLow) * unitDraw()};
}

// The stage's battles spread over ten bands when its record says type 2.
int stageGridBands(int fieldType) {
    // A record that can't be found leaves the battle type at 0, which ends in the five-band grid.
    // Every field type other than kPositionsZuvuvorType is answered from the current tribe tower,
    // so call this for those two stage fields only.
    const UserInfo& user = UserInfo::getInstance();
    int battleType = 0;
    if (fieldType == kPositionsZuvuvorType) {
        const int stage = user.getZuvuvorStage();
        const InfoDungeonZuvuvor* floor = GameManager::getInstance().dungeons().GetInfoDungeonZuvuvor(
            UserInfo::getZuvuvorChapter(stage), UserInfo::getZuvuvorFloor(stage));
        if (floor != nullptr) battleType = floor->getBattleType();
    } else if (const InfoTribeTower* tower = user.GetCurrentTribeTower()) {
        battleType = tower->getStageType();
    }
    return battleType == 2 ? 10 : 5;
}

// A town NPC of that type and number, where the team comes out of its building.
const TownNPC* townNpc(const Town* town, int type, int number) {
    // A null town gives null just as a lookup without a result does, so callers need a single
    // fallback.
    return town != nullptr ? town->getTownNpc(static_cast<E_NPCTYPE>(type), number) : nullptr;
}

}  // namespace

// The field type decides first; only types without a case of their own go on to the direction the
// player moved in. Apart from the tower field, every result is an anchor point plus the slot's
// formation offset, so the team keeps its shape wherever it comes in.
platform::Vec2 GameScene::getUnitSpawnPosition(int slot) const {
    const platform::Size size = groundSize(getField());
    const float w = size.width;
    const float h = size.height;
    const platform::Vec2 offset = getUnitPosition(slot);
    switch (getCurrentFieldType()) {
        case 6:
        case 12:
        case 14:
        case 16:
        case 22:
        case 115:
        case 117: return platform::Vec2(w / 2, h / 2) + offset;
        case kPositionsEggType: return platform::Vec2(w / 2, h / 2 - 200.0f) + offset;
        case 102: return platform::Vec2(w / 2, h / 2 - 300.0f) + offset;
        // Fixed places replace the formation offset here: slots 1 and 2 stand 150 in from the left
        // edge, slots 3 to 5 on the edge itself. getMonsterSpawnPosition mirrors them on the
        // right, so the two tables should change together. Any other slot shares the place of slot
        // 1.
        case kPositionsTowerType:
            switch (slot) {
                case 2: return {kPositionsTowerInset, h / 2 + 125.0f};
                case 3: return {0.0f, h / 2 - 200.0f};
                case 4: return {0.0f, h / 2};
                case 5: return {0.0f, h / 2 + 200.0f};
                default: return {kPositionsTowerInset, h / 2 - 125.0f};
            }
        default: break;
    }
    const platform::Vec2 middle(w / 2, h / 2 - 100.0f);
    // The NPC anchors below apply only while the current map is a town, so a town object alone is
    // not enough to use them.
    const bool onTown = currentWorldMap != nullptr && currentWorldMap->getFieldType() == kPositionsTownType;
    const UserInfo& user = UserInfo::getInstance();
    switch (user.getLocalMoveDirection()) {
        // Directions 0 to 3 bring the team in at the left, right, top and bottom edge, 100 inside
        // the ground and centred along that edge.
        case 0: return platform::Vec2(kPositionsEdge, h / 2) + offset;
        case 1: return platform::Vec2(w - kPositionsEdge, h / 2) + offset;
        case 2: return platform::Vec2(w / 2, h - kPositionsEdge) + offset;
        case 3: return platform::Vec2(w / 2, kPositionsEdge) + offset;
        case 4: {
            // Null both outside a town and when the town has no such NPC; either way the team
            // lands just below the centre of the field.
            const TownNPC* npc = onTown ? townNpc(town, 6, 1) : nullptr;
            if (npc == nullptr) return middle + offset;
            return platform::Vec2(npc->getPositionX(), npc->getPositionY() - 50.0f) + offset;
        }
        case 5: {
            const TownNPC* npc = onTown ? townNpc(town, 5, 1) : nullptr;
            if (npc == nullptr) return middle + offset;
            return platform::Vec2(npc->getPositionX() + 100.0f, npc->getPositionY() + 100.0f) + offset;
        }
        case 7:
            // Back from the egg dungeon the team comes out at its entrance.
            if (!getDamageTestFieldHideTop() && getBeforeFieldType() == kPositionsEggType && entranceTouchB != nullptr)
                return platform::Vec2(entranceTouchB->getPositionX(), entranceTouchB->getPositionY() - 50.0f) + offset;
            return middle + offset;
        case 8: return middle + offset;
        // Any other direction puts the team back at the position kept in the player state.
        default: return user.getLocalFieldPosition() + offset;
    }
}

// Unlike the team's positions, these take no formation offset and don't depend on the move
// direction: field type and slot alone choose the place. The grid and lab branches draw random
// numbers, so asking twice for the same slot gives different points.
platform::Vec2 GameScene::getMonsterSpawnPosition(int slot) const {
    const platform::Size size = groundSize(getField());
    const float w = size.width;
    const float h = size.height;
    // Right of the centre, at 80% of the width. It also serves as the fallback for slots outside
    // the tower, carrot and lab layouts.
    const platform::Vec2 aside(w * 0.8f, h / 2);
    const int type = getCurrentFieldType();
    switch (type) {
        case 6: return aside;
        case kPositionsTowerType:
            switch (slot) {
                case 1: return {w - kPositionsTowerInset, h / 2 - 125.0f};
                case 2: return {w - kPositionsTowerInset, h / 2 + 125.0f};
                case 3: return {w, h / 2 - 200.0f};
                case 4: return {w, h / 2};
                case 5: return {w, h / 2 + 200.0f};
                default: return aside;
            }
        case kPositionsEggType:
        case 102: return {w / 2, h / 2};
        case kPositionsCarrotType: {
            // The row and column arithmetic below holds only for a 3 by 3 block, so other slots
            // are turned away first.
            if (slot < 1 || slot > 9) return aside;
            const float column = static_cast<float>((slot - 1) % 3);
            const float row = static_cast<float>((slot - 1) / 3);
            // Rows fill from the top and slot 5 is the exact centre. Slot 1 has column 0 and row
            // 0, giving w / 2 - 130 and h / 2 + 130; slot 9 gives w / 2 + 130 and h / 2 - 130.
            return {w / 2 + kPositionsCarrotSpacing * (column - 1.0f), h / 2 + kPositionsCarrotSpacing * (1.0f - row)};
        }
        case kPositionsLabType: {
            platform::Vec2 point = aside;
            if (slot >= 1 && slot <= 9) {
                const int column = (slot - 1) % 3;
                const int row = (slot - 1) / 3;
                // The nine slots lie on the corners, the side middles and the centre of the
                // ground: slot 1 is the top left corner at (50, h - 50), slot 6 the middle of the
                // right side.
                point.x = column == 0 ? kPositionsLabInset : column == 1 ? w / 2 : w - kPositionsLabInset;
                point.y = row == 0 ? h - kPositionsLabInset : row == 1 ? h / 2 : kPositionsLabInset;
            }
            // Both ends are included, so a coordinate moves by at most 25 and a point inset by 50
            // stays at least 25 from its edge. The fallback point is shifted too.
            std::uniform_int_distribution<int> jitter(-kPositionsLabJitter, kPositionsLabJitter);
            point.x += static_cast<float>(jitter(platform::Random::engine()));
            point.y += static_cast<float>(jitter(platform::Random::engine()));
            return point;
        }
        case 104: return slot == 1 ? platform::Vec2(w * 0.8f, h * 0.4f) : platform::Vec2(w * 0.8f, h * 0.6f);
        case kPositionsZuvuvorType:
        case kPositionsTribeTowerType:
            // The boss has one fixed place and must be handled before the grid, whose arithmetic
            // its slot number doesn't fit.
            if (slot == kPositionsStageBossSlot) return {w * 0.506125f, h * 0.65f};
            return gridPoint(size, slot, stageGridBands(type));
        // The defence field has 100 cells for slots 1 to 100, the remaining types 25 cells for
        // slots 1 to 25.
        default: return gridPoint(size, slot, type == kPositionsDefenseType ? 10 : 5);
    }
}
