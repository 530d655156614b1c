#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "platform/core/ref.h"

// A stage of the creature park ("dungeon_monster"): waves of wild creatures of five rarities
// against two totems. Rarities, waves and totems are counted from 0 by the getters.
class InfoZuvuvorPark : public platform::Ref {
public:
    static constexpr int kRarities = 5;
    static constexpr int kWaves = 4;

    InfoZuvuvorPark() = default;

    int getIdx() const { return idx; }
    int getLevel() const { return level; }
    int getEvolutionLevel() const { return evolutionLevel; }
    int getReinforceLevel() const { return reinforceLevel; }
    // The park battle's last cycle of four waves.
    int getPage() const { return page; }
    int getDrop(int rarity) const { return rarityOk(rarity) ? drop[at(rarity)] : 0; }
    float getStat(int rarity) const { return rarityOk(rarity) ? stat[at(rarity)] : 0.0f; }
    float getPerLow() const { return perLow; }
    float getPerMiddle() const { return perMiddle; }
    float getPerHigh() const { return perHigh; }
    int getTotemHp1() const { return totemHp1; }
    int getTotemHp2() const { return totemHp2; }
    int getTotemReward1() const { return totemReward1; }
    int getTotemReward2() const { return totemReward2; }
    int getWaveCount(int wave, int rarity) const {
        return wave >= 0 && wave < kWaves && rarityOk(rarity) ? waveCount[at(wave)][at(rarity)] : 0;
    }

    void setIdx(int value) { idx = value; }
    void setLevel(int value) { level = value; }
    void setEvolutionLevel(int value) { evolutionLevel = value; }
    void setReinforceLevel(int value) { reinforceLevel = value; }
    void setPage(int value) { page = value; }
    void setPerLow(float value) { perLow = value; }
    void setPerMiddle(float value) { perMiddle = value; }
    void setPerHigh(float value) { perHigh = value; }
    void setTotemHp1(int value) { totemHp1 = value; }
    void setTotemHp2(int value) { totemHp2 = value; }
    void setTotemReward1(int value) { totemReward1 = value; }
    void setTotemReward2(int value) { totemReward2 = value; }
    // "stat_<n>" and "drop_<n>", numbered by the rarity from 1.
    void setStatOf(int number, float value) {
        if (rarityOk(number - 1)) stat[at(number - 1)] = value;
    }
    void setDropOf(int number, int value) {
        if (rarityOk(number - 1)) drop[at(number - 1)] = value;
    }
    // "<wave>wave_<n>", numbered by the rarity from 1; Wave from 1.
    template <int Wave>
    void setWaveCountOf(int number, int value) {
        static_assert(Wave >= 1 && Wave <= kWaves);
        if (rarityOk(number - 1)) waveCount[Wave - 1][at(number - 1)] = value;
    }

private:
    static bool rarityOk(int i) { return i >= 0 && i < kRarities; }
    static std::size_t at(int i) { return static_cast<std::size_t>(i); }

    int idx = 0;
    int level = 0;
    int evolutionLevel = 0;
    int reinforceLevel = 0;
    int page = 0;
    std::array<int, kRarities> drop{};
    std::array<float, kRarities> stat{};
    float perLow = 0.0f;
    float perMiddle = 0.0f;
    float perHigh = 0.0f;
    int totemHp1 = 0;
    int totemHp2 = 0;
    int totemReward1 = 0;
    int totemReward2 = 0;
    std::array<std::array<int, kRarities>, kWaves> waveCount{};
};

// A stage of the creature dungeon, by chapter and number ("zuvuvor_dungeon"). Entries of the
// monster and reward lists are counted from 0 by the getters. Whether the player cleared it is the
// player's, asked of DungeonTables::IsCleared.
class InfoDungeonZuvuvor : public platform::Ref {
public:
    static constexpr int kMonsters = 8;
    static constexpr int kFirstRewards = 2;
    static constexpr int kRewards = 4;

    InfoDungeonZuvuvor() = default;

    // The chapter.
    int getIdx() const { return idx; }
    int getStageNum() const { return stageNum; }
    // No column fills it.
    int getPoint() const { return point; }
    int getObjNum() const { return objNum; }
    int getTileNum() const { return tileNum; }
    int getBattleType() const { return battleType; }
    int getTime() const { return time; }
    int getWaveIdx() const { return waveIdx; }
    int getFIdx() const { return fIdx; }
    int getLevel() const { return level; }
    int getELevel() const { return eLevel; }
    int getRLevel() const { return rLevel; }
    int getHpBoost() const { return hpBoost; }
    int getMonster(int i) const { return ok(i, kMonsters) ? monsters[at(i)] : 0; }
    int getFirstRewardType(int i) const { return ok(i, kFirstRewards) ? firstRewardType[at(i)] : 0; }
    int getFirstRewardIdx(int i) const { return ok(i, kFirstRewards) ? firstRewardIdx[at(i)] : 0; }
    int getFirstRewardCount(int i) const { return ok(i, kFirstRewards) ? firstRewardCount[at(i)] : 0; }
    int getRewardType(int i) const { return ok(i, kRewards) ? rewardType[at(i)] : 0; }
    int getRewardIdx(int i) const { return ok(i, kRewards) ? rewardIdx[at(i)] : 0; }
    int getRewardCount(int i) const { return ok(i, kRewards) ? rewardCount[at(i)] : 0; }
    float getRewardProb(int i) const { return ok(i, kRewards) ? rewardProb[at(i)] : 0.0f; }

