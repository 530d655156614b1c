/*
 * Turns a character record into the skeleton data to draw it with, and an animation state into the
 * animation's name. The record's type picks the folder and file prefix and its rid the number in
 * the file name; the finished paths go through one cache, which reads a file on first use and
 * hands out the same object afterwards. The pointers are borrowed from that cache, and null comes
 * back for a null record, a type without a case or a file that fails to load.
 */
#include <cstdio>
#include <map>
#include <string>

#include "data/characters/info_character.h"
#include "data/game_manager.h"
#include "platform/core/ref_ptr.h"
#include "platform/skeleton/skeleton_data.h"

namespace {

// Loaded skeletons by their JSON path, each held for the whole run.
platform::SkeletonData* characterSkeletonOf(const std::string& json, const std::string& atlas) {
    static std::map<std::string, platform::RefPtr<platform::SkeletonData>> loaded;
    // The JSON path alone is the key: a later call with the same JSON and another atlas gets the
    // data built with the first atlas.
    auto found = loaded.find(json);
    if (found != loaded.end()) return found->second.get();
    platform::SkeletonData* data = platform::SkeletonData::createWithJsonFile(json, atlas);
    // A failed read is tried again by the next caller.
    if (data == nullptr) return nullptr;
    loaded.emplace(json, platform::RefPtr<platform::SkeletonData>(data));
    return data;
}

// Prefix "u" in folder "unit" with number 12 gives res/character/unit/u12, and from it the pair
// u12.json and u12.atlas. A base longer than 95 characters would be cut short.
platform::SkeletonData* characterBodyFile(const char* folder, const char* prefix, int number) {
    char base[96];
    std::snprintf(base, sizeof base, "res/character/%s/%s%d", folder, prefix, number);
    return characterSkeletonOf(std::string(base) + ".json", std::string(base) + ".atlas");
}

}  // namespace

platform::SkeletonData* GameManager::GetCharacterSpineData(const InfoCharacter* record) {
    if (record == nullptr) return nullptr;
    const int rid = record->getRid();
    switch (record->getType()) {
        case E_CHARACTER_TYPE::HERO: return characterBodyFile("unit", "u", rid);
        case E_CHARACTER_TYPE::MONSTER: return characterBodyFile("monster", "m", rid);
        case E_CHARACTER_TYPE::BOSS: return characterBodyFile("boss", "b", rid);
        // Summons share two skeletons: rid 1001 draws s101, any other rid s102.
        case E_CHARACTER_TYPE::SUMMON: return characterBodyFile("summon", "s", rid == 1001 ? 101 : 102);
        case E_CHARACTER_TYPE::PET: return characterBodyFile("pet", "p", rid);
        case E_CHARACTER_TYPE::EGG:
            return characterSkeletonOf("res/character/pet/pet_egg_effect.json", "res/character/pet/pet_egg_effect.atlas");
        case E_CHARACTER_TYPE::CARROT:
            return characterSkeletonOf("res/character/pet/carrot_direct.json", "res/character/pet/carrot_direct.atlas");
        case E_CHARACTER_TYPE::BUILDING:
            if (rid == 900001)
                return characterSkeletonOf("res/character/zuvuvor_park/zuvuvor.json",
                                           "res/character/zuvuvor_park/zuvuvor.atlas");
            return characterSkeletonOf("res/character/defense/defense.json", "res/character/defense/defense.atlas");
        case E_CHARACTER_TYPE::STONE_STATUE:
            return characterSkeletonOf("res/character/defense/defense.json", "res/character/defense/defense.atlas");
        default: return nullptr;
    }
}

platform::SkeletonData* GameManager::GetCommonNormalSpineData() {
    return characterSkeletonOf("res/character/common/normal_effect.json", "res/character/common/normal_effect.atlas");
}

// Skill n is state n + 1, so state 3 gives "skill_2". A state outside 1 to 7 gives an empty name.
std::string GameManager::GetSpineAnimationName(int state, const InfoCharacter*) {
    switch (state) {
        case 1: return "attack";
        case 2: return "skill_1";
        case 3: return "skill_2";
        case 4: return "skill_3";
        case 5: return "idle";
        case 6: return "run";
        case 7: return "death";
        default: return "";
    }
}
