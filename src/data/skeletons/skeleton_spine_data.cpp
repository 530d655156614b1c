/*
 * Turns characters, effects and decorations into skeleton files and hands out their data from
 * keyed caches, so that requests with one key share one loaded skeleton. Requests by record or
 * actor narrow to a kind and a number, and monster and boss ids are first folded to the number of
 * a shared file. The fixed and box-opening caches are never trimmed. The body, skill effect and
 * world-map caches belong to the GameManager instance, and ClearSpineData drops their unused
 * entries, so a pointer from them should not be kept across that call without a node on it.
 */
#include <string>

#include "data/characters/info_character.h"
#include "data/characters/info_costume.h"
#include "data/game_manager.h"
#include "platform/io/file_utils.h"
#include "toolkit/zub_utils.h"

namespace {

// The park's central building has a skeleton of its own among the defense buildings.
constexpr int kSpineParkCentre = 900001;
// This summon number gets skeleton s101; every other number gets s102.
constexpr int kSpineFirstSummon = 1001;
constexpr int kSpineHeroWithoutEffect = 103;
// An inclusive range of shared file numbers, not of raw ids: boss 208 folds to 8 and so falls
// inside it.
constexpr int kSpineFirstBossWithoutEffect = 8;
constexpr int kSpineLastBossWithoutEffect = 10;

// The skeleton files of "<base>.json" and "<base>.atlas".
platform::SkeletonData* loadSpine(SpineCache& cache, const std::string& key, const std::string& base,
                                  bool uncounted) {
    // The key alone decides a cache hit and the paths are then ignored, so two different files
    // must not use one key in the same cache.
    return cache.get(key, base + ".json", base + ".atlas", uncounted);
}

// The caches of one fixed skeleton each, never trimmed, live as long as the process.
platform::SkeletonData* fixedSpine(const char* key, const char* base) {
    // One cache serves all the fixed skeletons, which is why each caller needs a key of its own.
    // The object is never deleted, so nothing is released during static destruction.
    static SpineCache& fixed = *new SpineCache;
    return loadSpine(fixed, key, base, false);
}

// Kept apart from the fixed cache, so that a box name equal to a fixed key, such as "npc", cannot
// return the wrong skeleton.
SpineCache& boxOpenSpines() {
    static SpineCache& boxes = *new SpineCache;
    return boxes;
}

// Monster ids that share one skeleton, by the number of its file.
struct MonsterSpineRange {
    // Both ends are inclusive; a single id has first equal to last.
    int first;
    int last;
    int index;
};
// The ranges do not overlap, so their order does not change the answer. Id 104 and ids below 101
// or above 211 are in no range and keep their own number.
constexpr MonsterSpineRange kMonsterSpineRanges[] = {
    {102, 103, 0},  {173, 174, 0},  {177, 178, 0},  {185, 186, 0},  {126, 126, 1},  {129, 129, 1},
    {132, 132, 1},  {135, 135, 1},  {138, 138, 1},  {141, 141, 1},  {144, 144, 1},  {148, 149, 2},
    {151, 151, 2},  {153, 153, 2},  {156, 156, 2},  {158, 159, 2},  {101, 101, 3},  {105, 114, 3},
    {147, 147, 4},  {150, 150, 4},  {152, 152, 4},  {154, 155, 4},  {157, 157, 4},  {160, 160, 4},
    {128, 128, 5},  {131, 131, 5},  {134, 134, 5},  {137, 137, 5},  {140, 140, 5},  {143, 143, 5},
    {146, 146, 5},  {115, 125, 6},  {127, 127, 7},  {130, 130, 7},  {133, 133, 7},  {136, 136, 7},
    {139, 139, 7},  {142, 142, 7},  {145, 145, 7},  {161, 163, 8},  {168, 168, 8},  {170, 170, 8},
    {172, 172, 8},  {175, 175, 8},  {164, 167, 9},  {169, 169, 9},  {171, 171, 9},  {176, 176, 9},
    {179, 184, 10}, {187, 192, 11}, {193, 199, 12}, {200, 205, 13}, {206, 211, 14},
};

}  // namespace

