/*
 * Sets a guild raid boss's base HP to half of the current raid level's HP, and returns false with
 * the base untouched for other actors or when no level is known.
 */
#include "battle/character.h"
#include "data/characters/info_character.h"
#include "data/guild/guild_records.h"
#include "scene/game_scene.h"

namespace {

constexpr int kGuildRaidFirstBoss = 20001;
constexpr int kGuildRaidLastBoss = 20072;

}  // namespace

bool Character::applyGuildRaidMaxHp() {
    if (info == nullptr || info->getType() != E_CHARACTER_TYPE::BOSS) return false;
    const int idx = info->getIdx();
    // Both ends belong to the range.
    if (idx < kGuildRaidFirstBoss || idx > kGuildRaidLastBoss) return false;
    GameScene* scene = GameScene::getInstance();
    const InfoGuildRaidLevel* level = scene != nullptr ? scene->getCurrentGuildRaidLevel() : nullptr;
    if (level == nullptr) return false;
    baseMaxHP = static_cast<float>(level->getMaxHp() / 2);
    return true;
}
