/*
 * Small rules that turn table values into what the screens show: broken text lines, tile
 * positions, gold per hour, icon paths and unit kinds. The functions keep no state of their own;
 * those that need records fetch them from the shared game manager at each call, and missing input
 * ends in a plain default such as "0", 0 or an empty string.
 */
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>

#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/game_manager.h"
#include "data/world/info_world_map.h"
#include "data/world/world_tables.h"
#include "platform/render/texture2d.h"
#include "platform/scene/sprite.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr float kSecondsPerHour = 3600.0f;
// The battle kind of the endless mode, which has an icon of its own.
constexpr int kInfinityBattle = 4;
// Field kinds whose defeated units count as a kind of their own, whatever the monster.
constexpr int kUnitFieldSix = 6;
constexpr int kUnitFieldFive = 5;
constexpr int kLargeMonster = 3;
constexpr int kMiddleMonster = 2;

// The number the leading decimal digits of the part form; 0 when none leads.
float tileKeyPart(const std::string& key, std::size_t from) {
    int value = 0;
    // At most two digits are read, and a key shorter than `from` skips the loop and gives 0.
    for (std::size_t i = from; i < key.size() && i < from + 2; ++i) {
        if (std::isdigit(static_cast<unsigned char>(key[i])) == 0) break;
        value = value * 10 + (key[i] - '0');
    }
    return static_cast<float>(value);
}

}  // namespace

std::string GameManager::GetStringLineSpace(int n, const char* text) {
    if (text == nullptr) return {};
    std::string line = text;
    int spaces = 0;
    // The break goes in front of the n-th space, which stays and opens the second line: "one two
    // three" with n = 2 becomes "one two", then " three". Text with fewer than n spaces comes back
    // unchanged.
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == ' ') ++spaces;
        if (spaces == n) {
            line.insert(i, "\n");
            break;
        }
    }
    return line;
}

// Two digits for x, then two for y: "1203" gives (12, 3), and "12" alone gives (12, 0).
platform::Vec2 GameManager::GetTilePosition(std::string key) {
    return platform::Vec2(tileKeyPart(key, 0), tileKeyPart(key, 2));
}

std::string GameManager::GetHuntGoldTileHour(const InfoWorldMap* field) {
    if (field == nullptr || field->getLapTime() <= 0) return "0";
    // The lap time is in milliseconds. The check above keeps it over zero, so the division below
    // has a positive divisor even when the minimum setting is 0.
    float seconds = static_cast<float>(field->getLapTime()) / 1000.0f;
    const int minimum = GetSettingInt(E_SETTING::OFFLINE_LAPTIME_MINIMUM_TIME);
    if (seconds < static_cast<float>(minimum)) seconds = static_cast<float>(minimum);
    // Only whole laps count. A 20000 ms lap with a minimum of 30 is taken as 30 s, so 120 laps;
    // with 3 pattern rows and 50 gold that makes 18000. A 70 s lap gives 51, not 51.4.
    const auto laps = static_cast<std::int64_t>(std::trunc(kSecondsPerHour / seconds));
    const WorldTables& world = getInstance().world();
    // The lap time came from the record passed in, but the pattern and the gold come from the
    // table's own record at the same coordinates.
    const InfoWorldMap* place = world.GetWorldMapInfo(field->getX(), field->getY());
    if (place == nullptr) return "0";
    const auto rows = static_cast<std::int64_t>(world.CountWorldMapPattern(place->getFieldIdx()));
    // Wide enough that a short lap on a rich field cannot overflow.
    const std::int64_t gold = laps * rows * place->getDropGold();
    return ZubUtils::format("%lld", static_cast<long long>(gold));
}

// The scale is applied even when the sprite has no texture. The filter is set on the texture, not
// the sprite, so it also reaches other sprites that draw the same texture.
void GameManager::SetScaleAndTexParams(platform::Sprite* sprite, float scale) {
    if (sprite == nullptr) return;
    sprite->setScale(scale);
    platform::Texture2D* texture = sprite->getTexture();
    if (texture == nullptr) return;
    // Pixel art keeps hard edges when scaled.
    texture->setAliasTexParameters();
}

std::string GameManager::GetBattleTypeIconPath(int battleType) {
    return battleType == kInfinityBattle ? "res/ui/infinity/infinity_mode_icon1.png"
                                         : "res/ui/common/common_icon_fightpower_1.png";
}

// The field kind is tested first, so on fields 5 and 6 the monster is not looked up at all.
// Elsewhere its size decides, and an unknown monster counts as 0, like one of any other size.
int GameManager::GetUnitType(int fieldType, int monsterId) {
    if (fieldType == kUnitFieldSix) return 2;
    if (fieldType == kUnitFieldFive) return 1;
    const InfoMonster* monster = getInstance().characters().GetMonsterInfo(monsterId);
    if (monster == nullptr) return 0;
    if (monster->getSize() == kLargeMonster) return 5;
    return monster->getSize() == kMiddleMonster ? 4 : 0;
}

float GameManager::GetPassiveAddValue(int passive) { return CharacterTables::GetPassiveAddValue(passive); }
