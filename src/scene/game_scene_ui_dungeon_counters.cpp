// The dungeon counters the battle redraws, kept as the texts they show.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "battle/battle.h"
#include "battle/character.h"
#include "scene/game_scene_ui.h"
#include "toolkit/zub_utils.h"

namespace {

// "m:ss" of whole seconds, rounded up so that a clock shows 0:00 only at its end.
std::string clockText(double seconds) {
    // Negative time is clamped before rounding: 59.2 becomes 60 and shows 1:00, 0.1 shows 0:01,
    // and -3 shows 0:00.
    const int whole = static_cast<int>(std::ceil(std::max(0.0, seconds)));
    // Minutes are not carried into hours, so 3725 seconds read 62:05.
    return ZubUtils::format("%d:%02d", whole / 60, whole % 60);
}

// The cast drops the fraction, so 7.9 shows as 7.
std::string wholeText(double value) { return ZubUtils::format("%d", static_cast<int>(value)); }

}  // namespace

// Replaces the text in place when the name is known, so each name is held once and keeps the
// position it was first added at.
void GameSceneUI::keepDungeonCounter(const std::string& name, std::string text) {
    for (auto& counter : dungeonCounters) {
        if (counter.first == name) {
            counter.second = std::move(text);
            return;
        }
    }
    dungeonCounters.emplace_back(name, std::move(text));
}

// A name that was never kept gives an empty string, the same as a counter whose text is empty.
std::string GameSceneUI::getDungeonCounter(const std::string& name) const {
    for (const auto& counter : dungeonCounters) {
        if (counter.first == name) return counter.second;
    }
    return {};
}

// Without a running battle nothing is written, so the last kept text stays readable. The other
// draw methods here behave the same way.
void GameSceneUI::drawDungeonPetTime() {
    if (const Battle* battle = Battle::getInstance()) keepDungeonCounter("pet_time", clockText(battle->petDungeonTime));
}

void GameSceneUI::drawDungeonPetItem() {
    if (const Battle* battle = Battle::getInstance()) keepDungeonCounter("pet_item", wholeText(battle->petDungeonItem));
}

void GameSceneUI::drawDungeonPetKill() {
    if (const Battle* battle = Battle::getInstance()) keepDungeonCounter("pet_kill", wholeText(battle->petDungeonKill));
}

// The y axis points up, so 0.9 of the height lies near the top: a 1000 by 600 view gives (100,
// 540).
platform::Vec2 GameSceneUI::getDungeonPetItemIconPosition() const {
    // The item counter sits in the top-left corner.
    return {visibleSize.width * 0.1f, visibleSize.height * 0.9f};
}

void GameSceneUI::drawDungeonDefMons() {
    // The count is taken afresh from the enemy list on each call, so no running total can drift.
    Battle* battle = Battle::getInstance();
    if (battle == nullptr) return;
    int left = 0;
    for (const Character* enemy : battle->enemyTeamList()) {
        // An enemy waiting to respawn is still to be beaten and counts as left: three living, two
        // respawning and one dead give 5. The null check guards getState for entries that isLiving
        // turned down.
        if (Battle::isLiving(enemy) || (enemy != nullptr && enemy->getState() == CharacterNode::STATE_RESPAWN)) ++left;
    }
    keepDungeonCounter("def_mons", wholeText(left));
}

// The total of three waves is fixed in the text; wave 2 shows as 2/3.
void GameSceneUI::drawDungeonDefWave() {
    if (const Battle* battle = Battle::getInstance())
        keepDungeonCounter("def_wave", ZubUtils::format("%d/3", static_cast<int>(battle->defenseWave)));
}

void GameSceneUI::drawDungeonGuildRaidTime() {
    if (const Battle* battle = Battle::getInstance())
        keepDungeonCounter("guild_raid_time", clockText(battle->guildRaidTime));
}

void GameSceneUI::drawDungeonGMRaidTime() {
    if (const Battle* battle = Battle::getInstance()) keepDungeonCounter("gm_raid_time", clockText(battle->gmRaidTime));
}

void GameSceneUI::drawDungeonMonParkTime() {
    if (const Battle* battle = Battle::getInstance()) keepDungeonCounter("park_time", clockText(battle->monParkTime));
}

// The name given here is the key that getDungeonCounter must be asked for; the two have to match
// exactly.
void GameSceneUI::drawDungeonMonParkCost() {
    if (const Battle* battle = Battle::getInstance()) keepDungeonCounter("park_cost", wholeText(battle->monParkCost));
}

void GameSceneUI::drawDungeonMonParkItem() {
    if (const Battle* battle = Battle::getInstance()) keepDungeonCounter("park_item", wholeText(battle->monParkItem));
}
