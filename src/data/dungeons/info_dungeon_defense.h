#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "data/dungeons/numbered_entries.h"
#include "data/dungeons/reward_entries.h"
#include "data/dungeons/world_entrance.h"
#include "platform/core/ref.h"

// A level of the relic defense dungeon ("dungeon_defense"): the monsters' levels, the relic tower,
// two clear rewards, three relic grades and, per day of the week, five monsters and a pattern.
class InfoDungeonDefense : public platform::Ref,
                           public RewardEntries<2>,
                           public WorldEntrance<InfoDungeonDefense> {
public:
    static constexpr int kRelicGrades = 3;  // relic grades 3, 4 and 5
    static constexpr int kRelicsPerGrade = 7;
    static constexpr int kDays = 7;
    static constexpr int kDayMonsters = 5;

    InfoDungeonDefense() = default;

    void setData(int idxValue, int levelValue, int evolution, int reinforce, int tower, std::int64_t hp,
                 std::int64_t ag) {
        idx = idxValue;
        level = levelValue;
        evolutionLevel = evolution;
        reinforceLevel = reinforce;
        towerLevel = tower;
        towerHp = hp;
        towerAg = ag;
    }
    // Entry i from 0.
    void setRewardData(int i, int type, int index, int count) { setReward(i, type, index, count); }
    // Grade 0 to 2 stands for relic grade 3 to 5.
    void setRelicRatio(int grade, float ratio);
    void setRelicIndex(int grade, int k, int index);
    // Day keys from 0 (Monday) to 6 (Sunday); each call replaces the day's entry.
    void setMonIndex(int day, std::vector<int> list);
    void setMonPattern(int day, int pattern);
    // Day numbers from 1 (Monday) to 7 (Sunday); an unset day gives an empty list and pattern 0.
    std::vector<int> getMonIndex(int dayNumber) const;
    int getMonPattern(int dayNumber) const;

    int getIdx() const { return idx; }
    int getLevel() const { return level; }
    int getEvolutionLevel() const { return evolutionLevel; }
    int getReinforceLevel() const { return reinforceLevel; }
    int getTowerLevel() const { return towerLevel; }
    std::int64_t getTowerHp() const { return towerHp; }
    std::int64_t getTowerAg() const { return towerAg; }
    float getRelicRatio(int grade) const { return numbered_entries::at(relicRatio, grade); }
    int getRelicIndex(int grade, int k) const {
        return numbered_entries::at(numbered_entries::at(relicIdx, grade), k);
    }

    // Written by the table's columns, one member of a numbered column family each.
    void setIdx(int value) { idx = value; }
    void setLevel(int value) { level = value; }
    void setEvolutionLevel(int value) { evolutionLevel = value; }
    void setReinforceLevel(int value) { reinforceLevel = value; }
    void setTowerLevel(int value) { towerLevel = value; }
    void setTowerHp(std::int64_t value) { towerHp = value; }
    void setTowerAg(std::int64_t value) { towerAg = value; }
    // Numbered by the relic grade, 3 to 5.
    void setRelicRatioOf(int grade, float ratio) { setRelicRatio(grade - 3, ratio); }
    // "<grade>_<k>_idx", numbered by k from 1.
    template <int Grade>
    void setRelicIndexOf(int number, int index) {
        setRelicIndex(Grade - 3, number - 1, index);
    }
    // "<day>_m<n>", numbered by the slot from 1: replaces that slot of the day's list.
    template <int Day>
    void setDayMonsterOf(int number, int index) {
        setDayMonster(Day, number, index);
    }
    template <int Day>
    void setDayPattern(int pattern) {
        setMonPattern(Day, pattern);
    }

private:
    static bool inRange(int i, int size) { return i >= 0 && i < size; }
    static std::size_t at(int i) { return static_cast<std::size_t>(i); }
    void setDayMonster(int day, int number, int index);

    int idx = 0;
    int level = 0;
    int evolutionLevel = 0;
    int reinforceLevel = 0;
    int towerLevel = 0;
    std::int64_t towerHp = 0;
    std::int64_t towerAg = 0;
    std::array<float, kRelicGrades> relicRatio{};
    std::array<std::array<int, kRelicsPerGrade>, kRelicGrades> relicIdx{};
    std::unordered_map<int, std::vector<int>> monIndex;
    std::unordered_map<int, int> monPattern;
};

// One spawn of a relic defense placement pattern ("dungeon_defense_pattern").
class InfoDungeonDefensePattern : public platform::Ref {
public:
    static constexpr int kMonsterSlots = InfoDungeonDefense::kDayMonsters;

    InfoDungeonDefensePattern() = default;

    void setData(int idxValue, int waveValue, int numValue, int posValue, int monValue, float timeValue) {
        idx = idxValue;
        wave = waveValue;
        num = numValue;
        pos = posValue;
        mon = monValue;
        time = timeValue;
    }

    int getIdx() const { return idx; }
    int getWave() const { return wave; }
    // From 1, among the rows of the same pattern in file order, across waves.
    int getNum() const { return num; }
    int getPos() const { return pos; }
    // The day's monster slot, 1 to 5.
    int getMon() const { return mon; }
    float getTime() const { return time; }

    void setIdx(int value) { idx = value; }
    void setWave(int value) { wave = value; }
    void setNum(int value) { num = value; }
    void setPos(int value) { pos = value; }
    void setMon(int value) { mon = value; }
    void setTime(float value) { time = value; }

private:
    int idx = 0;
    int wave = 0;
    int num = 0;
    int pos = 0;
    int mon = 0;
    float time = 0.0f;
};

// A level of the egg and carrot dungeons, with the creature dungeon's object ("dungeon_pet_hp").
class InfoDungeonPet : public platform::Ref, public WorldEntrance<InfoDungeonPet> {
public:
    InfoDungeonPet() = default;

    int getLevel() const { return level; }
    std::int64_t getCarrotHp() const { return carrotHp; }
    int getCarrotNumber() const { return carrotNumber; }
    std::int64_t getEggHp() const { return eggHp; }
    int getEggNumber() const { return eggNumber; }
    std::int64_t getPiruObjectHp() const { return piruObjectHp; }

    void setLevel(int value) { level = value; }
    void setCarrotHp(std::int64_t value) { carrotHp = value; }
    void setCarrotNumber(int value) { carrotNumber = value; }
    void setEggHp(std::int64_t value) { eggHp = value; }
    void setEggNumber(int value) { eggNumber = value; }
    void setPiruObjectHp(std::int64_t value) { piruObjectHp = value; }

private:
    int level = 0;
    std::int64_t carrotHp = 0;
    int carrotNumber = 0;
    std::int64_t eggHp = 0;
    int eggNumber = 0;
    std::int64_t piruObjectHp = 0;
};
