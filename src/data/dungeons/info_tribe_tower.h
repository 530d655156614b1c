/*
 * Holds the rows behind a tribe's tower as plain records: a floor, an enemy group, a reward set
 * and a tribe entry. A floor carries the numbers of its enemies and rewards, not pointers, so
 * finding the matching records is up to the caller. Setters store what they are given without
 * checking it; only the slot number of a numbered column is checked. A field that was not set
 * reads as zero.
 */
#pragma once
#include <array>
#include <cstddef>

#include "data/dungeons/numbered_entries.h"
#include "data/dungeons/reward_entries.h"
#include "platform/core/ref.h"

// A floor of a tribe's tower on its opening day ("seedtribe_stage").
class InfoTribeTower : public platform::Ref {
public:
    // Sizes the gimmickTime list and thereby the bounds of its getter and setter; a fourth column
    // would be dropped until this is raised.
    static constexpr int kGimmickTimes = 3;

    InfoTribeTower() = default;

    int getEnterTribe() const { return enterTribe; }
    int getEnterDay() const { return enterDay; }
    // 1 for the entry floor.
    int getFloorIdx() const { return floorIdx; }
    int getStageType() const { return stageType; }
    int getGimmickType() const { return gimmickType; }
    int getFIdx() const { return fIdx; }
    int getWaveIdx() const { return waveIdx; }
    int getPatternIdx() const { return patternIdx; }
    // Double where the other numbers of the floor are int: it can hold values past 2,147,483,647,
    // the top of a 32-bit int, and stays exact for whole numbers up to 2^53.
    double getDefenseObjHP() const { return defenseObjHP; }
    int getDefenseObjAg() const { return defenseObjAg; }
    int getRegen() const { return regen; }
    int getTime() const { return time; }
    int getObjNum() const { return objNum; }
    int getTileNum() const { return tileNum; }
    int getAttackBoost() const { return attackBoost; }
    int getDefenseBoost() const { return defenseBoost; }
    int getHPBoost() const { return hpBoost; }
    int getEnemyIdx() const { return enemyIdx; }
    int getRewardIdx() const { return rewardIdx; }
    // Timing i from 0.
    int getGimmickTime(int i) const { return numbered_entries::at(gimmickTime, i); }

    void setEnterTribe(int value) { enterTribe = value; }
    void setEnterDay(int value) { enterDay = value; }
    void setFloorIdx(int value) { floorIdx = value; }
    void setStageType(int value) { stageType = value; }
    void setGimmickType(int value) { gimmickType = value; }
    void setFIdx(int value) { fIdx = value; }
    void setWaveIdx(int value) { waveIdx = value; }
    void setPatternIdx(int value) { patternIdx = value; }
    void setDefenseObjHP(double value) { defenseObjHP = value; }
    void setDefenseObjAg(int value) { defenseObjAg = value; }
    void setRegen(int value) { regen = value; }
    void setTime(int value) { time = value; }
    void setObjNum(int value) { objNum = value; }
    void setTileNum(int value) { tileNum = value; }
    void setAttackBoost(int value) { attackBoost = value; }
    void setDefenseBoost(int value) { defenseBoost = value; }
    void setHPBoost(int value) { hpBoost = value; }
    void setEnemyIdx(int value) { enemyIdx = value; }
    void setRewardIdx(int value) { rewardIdx = value; }
    // "gimmick_time<n>", numbered from 1.
    void setGimmickTimeOf(int number, int value) {
        // Columns 1 to 3 land in slots 0 to 2, so setGimmickTimeOf(3, 40) is read back by
        // getGimmickTime(2); numbers 0 and 4 leave the list as it is.
        numbered_entries::putNumbered(gimmickTime, number, value);
    }

private:
    int enterTribe = 0;
    int enterDay = 0;
    int floorIdx = 0;
    int stageType = 0;
    int gimmickType = 0;
    int fIdx = 0;
    int waveIdx = 0;
    int patternIdx = 0;
    double defenseObjHP = 0.0;
    int defenseObjAg = 0;
    int regen = 0;
    int time = 0;
    int objNum = 0;
    int tileNum = 0;
    int attackBoost = 0;
    int defenseBoost = 0;
    int hpBoost = 0;
    int enemyIdx = 0;
    int rewardIdx = 0;
    std::array<int, kGimmickTimes> gimmickTime{};
};

// An enemy group of a tribe tower floor ("seedtribe_enemy"): up to ten monsters and their counts.
class InfoTribeTowerEnemy : public platform::Ref {
public:
    // One size for both lists, so a monster and its count cannot fall on different sides of the
    // bound.
    static constexpr int kMonsters = 10;

    InfoTribeTowerEnemy() = default;

    int getIdx() const { return idx; }
    int getLevel() const { return level; }
    int getELevel() const { return eLevel; }
    int getRLevel() const { return rLevel; }
    // Entry i from 0.
    int getMonster(int i) const { return numbered_entries::at(monsters, i); }
    // Belongs to getMonster(i) with the same i. For i = 10 or -1 both give 0, so a loop that runs
    // past the end sees empty entries, not a stray read.
    int getMonsterCount(int i) const { return numbered_entries::at(monsterCounts, i); }

    void setIdx(int value) { idx = value; }
    void setLevel(int value) { level = value; }
    void setELevel(int value) { eLevel = value; }
    void setRLevel(int value) { rLevel = value; }
    // "m<n>" and "c<n>", numbered from 1.
    void setMonsterOf(int number, int value) { numbered_entries::putNumbered(monsters, number, value); }
    // Writes the count alone; the monster of the same number comes through setMonsterOf, before or
    // after, as the two lists do not touch each other.
    void setMonsterCountOf(int number, int value) {
        numbered_entries::putNumbered(monsterCounts, number, value);
    }

private:
    int idx = 0;
    int level = 0;
    int eLevel = 0;
    int rLevel = 0;
    std::array<int, kMonsters> monsters{};
    std::array<int, kMonsters> monsterCounts{};
};

// The rewards of a tribe tower floor ("seedtribe_reward").
class InfoTribeTowerReward : public platform::Ref, public RewardEntries<5> {
public:
    InfoTribeTowerReward() = default;

    int getIdx() const { return idx; }
    void setIdx(int value) { idx = value; }

private:
    // Hides the private idx array inherited from RewardEntries: getIdx gives this int, the row's
    // own number, getRewardIdx(i) an element of the array.
    int idx = 0;
};

// A tribe with a tower, and the advertisement timer kind (resourceTimeType) of its tower
// ("seedtribe_info").
class InfoTribe : public platform::Ref {
public:
    InfoTribe() = default;

    int getTribe() const { return tribe; }
    int getTribeAdsType() const { return tribeAdsType; }

    void setTribe(int value) { tribe = value; }
    void setTribeAdsType(int value) { tribeAdsType = value; }

private:
    int tribe = 0;
    int tribeAdsType = 0;
};
