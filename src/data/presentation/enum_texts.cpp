/*
 * Gives the display text of game values by turning a number into a language key and asking
 * Language for its text. Most lookups go through enumTextKey, which searches a fixed table, and
 * enumTextOf, which turns a missing key into an empty text. A few pick between fixed keys by
 * range, and the passive and effect texts form their key from the number. No text is stored here,
 * so each call reads Language anew.
 */
#include <cstddef>
#include <string>
#include <utility>

#include "data/game_manager.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

// The language key of a value in a table of (value, key) pairs, or null.
template <std::size_t N>
const char* enumTextKey(const std::pair<int, const char*> (&keys)[N], int value) {
    // A linear search that compares numbers rather than positions, so a table may have gaps or
    // start anywhere; with a number listed twice the first row wins. The length N is deduced from
    // the array, so adding a row needs no other change.
    for (const auto& [number, key] : keys)
        if (number == value) return key;
    return nullptr;
}

// The key's text; an empty text for no key.
std::string enumTextOf(const char* key) { return key != nullptr ? Language::Lang(key) : std::string(); }

constexpr std::pair<int, const char*> kTribeKeys[] = {
    {1, "common_1033"}, {2, "common_1058"},  {3, "common_562"},   {4, "common_374"},
    {5, "common_1026"}, {6, "common_1175"},  {7, "common_1025"},  {8, "common_1069"},
    {9, "common_2370"}, {10, "common_2763"}, {11, "common_3085"}, {12, "common_3330"},
};
constexpr std::pair<int, const char*> kClassKeys[] = {
    {1, "common_1585"}, {2, "common_417"}, {3, "common_1077"}, {4, "common_621"}, {5, "common_1827"},
};
constexpr std::pair<int, const char*> kStatKeys[] = {
    {1, "common_1828"},
    {2, "common_695"},
    {3, "common_1406"},
    {4, "common_1463"},
};
// Starts at 0, unlike the tables around it, so ability 0 is a real value with a name and not a
// missing one.
constexpr std::pair<int, const char*> kAbilityKeys[] = {
    {0, "common_378"},  {1, "common_850"},   {2, "common_706"},  {3, "common_623"},   {4, "common_379"},
    {5, "common_1127"}, {6, "common_1512"},  {7, "common_1514"}, {8, "common_1513"},  {9, "common_687"},
    {10, "common_625"}, {11, "common_688"},  {12, "common_626"}, {13, "common_1515"}, {14, "common_700"},
    {15, "common_923"}, {16, "common_1021"},
};
// Kinds 3 to 6 use the same keys as slots 11 to 14 below, which are the slots GetEquipmentIndex
// gives those kinds. A key changed in one table should be changed in the other.
constexpr std::pair<int, const char*> kTypeMainKeys[] = {
    {1, "common_670"},  {2, "common_705"}, {3, "common_698"},
    {4, "common_1285"}, {5, "common_852"}, {6, "common_638"},
};
constexpr std::pair<int, const char*> kRareKeys[] = {
    {1, "common_1183"}, {2, "common_373"}, {3, "common_1826"}, {4, "common_1049"}, {5, "common_1326"},
};
// Slots 1..14; the crafting categories 1..14 are the same.
constexpr std::pair<int, const char*> kEquipSlotKeys[] = {
    {1, "common_557"},  {2, "common_341"},   {3, "common_1734"}, {4, "common_1420"}, {5, "common_624"},
    {6, "common_1625"}, {7, "common_304"},   {8, "common_662"},  {9, "common_630"},  {10, "common_608"},
    {11, "common_698"}, {12, "common_1285"}, {13, "common_852"}, {14, "common_638"},
};
// Crafting categories beyond the slots. Their numbers must not overlap 1 to 14, because the slot
// table is searched first; 102 and 103 share their keys with equipment kinds 1 and 2.
constexpr std::pair<int, const char*> kMakingKeys[] = {
    {100, "common_976"},
    {101, "common_1242"},
    {102, "common_670"},
    {103, "common_705"},
};
constexpr std::pair<int, const char*> kFieldAreaKeys[] = {
    {1, "str_worldmap_grassland"},   {2, "str_worldmap_beach"},      {3, "str_worldmap_volcano"},
    {4, "str_worldmap_desert"},      {5, "str_worldmap_darkforest"}, {6, "str_worldmap_snowyland"},
    {7, "str_worldmap_deepsea"},     {8, "str_worldmap_port"},       {9, "str_worldmap_darkcity"},
    {10, "str_worldmap_cookieland"}, {11, "str_worldmap_lostcity"},  {12, "str_worldmap_lindel"},
    {13, "str_worldmap_neonsign"},
};
constexpr std::pair<int, const char*> kSizeKeys[] = {
    {1, "common_895"}, {2, "common_1399"}, {3, "common_523"}};

}  // namespace

