/*
 * Fills the field with a town's people and buildings on entry and takes the people away on
 * leaving. joinTown stores the town index first, because createTownNpc looks the town up by it;
 * the NPCs and their buildings come next, and the wandering heroes last, since they are placed
 * clear of the buildings. NPCs and heroes are children of the scene's field and are also listed in
 * townNpcs and townCharacters, so removing them means leaving the parent and clearing the list.
 * Buildings go to the field and the scene's blocking lists and are not listed here.
 */
#include <algorithm>
#include <array>
#include <string>
#include <random>
#include <vector>

#include "battle/battle.h"
#include "battle/character.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/world/info_npc.h"
#include "data/world/info_town.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "platform/io/file_utils.h"
#include "platform/render/texture2d.h"
#include "platform/scene/sprite.h"
#include "state/presentation/town_shops.h"
#include "scene/game_scene.h"
#include "scene/town/town.h"
#include "scene/town/town_character.h"
#include "scene/town/town_npc.h"
#include "state/user_info.h"
#include "platform/core/random.h"

namespace {

// The streets hold this many heroes, counting those of the field's team.
constexpr std::size_t kTownWanderersAtMost = 10;
constexpr float kTownBuildingScale = 3.0f;
constexpr float kTownZTop = 2000.0f;
constexpr int kTownPortalType = 6;

// Where each NPC type's building stands from the NPC; other types stand on the NPC's spot.
struct TownBuildingOffset {
    int npcType;
    float x;
    float y;
};
constexpr std::array<TownBuildingOffset, 10> kTownBuildingOffsets = {{{1, -66, 147},
                                                                     {2, 90, 174},
                                                                     {3, 204, 66},
                                                                     {4, -66, 261},
                                                                     {5, -345, 162},
                                                                     {6, -15, 63},
                                                                     {7, 78, 174},
                                                                     {8, 313, 206},
                                                                     {10, 72, 252},
                                                                     {13, -200, 102}}};

}  // namespace

// Both create steps begin by removing the figures of the last town, so joining twice in a row does
// not double NPCs or heroes.
void Town::joinTown(int index) {
    townIdx = index;
    createTownNpc();
    createTownCharacter();
    drawQuestBoardAlarms();
    setVisible(true);
}

void Town::drawQuestNpcAlarm() {
    ++questNpcAlarmDraws;
    drawQuestBoardAlarms();
}

// Only quest boards are redrawn: their mark follows the board's own quest state, while the mark of
// other NPCs follows the main quest and is drawn by setNpc and by a tap.
void Town::drawQuestBoardAlarms() {
    for (TownNPC* npc : townNpcs) {
        if (npc->getNpcType() == E_NPCTYPE::QUEST) npc->drawAlarm();
    }
}

void Town::outTown() {
    setVisible(false);
    removeTownNpc();
    removeTownCharacter();
}

// The old NPCs go before the lookup, so an unknown town index leaves the list empty. Without a
// field the NPCs are still made and listed, but get no parent and no building.
void Town::createTownNpc() {
    removeTownNpc();
    const InfoTown* town = GameManager::getInstance().world().GetTownInfo(townIdx);
    if (town == nullptr) return;
    GameScene* scene = GameScene::getInstance();
    platform::Node* ground = scene != nullptr ? scene->getField() : nullptr;
    const InfoWorldMap* map = scene != nullptr ? scene->getCurrentWorldMap() : nullptr;
    const int area = map != nullptr ? map->getFieldArea() : 0;
    // Held: a table reload while the town is built must not free the rows.
    platform::RefVector<InfoNpc> rows;
    for (InfoNpc* row : town->getNpcs()) rows.pushBack(row);
    for (InfoNpc* info : rows) {
        TownNPC* npc = TownNPC::create();
        if (npc == nullptr) continue;
        // Must come before addChild and addBuilding: it sets the z order that the first reads and
        // the position that the second measures from.
        npc->setNpc(info, platform::Vec2(info->getPosX(), info->getPosY()));
        if (ground != nullptr) ground->addChild(npc, npc->getLocalZOrder());
        townNpcs.pushBack(npc);
        if (ground != nullptr) addBuilding(*scene, *ground, *npc, area);
    }
}

