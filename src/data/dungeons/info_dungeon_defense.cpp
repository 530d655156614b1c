#include "data/dungeons/info_dungeon_defense.h"

#include <utility>

void InfoDungeonDefense::setRelicRatio(int grade, float ratio) {
    numbered_entries::put(relicRatio, grade, ratio);
}

void InfoDungeonDefense::setRelicIndex(int grade, int k, int index) {
    if (grade >= 0 && grade < kRelicGrades)
        numbered_entries::put(relicIdx[static_cast<std::size_t>(grade)], k, index);
}

void InfoDungeonDefense::setMonIndex(int day, std::vector<int> list) {
    if (inRange(day, kDays)) monIndex[day] = std::move(list);
}

void InfoDungeonDefense::setMonPattern(int day, int pattern) {
    if (inRange(day, kDays)) monPattern[day] = pattern;
}

std::vector<int> InfoDungeonDefense::getMonIndex(int dayNumber) const {
    const auto found = monIndex.find(dayNumber - 1);
    return found != monIndex.end() ? found->second : std::vector<int>{};
}

int InfoDungeonDefense::getMonPattern(int dayNumber) const {
    const auto found = monPattern.find(dayNumber - 1);
    return found != monPattern.end() ? found->second : 0;
}

// The row's columns come one slot at a time, so the day's list grows to its five slots here; a
// refresh rewrites the slots of the list in place.
void InfoDungeonDefense::setDayMonster(int day, int number, int index) {
    if (!inRange(day, kDays) || !inRange(number - 1, kDayMonsters)) return;
    std::vector<int>& list = monIndex[day];
    if (list.size() < static_cast<std::size_t>(kDayMonsters)) list.resize(kDayMonsters, 0);
    list[at(number - 1)] = index;
}