platform::SkeletonData* GameManager::GetUIEffectSpineData() {
    return fixedSpine("uieffect", "res/ui/effect/ui_effect");
}
platform::SkeletonData* GameManager::GetDungeonEntranceSpineData() {
    return fixedSpine("dungeon", "res/ui/dungeon/dungeon");
}
platform::SkeletonData* GameManager::GetNpcSpineData() { return fixedSpine("npc", "res/character/npc/npc"); }
// Also the body of every NPC character, through getSpineData.
platform::SkeletonData* GameManager::GetMainObjSpineData() {
    return fixedSpine("mainquest", "res/mainquest/main_obj");
}
platform::SkeletonData* GameManager::GetConditionSpineData() {
    return fixedSpine("condition", "res/ui/town/condition_icon");
}
platform::SkeletonData* GameManager::GetEmotionSpineData() {
    return fixedSpine("emotion", "res/mainquest/emotion");
}
platform::SkeletonData* GameManager::GetCommonNormalSpineData() {
    return fixedSpine("normal_effect", "res/character/common/normal_effect");
}
platform::SkeletonData* GameManager::GetCommonSkillSpineData() {
    return fixedSpine("skill_effect", "res/character/common/skill_effect");
}
platform::SkeletonData* GameManager::GetBoxOpenPieceSpineData() {
    return fixedSpine("box_Piece", "res/ui/effect/box");
}

platform::SkeletonData* GameManager::GetBoxOpenSpineData(const std::string& name) {
    return loadSpine(boxOpenSpines(), name, "res/ui/effect/" + name, true);
}

platform::SkeletonData* GameManager::GetWorldMapSpineData(const std::string& name) {
    const std::string base = "res/bg/spine/" + name;
    // Runs before the cache is asked, so a decoration without a file is not reported by the loader
    // as missing. Only the json file is checked here.
    if (!platform::FileUtils::getInstance().isFileExist(base + ".json")) return nullptr;
    return loadSpine(getInstance().worldMapSpineCache, name, base, true);
}

platform::SkeletonData* GameManager::getSpineData(E_CHARACTER_TYPE kind, int number) {
    SpineCache& bodies = getInstance().characterSpineCache;
    // Bodies are loaded uncounted: their use count starts at 0 and only nodes raise it, which lets
    // ClearSpineData see when a body is free.
    const auto body = [&bodies](const std::string& key, const std::string& base) {
        return loadSpine(bodies, key, base, true);
    };
    switch (kind) {
        case E_CHARACTER_TYPE::HERO:
            return body(ZubUtils::format("unit%d", number),
                        ZubUtils::format("res/character/unit/u%d", number));
        case E_CHARACTER_TYPE::MONSTER:
            return body(ZubUtils::format("mon%d", number),
                        ZubUtils::format("res/character/monster/m%d", number));
        case E_CHARACTER_TYPE::BOSS: {
            // The key is built from the folded number, so bosses 201 and 311 both become "boss1"
            // and share b1 instead of loading it twice.
            const int index = GetBossResourceIndex(number);
            return body(ZubUtils::format("boss%d", index), ZubUtils::format("res/character/boss/b%d", index));
        }
        case E_CHARACTER_TYPE::SUMMON:
            return number == kSpineFirstSummon ? body("summon101", "res/character/summon/s101")
                                               : body("summon102", "res/character/summon/s102");
        case E_CHARACTER_TYPE::PET:
            return body(ZubUtils::format("pet%d", number), ZubUtils::format("res/character/pet/p%d", number));
        case E_CHARACTER_TYPE::NPC:
            // Taken from the fixed cache whatever the number, so ClearSpineData does not free it.
            return GetMainObjSpineData();
        case E_CHARACTER_TYPE::EGG:
            return body("egg", "res/character/pet/pet_egg_effect");
        case E_CHARACTER_TYPE::CARROT:
            return body("carrot", "res/character/pet/carrot_direct");
        case E_CHARACTER_TYPE::BUILDING:
            return number == kSpineParkCentre ? body("zuvuvor_park", "res/character/zuvuvor_park/zuvuvor")
                                              : body("defense", "res/character/defense/defense");
        case E_CHARACTER_TYPE::STONE_STATUE:
            // The same files as the ordinary defense buildings under another key, so it is loaded
            // and trimmed as a separate entry.
            return body("stonebormic", "res/character/defense/defense");
    }
    return nullptr;
}