std::string GameManager::GetCharactetTribeName(int tribe) {
    return enumTextOf(enumTextKey(kTribeKeys, tribe));
}

std::string GameManager::GetCharacterClassName(int classType) {
    return enumTextOf(enumTextKey(kClassKeys, classType));
}

std::string GameManager::GetCharacterStatName(int stat) { return enumTextOf(enumTextKey(kStatKeys, stat)); }

std::string GameManager::GetCharacterAbilityName(int ability) {
    return enumTextOf(enumTextKey(kAbilityKeys, ability));
}

std::string GameManager::GetEquipmentTypeMain(int typeMain) {
    return enumTextOf(enumTextKey(kTypeMainKeys, typeMain));
}

std::string GameManager::GetEquipRareName(int grade) { return enumTextOf(enumTextKey(kRareKeys, grade)); }

std::string GameManager::GetEquipName(E_EQUIPMENTINDEX slot) {
    return enumTextOf(enumTextKey(kEquipSlotKeys, static_cast<int>(slot)));
}

std::string GameManager::GetEquipName(E_MAKINGTYPE category) {
    const int number = static_cast<int>(category);
    // Categories 1 to 14 find their slot's name here and 100 to 103 fall through to the crafting
    // table. For a number in neither, the second search gives null and the text is empty.
    const char* key = enumTextKey(kEquipSlotKeys, number);
    return enumTextOf(key != nullptr ? key : enumTextKey(kMakingKeys, number));
}

std::string GameManager::GetEquipValueName(int slot) {
    // The five weapon slots split into 1 to 3 and 4 to 5, while the armour slots 6 to 10 share one
    // name and the accessory slots 11 to 14 another.
    if (slot >= 1 && slot <= 3) return Language::Lang("common_683");
    if (slot >= 4 && slot <= 5) return Language::Lang("common_618");
    if (slot >= 6 && slot <= 10) return Language::Lang("common_706");
    if (slot >= 11 && slot <= 14) return Language::Lang("common_850");
    return {};
}

std::string GameManager::GetFieldAreaName(int area) { return enumTextOf(enumTextKey(kFieldAreaKeys, area)); }

std::string GameManager::GetAttackTypeText(E_CHARACTER_ATTACKTYPE type) {
    return Language::Lang(type == E_CHARACTER_ATTACKTYPE::FAR ? "common_619" : "common_684");
}

std::string GameManager::GetCharacterSizeText(int size) {
    const char* key = enumTextKey(kSizeKeys, size);
    // Unlike the other table lookups, an unlisted size still gets a text; GetCharacterSizeColor
    // likewise sets sizes outside 1 to 3 apart with a colour of their own.
    return Language::Lang(key != nullptr ? key : "common_759");
}

std::string GameManager::GetCharacterSkillTypeName(E_CHARACTER_SKILL slot) {
    const int n = static_cast<int>(slot);
    // Slots 1 to 3 share one name and all others the second; GetCharacterSkillTypeColor splits at
    // the same place, so name and colour must change together.
    return Language::Lang(n >= 1 && n <= 3 ? "common_1019" : "common_1636");
}

std::string GameManager::GetPetSkillTypeName(E_PET_SKILL slot) {
    // For pets only the first skill takes the first name, the same split as in
    // GetPetSkillTypeColor.
    return Language::Lang(slot == E_PET_SKILL::SKILL1 ? "common_1019" : "common_1636");
}

std::string GameManager::GetCharacterPassiveName(int passive, bool add) {
    // Passive 5 gives "str_passiveskill5", or "str_passiveskill5_add" with the flag. The number is
    // not checked, so any value forms a key and goes to Language.
    const std::string key = ZubUtils::format(add ? "str_passiveskill%d_add" : "str_passiveskill%d", passive);
    return Language::Lang(key.c_str());
}

std::string GameManager::GetCharacterEffectName(int effect) {
    // The formatted key is a temporary that lives until the whole expression ends, so its pointer
    // is valid during the Lang call but must not be kept.
    return Language::Lang(ZubUtils::format("str_activeskill%d", effect).c_str());
}

std::string GameManager::GetCharacterEffectDesc(int effect) {
    // Name and description differ only in the key's prefix: effect 3 reads "str_activeskill3" for
    // the name and "str_activeskill_desc3" here, so a new effect needs both keys.
    return Language::Lang(ZubUtils::format("str_activeskill_desc%d", effect).c_str());
}