void Town::addBuilding(GameScene& scene, platform::Node& ground, const TownNPC& npc, int area) {
    const int type = static_cast<int>(npc.getNpcType());
    platform::Sprite* building = platform::Sprite::create();
    const std::string picture = TownShops::GetTownBuildingPath(type, area, false);
    // A missing picture leaves the building blank; it still stands in the way.
    if (!picture.empty() && platform::FileUtils::getInstance().isFileExist(picture)) building->setTexture(picture);
    if (platform::Texture2D* texture = building->getTexture())
        texture->setAliasTexParameters();
    building->setScale(kTownBuildingScale);
    // The offset counts from the NPC's final position. An arena NPC, type 4, standing at (100,
    // 200) gets its building at (34, 461).
    building->setPosition(npc.getPosition() + getTownBuildingPos(npc.getNpcType()));
    // A portal lies at order 0 and returns before the blocking lists, so it never bars the way.
    if (type == kTownPortalType) {
        ground.addChild(building, 0);
        return;
    }
    // The lower it stands, the higher its order: y 300 gives 1700 and y 900 gives 1100, so the
    // nearer building covers the farther. NPCs use the same formula, which keeps the two sorted
    // against each other.
    ground.addChild(building, static_cast<int>(kTownZTop - building->getPositionY()));
    scene.getBlockingObjects().pushBack(building);
    // Read after scale and position are set, as the box depends on both. Only the lower part bars
    // the way: a box at (100, 200) sized 300 by 400 blocks from (130, 240), 270 wide and 160 high,
    // and its upper half stays free.
    const platform::Rect box = building->getBoundingBox();
    scene.getBlockedAreas().emplace_back(box.origin.x + 0.1f * box.size.width, box.origin.y + 0.1f * box.size.height,
                                          0.9f * box.size.width, 0.4f * box.size.height);
}

platform::Vec2 Town::getTownBuildingPos(E_NPCTYPE type) {
    for (const TownBuildingOffset& row : kTownBuildingOffsets)
        if (row.npcType == static_cast<int>(type)) return {row.x, row.y};
    return platform::Vec2::ZERO;
}

void Town::removeTownNpc() {
    for (TownNPC* npc : townNpcs) npc->removeFromParent();
    townNpcs.clear();
}

// Type and number must both match; null when no such NPC stands in the town.
TownNPC* Town::getTownNpc(E_NPCTYPE type, int npcNum) const {
    for (TownNPC* npc : townNpcs) {
        if (npc->getNpcType() == type && npc->getNpcNum() == npcNum) return npc;
    }
    return nullptr;
}

void Town::createTownCharacter() {
    removeTownCharacter();
    GameScene* scene = GameScene::getInstance();
    platform::Node* ground = scene != nullptr ? scene->getField() : nullptr;
    if (ground == nullptr) return;
    const Battle* battle = Battle::getInstance();
    // A named empty list gives the reference below something to bind to when there is no battle.
    const std::vector<Character*> noTeam;
    const std::vector<Character*>& team = battle != nullptr ? battle->getMyTeam() : noTeam;
    std::vector<InfoUnit*> candidates;
    for (InfoUnit* hero : UserInfo::getInstance().getCharacter()) {
        // Matched by index rather than by pointer, so a fighter is recognised even if its record
        // is another object.
        const bool fights = std::any_of(team.begin(), team.end(), [hero](const Character* member) {
            return member->getInfo() != nullptr && member->getInfo()->getIdx() == hero->getIdx();
        });
        if (!fights) candidates.push_back(hero);
    }
    // A team of 4 leaves 6 attempts. Both sizes become int, so a team above ten gives a negative
    // count and no loop, where unsigned values would wrap.
    const int attempts = static_cast<int>(kTownWanderersAtMost) - static_cast<int>(team.size());
    for (int attempt = 0; attempt < attempts && !candidates.empty(); ++attempt) {
        // Made anew on each attempt because the pool shrinks. The upper bound is inclusive, and
        // the loop's empty test keeps size - 1 from wrapping.
        std::uniform_int_distribution<std::size_t> pick(0, candidates.size() - 1);
        const std::size_t chosen = pick(platform::Random::engine());
        InfoUnit* hero = candidates[chosen];
        // A hero not yet raised costs the attempt and stays a candidate.
        if (hero->getLevel() < 1) continue;
        TownCharacter* wanderer = TownCharacter::create(hero);
        if (wanderer != nullptr) {
            wanderer->scheduleUpdate();
            wanderer->setEquip(0);
            ground->addChild(wanderer);
            townCharacters.pushBack(wanderer);
            // A ground with no clear spot sends this hero home again.
            if (!wanderer->placeAtRandom(ground->getContentSize())) {
                // The shadow stands on the ground and not under the hero, so removeFromParent
                // alone would leave it behind. removeTownCharacter keeps the same order.
                wanderer->removeCharacter();
                wanderer->removeFromParent();
                townCharacters.eraseObject(wanderer);
            }
        }
        // A raised hero leaves the pool even when creating or placing it failed, so nobody is
        // drawn twice.
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(chosen));
    }
}

void Town::removeTownCharacter() {
    for (TownCharacter* wanderer : townCharacters) {
        wanderer->removeCharacter();
        wanderer->removeFromParent();
    }
    townCharacters.clear();
}

bool Town::isTownCharacterTalk() const {
    return std::any_of(townCharacters.begin(), townCharacters.end(),
                       [](const TownCharacter* wanderer) { return wanderer->isTalking(); });
}
