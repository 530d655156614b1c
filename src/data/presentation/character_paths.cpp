/*
 * Builds picture names for heroes, monsters, stone statues, classes, tribes and attack types from
 * numbers and skin names. Skin names come from table text, so they are checked before they enter a
 * name, or compared with one fixed skin. Numbers outside a known range fall back to a fixed
 * picture.
 */
#include <string>

#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/presentation/resource_name.h"
#include "toolkit/zub_utils.h"

namespace {

// The skin of a hero picture, or none when the table's skin name is refused.
std::string characterPathSkin(const std::string& skin) {
    return isPlainResourceName(skin, "character skin") ? skin : std::string();
}

}  // namespace

std::string GameManager::GetCharacterIconPath(const InfoUnit* unit) {
    // Resource id 0 with no skin falls through to "ui0.png".
    if (unit == nullptr) return GetCharacterIconPath(0, std::string());
    return GetCharacterIconPath(unit->getRid(), unit->getCurrentSkinName());
}

std::string GameManager::GetCharacterIconPath(int rid, const std::string& skin) {
    // An empty result stands for both no skin and a refused one, and either way the plain frame is
    // used.
    const std::string checked = characterPathSkin(skin);
    if (!checked.empty()) {
        std::string frame = ZubUtils::format("ui%d_%s.png", rid, checked);
        // The skin frame is named only while it is in the sprite frame cache; for id 101 and skin
        // "cash1" that is "ui101_cash1.png", else "ui101.png".
        if (spriteFrameCached(frame)) return frame;
    }
    return ZubUtils::format("ui%d.png", rid);
}

std::string GameManager::GetCharacterSmallIconPath(int rid, const std::string& skin) {
    // Id 0 borrows the small frame of hero 101, unlike the large icon, which has a "ui0.png".
    if (rid == 0) return "ui101_s.png";
    // Only the paid costume has small frames of its own.
    if (skin == "cash1") return ZubUtils::format("ui%d_s_%s.png", rid, skin);
    return ZubUtils::format("ui%d_s.png", rid);
}

std::string GameManager::GetCharacterIllustPath(int rid, const std::string& skin) {
    if (skin.empty()) return ZubUtils::format("res/icon/character/illustration/u%d_illust.png", rid);
    // A refused skin names no file at all, so that no screen lists the plain picture twice.
    if (!isPlainResourceName(skin, "character illustration")) return {};
    return ZubUtils::format("res/icon/character/illustration/u%d_illust_%s.png", rid, skin);
}

std::string GameManager::GetMonsterIconPath(E_CHARACTER_TYPE kind, int rid, bool small) {
    const char* size = small ? "_s" : "";
    // Bosses have their own folder and prefix: a small boss 12 is "b12_s.png" under monster_boss,
    // and every other kind reads from the monster folder.
    if (kind == E_CHARACTER_TYPE::BOSS) return ZubUtils::format("res/icon/monster_boss/b%d%s.png", rid, size);
    return ZubUtils::format("res/icon/monster/m%d%s.png", rid, size);
}

std::string GameManager::GetObjectIconPath(E_CHARACTER_TYPE kind, int number, bool small) {
    if (kind != E_CHARACTER_TYPE::STONE_STATUE) return "ui0.png";
    return ZubUtils::format("ob%d%s.png", number, small ? "_s" : "");
}

std::string GameManager::GetCharacterClassIconPath(int classType) {
    // Class 0 is accepted here and has its own name, "i_class_0.png"; the reward icon below starts
    // at 1 and turns 0 into class 1.
    if (classType < 0 || classType > 5) classType = 1;
    return ZubUtils::format("i_class_%d.png", classType);
}

std::string GameManager::GetCharacterClassRewardIconPath(int classType) {
    if (classType < 1 || classType > 5) classType = 1;
    return ZubUtils::format("res/icon/character/ui/class_%d.png", classType);
}

std::string GameManager::GetCharacterTribeRewardIconPath(int tribe) {
    if (tribe < 1 || tribe > 12) tribe = 1;
    return ZubUtils::format("res/icon/character/ui/tribe_%d.png", tribe);
}

std::string GameManager::GetAttackTypeIconPath(E_CHARACTER_ATTACKTYPE type) {
    // Every type other than near takes the second picture.
    return type == E_CHARACTER_ATTACKTYPE::NEAR ? "m_class_1.png" : "m_class_2.png";
}
