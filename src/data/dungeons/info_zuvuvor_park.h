/*
 * Groups three table records for the creature content: a park stage, a dungeon stage and the
 * chances shown for a box. Each keeps its scalar columns as they come and its numbered columns in
 * fixed arrays, where setters take the column's number and getters count from 0. The helpers in
 * numbered_entries do that shift and ignore or zero whatever lies outside the array, so a bad
 * number cannot reach a neighbouring field. Entries that belong together sit at related positions
 * of separate arrays and are filled by separate calls, in whatever order the columns come.
 */
#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "data/dungeons/numbered_entries.h"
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
    int getDrop(int rarity) const { return numbered_entries::at(drop, rarity); }
    float getStat(int rarity) const { return numbered_entries::at(stat, rarity); }
    float getPerLow() const { return perLow; }
    float getPerMiddle() const { return perMiddle; }
    float getPerHigh() const { return perHigh; }
    int getTotemHp1() const { return totemHp1; }
    int getTotemHp2() const { return totemHp2; }
    int getTotemReward1() const { return totemReward1; }
    int getTotemReward2() const { return totemReward2; }
    // Two checked reads in a row: a wave outside 0 to 3 yields a row of five zeros, from which the
    // rarity then reads 0, so getWaveCount(4, 0) is 0. The row is a temporary copy, which is fine
    // because the count leaves by value.
    int getWaveCount(int wave, int rarity) const {
        return numbered_entries::at(numbered_entries::at(waveCount, wave), rarity);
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
    void setStatOf(int number, float value) { numbered_entries::putNumbered(stat, number, value); }
    void setDropOf(int number, int value) { numbered_entries::putNumbered(drop, number, value); }
    // "<wave>wave_<n>", numbered by the rarity from 1; Wave from 1.
    template <int Wave>
    void setWaveCountOf(int number, int value) {
        // The wave subscript below has no run-time check, and Wave = 0 would turn into a huge
        // unsigned index, so a wrong wave is stopped at compile time. The rarity number is still
        // checked when called: setWaveCountOf<2>(3, 8) writes waveCount[1][2], read by
        // getWaveCount(1, 2).
        static_assert(Wave >= 1 && Wave <= kWaves);
        numbered_entries::putNumbered(waveCount[Wave - 1], number, value);
    }

private:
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
    // Wave first, then rarity; the getter and setWaveCountOf both rely on this order.
    std::array<std::array<int, kRarities>, kWaves> waveCount{};
};

// A stage of the creature dungeon, by chapter and number ("zuvuvor_dungeon"). Entries of the
// monster and reward lists are counted from 0 by the getters. Whether the player cleared it is the
// player's, asked of DungeonTables::IsCleared.
class InfoDungeonZuvuvor : public platform::Ref {
public:
    static constexpr int kMonsters = 8;
    // The first rewards are a shorter list than the ordinary ones and have no chance beside them,
    // so a loop over one list must not borrow the other's length.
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
    int getMonster(int i) const { return numbered_entries::at(monsters, i); }
    int getFirstRewardType(int i) const { return numbered_entries::at(firstRewardType, i); }
    int getFirstRewardIdx(int i) const { return numbered_entries::at(firstRewardIdx, i); }
    // Type, index and count at the same i make one first reward; i = 2 is already past the end and
    // gives 0 for each of them.
    int getFirstRewardCount(int i) const { return numbered_entries::at(firstRewardCount, i); }
    int getRewardType(int i) const { return numbered_entries::at(rewardType, i); }
    int getRewardIdx(int i) const { return numbered_entries::at(rewardIdx, i); }
    int getRewardCount(int i) const { return numbered_entries::at(rewardCount, i); }
    // Goes with the ordinary reward at the same i. It comes back as stored: neither its scale nor
    // the sum over the four entries is checked here.
    float getRewardProb(int i) const { return numbered_entries::at(rewardProb, i); }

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
    void setMonsterOf(int number, int value) { numbered_entries::putNumbered(monsters, number, value); }
    void setFirstRewardTypeOf(int number, int value) {
        numbered_entries::putNumbered(firstRewardType, number, value);
    }
    void setFirstRewardIdxOf(int number, int value) {
        numbered_entries::putNumbered(firstRewardIdx, number, value);
    }
    void setFirstRewardCountOf(int number, int value) {
        numbered_entries::putNumbered(firstRewardCount, number, value);
    }
    void setRewardTypeOf(int number, int value) { numbered_entries::putNumbered(rewardType, number, value); }
    void setRewardIdxOf(int number, int value) { numbered_entries::putNumbered(rewardIdx, number, value); }
    void setRewardCountOf(int number, int value) {
        numbered_entries::putNumbered(rewardCount, number, value);
    }
    // The parameter has to be float like the array's elements: putNumbered deduces Value from
    // both, and an int beside a float array would not compile.
    void setRewardProbOf(int number, float value) {
        numbered_entries::putNumbered(rewardProb, number, value);
    }

private:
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
    // A reference into the record, as with getName: it is valid only while the record lives, and a
    // later setDesc changes the text seen through it.
    const std::string& getDesc() const { return desc; }
    int getCount() const { return count; }
    // Entry i from 0; entries 0 to 4 are the chances of grades 1 to 5.
    float getPer(int i) const { return numbered_entries::at(per, i); }
    // Entry i from 0, beside chance i + 5.
    int getValue(int i) const { return numbered_entries::at(value, i); }

    void setIdx(int v) { idx = v; }
    void setType(int v) { type = v; }
    // Taken by value and moved in, so a temporary string is not copied and a named one is copied
    // once.
    void setName(std::string v) { name = std::move(v); }
    void setDesc(std::string v) { desc = std::move(v); }
    void setCount(int v) { count = v; }
    // "per_<n>", numbered from 1.
    void setPerOf(int number, float v) { numbered_entries::putNumbered(per, number, v); }
    // "value_<n>", numbered 6 to 10.
    void setValueOf(int number, int v) { numbered_entries::putNumbered(value, number, v, 6); }

private:
    int idx = 0;
    int type = 0;
    std::string name;
    std::string desc;
    int count = 0;
    // The last five entries pair with the value list, five positions apart: column 8 is per[7] and
    // goes with value[2], so getPer(7) is read beside getValue(2).
    std::array<float, kChances> per{};
    // Filled with a first number of 6, so column 6 lands in entry 0 and column 10 in entry 4; 5
    // and 11 fall outside and are ignored. Changing kValues or that first number alone would break
    // the pairing with per.
    std::array<int, kValues> value{};
};