platform::SkeletonData* GameManager::GetCharacterSpineData(const InfoCharacter* record) {
    if (record == nullptr) return nullptr;
    // getSpineData folds boss ids itself but takes a monster's number as the file number, so
    // monsters are folded here: id 120 becomes 6 and loads m6. Code that calls getSpineData
    // directly for a monster has to fold the id first.
    if (record->getType() == E_CHARACTER_TYPE::MONSTER)
        return getSpineData(E_CHARACTER_TYPE::MONSTER, GetMonsterResourceIndex(record->getRid()));
    return getSpineData(record->getType(), record->getRid());
}

platform::SkeletonData* GameManager::GetCharacterSpineData(const CombatActor* actor) {
    return actor == nullptr ? nullptr : GetCharacterSpineData(actor->getInfo());
}

platform::SkeletonData* GameManager::GetCostumeSpineData(const InfoCostume* costume) {
    return costume == nullptr ? nullptr : getSpineData(E_CHARACTER_TYPE::HERO, costume->getCharacterId());
}

platform::SkeletonData* GameManager::GetSkillSpineData(const InfoCharacter* record) {
    if (record == nullptr) return nullptr;
    SpineCache& effects = getInstance().skillSpineCache;
    if (record->getType() == E_CHARACTER_TYPE::BOSS) {
        const int index = GetBossResourceIndex(record->getRid());
        // Tested after folding, so ids such as 309 (file 9) and 2010 (file 10) are left out as
        // well.
        if (index >= kSpineFirstBossWithoutEffect && index <= kSpineLastBossWithoutEffect) return nullptr;
        // Boss keys begin with "mon" and hero keys with "unit", which keeps equal numbers apart in
        // the one effect cache.
        return loadSpine(effects, ZubUtils::format("mon%d_effect", index),
                         ZubUtils::format("res/character/boss/b%d_effect", index), true);
    }
    if (record->getType() == E_CHARACTER_TYPE::HERO) {
        const int rid = record->getRid();
        if (rid == kSpineHeroWithoutEffect) return nullptr;
        return loadSpine(effects, ZubUtils::format("unit%d_effect", rid),
                         ZubUtils::format("res/character/unit/u%d_effect", rid), true);
    }
    return nullptr;
}

platform::SkeletonData* GameManager::GetSkillSpineData(const CombatActor* actor) {
    return actor == nullptr ? nullptr : GetSkillSpineData(actor->getInfo());
}

// Folds a boss id by its digits: 215 gives 5, 2110 gives 10, 3211 gives 11 and 3013 gives 12. The
// results 1 to 12 fold to themselves, so passing a folded number again changes nothing.
int GameManager::GetBossResourceIndex(int id) {
    // Bosses 2TU and 3TU (T 0..3, U 1..9) share skeleton U; their four-digit kin share 10 to 12.
    const int tens = id / 10 % 10;
    const int units = id % 10;
    // Ids ending in 0 are excluded, since there is no skeleton 0 to share: 210 stays 210. A tens
    // digit above 3 also keeps the id, as in 250.
    if (id >= 200 && id < 400 && tens <= 3 && units != 0) return units;
    const int thousands = id / 1000;
    const int middle = id / 100 % 10;
    if (id >= 2000 && id < 4000 && middle <= 3 && id % 100 == 10) return 10;
    if (thousands == 3 && middle <= 3 && id % 100 == 11) return 11;
    if (id >= 3012 && id <= 3015) return 12;
    return id;
}

int GameManager::GetMonsterResourceIndex(int id) {
    for (const MonsterSpineRange& range : kMonsterSpineRanges) {
        if (id >= range.first && id <= range.last) return range.index;
    }
    return id;
}

// An entry goes when its use count is 0, even if a caller still holds the pointer but has not
// created a node on it yet. Fixed and box-opening skeletons are not touched.
void GameManager::ClearSpineData() {
    GameManager& manager = getInstance();
    manager.characterSpineCache.trim();
    manager.skillSpineCache.trim();
    manager.worldMapSpineCache.trim();
}

void GameManager::CheckSpineData(const std::string& /*name*/) {}