    void setIdx(int value) { idx = value; }
    void setStageNum(int value) { stageNum = value; }
    void setPoint(int value) { point = value; }
    void setObjNum(int value) { objNum = value; }
    void setTileNum(int value) { tileNum = value; }
    void setBattleType(int value) { battleType = value; }
    void setTime(int value) { time = value; }
    void setWaveIdx(int value) { waveIdx = value; }
    void setFIdx(int value) { fIdx = value; }
    void setLevel(int value) { level = value; }
    void setELevel(int value) { eLevel = value; }
    void setRLevel(int value) { rLevel = value; }
    void setHpBoost(int value) { hpBoost = value; }
    // The numbered columns, each numbered from 1.
    void setMonsterOf(int number, int value) { set(monsters, number, value); }
    void setFirstRewardTypeOf(int number, int value) { set(firstRewardType, number, value); }
    void setFirstRewardIdxOf(int number, int value) { set(firstRewardIdx, number, value); }
    void setFirstRewardCountOf(int number, int value) { set(firstRewardCount, number, value); }
    void setRewardTypeOf(int number, int value) { set(rewardType, number, value); }
    void setRewardIdxOf(int number, int value) { set(rewardIdx, number, value); }
    void setRewardCountOf(int number, int value) { set(rewardCount, number, value); }
    void setRewardProbOf(int number, float value) { set(rewardProb, number, value); }

private:
    static bool ok(int i, int size) { return i >= 0 && i < size; }
    static std::size_t at(int i) { return static_cast<std::size_t>(i); }
    template <class Value, std::size_t Size>
    static void set(std::array<Value, Size>& entries, int number, Value value) {
        if (ok(number - 1, static_cast<int>(Size))) entries[at(number - 1)] = value;
    }

    int idx = 0;
    int stageNum = 0;
    int point = 0;
    int objNum = 0;
    int tileNum = 0;
    int battleType = 0;
    int time = 0;
    int waveIdx = 0;
    int fIdx = 0;
    int level = 0;
    int eLevel = 0;
    int rLevel = 0;
    int hpBoost = 0;
    std::array<int, kMonsters> monsters{};
    std::array<int, kFirstRewards> firstRewardType{};
    std::array<int, kFirstRewards> firstRewardIdx{};
    std::array<int, kFirstRewards> firstRewardCount{};
    std::array<int, kRewards> rewardType{};
    std::array<int, kRewards> rewardIdx{};
    std::array<int, kRewards> rewardCount{};
    std::array<float, kRewards> rewardProb{};
};

// The grade chances of a creature box, shown by the item information popup
// ("zuvuvor_summon_probability").
class InfoZuvuvorBoxRate : public platform::Ref {
public:
    static constexpr int kChances = 10;
    static constexpr int kValues = 5;  // go with chances 6 to 10

    InfoZuvuvorBoxRate() = default;

    // The box's item index.
    int getIdx() const { return idx; }
    int getType() const { return type; }
    // A language key.
    const std::string& getName() const { return name; }
    const std::string& getDesc() const { return desc; }
    int getCount() const { return count; }
    // Entry i from 0; entries 0 to 4 are the chances of grades 1 to 5.
    float getPer(int i) const { return i >= 0 && i < kChances ? per[static_cast<std::size_t>(i)] : 0.0f; }
    // Entry i from 0, beside chance i + 5.
    int getValue(int i) const { return i >= 0 && i < kValues ? value[static_cast<std::size_t>(i)] : 0; }

    void setIdx(int v) { idx = v; }
    void setType(int v) { type = v; }
    void setName(std::string v) { name = std::move(v); }
    void setDesc(std::string v) { desc = std::move(v); }
    void setCount(int v) { count = v; }
    // "per_<n>", numbered from 1.
    void setPerOf(int number, float v) {
        if (number >= 1 && number <= kChances) per[static_cast<std::size_t>(number - 1)] = v;
    }
    // "value_<n>", numbered 6 to 10.
    void setValueOf(int number, int v) {
        if (number >= 6 && number < 6 + kValues) value[static_cast<std::size_t>(number - 6)] = v;
    }

private:
    int idx = 0;
    int type = 0;
    std::string name;
    std::string desc;
    int count = 0;
    std::array<float, kChances> per{};
    std::array<int, kValues> value{};
};
