/*
 * Stores a team bonus's conditions and passives and works out how far a team meets it. The
 * passives sit in three parallel vectors that must keep equal lengths, since one position
 * describes one bonus. The level overloads all narrow down to a list of hero indexes, where the
 * matching heroes are counted and the required minimum is subtracted.
 */
#include "data/characters/info_deck_passive.h"

#include <algorithm>

#include "data/characters/character_tables.h"
#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "toolkit/language.h"

namespace {

// The arena's slot kinds share one team.
constexpr int kArenaSlotType = 10;
constexpr int kArenaTeamSlotType = 9;

}  // namespace

void InfoDeckPassive::setCondition(int n, int value) {
    if (n < 1 || n > kConditions) return;
    // Grows only as far as needed; conditions skipped over are filled with 0, and a lower n never
    // shrinks the list.
    if (conditions.size() < static_cast<std::size_t>(n)) conditions.resize(n, 0);
    conditions[n - 1] = value;
}

// Lengthens the three vectors together, so kind, value and add can be set in any order. The
// callers have already checked that n is within 1..kBonuses.
void InfoDeckPassive::fitBonuses(int n) {
    if (passiveKinds.size() >= static_cast<std::size_t>(n)) return;
    passiveKinds.resize(n, 0);
    passiveValues.resize(n, 0.0f);
    passiveAdds.resize(n, 0.0f);
}

void InfoDeckPassive::setPassiveKind(int n, int kind) {
    if (n < 1 || n > kBonuses) return;
    fitBonuses(n);
    passiveKinds[n - 1] = kind;
}

void InfoDeckPassive::setPassiveValue(int n, float value) {
    if (n < 1 || n > kBonuses) return;
    fitBonuses(n);
    passiveValues[n - 1] = value;
}

void InfoDeckPassive::setPassiveAdd(int n, float add) {
    if (n < 1 || n > kBonuses) return;
    fitBonuses(n);
    passiveAdds[n - 1] = add;
}

void InfoDeckPassive::initPassive() {
    passiveKinds.clear();
    passiveValues.clear();
    passiveAdds.clear();
}

// Appends after whatever is there, whereas the numbered setters write to a fixed position. Calling
// initPassive first starts a fresh list.
void InfoDeckPassive::addPassive(int kind, float value, float add) {
    passiveKinds.push_back(kind);
    passiveValues.push_back(value);
    passiveAdds.push_back(add);
}

int InfoDeckPassive::getPassiveMaxSize() const {
    return static_cast<int>(
        std::count_if(passiveKinds.begin(), passiveKinds.end(), [](int kind) { return kind != 0; }));
}

// Takes a position counted from 0, unlike the setters, which count from 1. The cast is reached
// only once n is known not to be negative.
int InfoDeckPassive::activeEntry(int n) const {
    return n >= 0 && static_cast<std::size_t>(n) < passiveKinds.size() ? n : -1;
}

// Gives -1 past the end, which stays distinct from the 0 of an unset kind.
int InfoDeckPassive::getActivePassiveIdx(int n) const {
    const int entry = activeEntry(n);
    return entry >= 0 ? passiveKinds[entry] : -1;
}

float InfoDeckPassive::getActivePassiveValue(int n) const {
    const int entry = activeEntry(n);
    return entry >= 0 ? passiveValues[entry] : 0.0f;
}

float InfoDeckPassive::getActivePassiveAdd(int n) const {
    const int entry = activeEntry(n);
    return entry >= 0 ? passiveAdds[entry] : 0.0f;
}

int InfoDeckPassive::getActiveLevel(int slotType, bool mine) const {
    const CharacterTables& tables = GameManager::getInstance().characters();
    std::vector<int> indexes;
    // When an arena team is reported, its indexes are used and slotType is ignored.
    if (tables.GetArenaTeam(mine, indexes)) return getActiveLevel(indexes);
    return getActiveLevel(
        tables.GetEquipUnitList(slotType == kArenaSlotType ? kArenaTeamSlotType : slotType));
}

int InfoDeckPassive::getActiveLevel(const std::vector<InfoUnit*>& units) const {
    std::vector<int> indexes;
    indexes.reserve(units.size());
    for (const InfoUnit* unit : units) {
        if (unit != nullptr) indexes.push_back(unit->getIdx());
    }
    return getActiveLevel(indexes);
}

int InfoDeckPassive::getActiveLevel(const std::vector<int>& heroIndexes) const {
    // Same result as a team in which no hero matches: a count of 0 less the minimum.
    if (heroIndexes.empty()) return -min;
    const CharacterTables& tables = GameManager::getInstance().characters();
    const auto listed = [this](int value) {
        return std::find(conditions.begin(), conditions.end(), value) != conditions.end();
    };
    // Tribe and class compare with the first condition alone; hero and costume accept any listed
    // one.
    const int first = conditions.empty() ? 0 : conditions.front();
    std::vector<int> counted;
    int count = 0;
    for (const int index : heroIndexes) {
        if (index == 0) continue;
        const InfoUnit* hero = tables.GetPlayerHero(index);
        if (hero == nullptr) continue;
        // Each hero counts once, however often its index appears in the team.
        if (std::find(counted.begin(), counted.end(), index) != counted.end()) continue;
        counted.push_back(index);
        switch (type) {
            case TRIBE:
                count += hero->getTribe() == first ? 1 : 0;
                break;
            case CLASS:
                count += hero->getClassType() == first ? 1 : 0;
                break;
            case HERO:
                count += listed(index) ? 1 : 0;
                break;
            case COSTUME:
                // The zero test keeps a hero without a costume from matching a condition filled
                // with 0.
                count += hero->getCostumeIdx() != 0 && listed(hero->getCostumeIdx()) ? 1 : 0;
                break;
            default:
                break;
        }
    }
    // Reads 0 when the minimum is just met and negative below it: with a minimum of 3, five
    // matches give 2 and two give -1.
    return count - min;
}

std::string InfoDeckPassive::getName() const { return Language::Lang(nameKey.c_str()); }
std::string InfoDeckPassive::getDesc() const { return Language::Lang(descKey.c_str()); }
std::string InfoDeckPassive::getCondition() const { return Language::Lang(conditionKey.c_str()); }
