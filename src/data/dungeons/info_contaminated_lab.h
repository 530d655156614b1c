/*
 * Holds the records of the contaminated lab's stages, its random buffs and the GM event raid. They
 * are plain data: the table descriptors fill them through the setters, and DungeonTables finds
 * them through the getters. Numbered columns count from 1 while the getters that take an index
 * count from 0. The lab's entrance position belongs to the class as a whole and is set through the
 * static InitPosition, not by a table row.
 */
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "data/dungeons/numbered_entries.h"
#include "data/dungeons/reward_entries.h"
#include "data/dungeons/world_entrance.h"
#include "platform/core/ref.h"

// A stage of the contaminated lab ("dungeon_lab_stage"): four bosses and a spyware object under a
// virus.
class InfoContaminatedLab : public platform::Ref, public WorldEntrance<InfoContaminatedLab> {
public:
    // Sizes bossHp and also sets how many boss<n>_hp columns the table requires, so a change here
    // needs matching table data.
    static constexpr int kBosses = 4;

    InfoContaminatedLab() = default;

    // Replaces every field of the stage at once, leaving the entrance alone. The arguments are
    // positional and many neighbours share a type, so a swapped pair, such as the last boss and
    // the spyware, still compiles.
    void setData(int stageValue, int levelValue, int evolution, int reinforce, float virusDot,
                 std::int64_t boss1, std::int64_t boss2, std::int64_t boss3, std::int64_t boss4,
                 std::int64_t spyware, float spywareShield) {
        stage = stageValue;
        level = levelValue;
        evolutionLevel = evolution;
        reinforceLevel = reinforce;
        virusDotPer = virusDot;
        // Lists exactly four values. With a larger kBosses the entries past the fourth would be
        // set to 0 here.
        bossHp = {boss1, boss2, boss3, boss4};
        spywareHp = spyware;
        spywareShieldHp = spywareShield;
    }

    int getStage() const { return stage; }
    int getLevel() const { return level; }
    int getEvolutionLevel() const { return evolutionLevel; }
    int getReinforceLevel() const { return reinforceLevel; }
    // Boss i from 0.
    std::int64_t getBossHp(int i) const { return numbered_entries::at(bossHp, i); }
    std::int64_t getSpywareHp() const { return spywareHp; }
    float getVirusDotPer() const { return virusDotPer; }
    float getSpywareShieldHp() const { return spywareShieldHp; }

    // The column list in the table descriptor names these setters by address, so renaming one or
    // changing its parameter type has to be matched there.
    void setStage(int value) { stage = value; }
    void setLevel(int value) { level = value; }
    void setEvolutionLevel(int value) { evolutionLevel = value; }
    void setReinforceLevel(int value) { reinforceLevel = value; }
    // "boss<n>_hp", numbered from 1.
    void setBossHpOf(int number, std::int64_t value) { numbered_entries::putNumbered(bossHp, number, value); }
    void setSpywareHp(std::int64_t value) { spywareHp = value; }
    void setVirusDotPer(float value) { virusDotPer = value; }
    void setSpywareShieldHp(float value) { spywareShieldHp = value; }

private:
    int stage = 0;
    int level = 0;
    int evolutionLevel = 0;
    int reinforceLevel = 0;
    // Entry 0 holds boss1_hp, so boss3_hp is read back with getBossHp(2). The values are 64-bit,
    // as hit points may exceed 2147483647, and they start at 0.
    std::array<std::int64_t, kBosses> bossHp{};
    std::int64_t spywareHp = 0;
    float virusDotPer = 0.0f;
    float spywareShieldHp = 0.0f;
};

// A buff of the lab's random pool ("dungeon_lab_buff"); its weight is a fraction of 1.
class InfoContaminatedLabBuff : public platform::Ref {
public:
    InfoContaminatedLabBuff() = default;

    float getBuffVal() const { return buffVal; }
    int getBuffSequence() const { return buffSequence; }
    // 0 shows no effect.
    int getBuffIdx() const { return buffIdx; }
    // Both the sort key of the pool and the weight added up in ChooseLabBuff.
    float getBuffProb() const { return buffProb; }

    void setBuffVal(float value) { buffVal = value; }
    void setBuffSequence(int value) { buffSequence = value; }
    void setBuffIdx(int value) { buffIdx = value; }
    // Does not move the record within the pool; a changed weight takes its place at the next sort.
    void setBuffProb(float value) { buffProb = value; }

private:
    float buffVal = 0.0f;
    int buffSequence = 0;
    int buffIdx = 0;
    float buffProb = 0.0f;
};

// A stage of a day of the GM event raid ("event_GM_raid").
class InfoGMRaid : public platform::Ref, public RewardEntries<3> {
public:
    InfoGMRaid() = default;

    int getDay() const { return day; }
    int getStage() const { return stage; }
    int getExcept_idx() const { return exceptIdx; }
    int getFinal_class_idx1() const { return finalClassIdx1; }
    // Returned by value, so the caller's copy stays valid after the record is gone.
    std::string getFinal_class_idx1_name() const { return finalClassIdx1Name; }
    int getFinal_class_idx2() const { return finalClassIdx2; }
    std::string getFinal_class_idx2_name() const { return finalClassIdx2Name; }
    int getDefault_lv() const { return defaultLv; }
    int getEvolution_lv() const { return evolutionLv; }
    int getReinforce_lv() const { return reinforceLv; }
    std::int64_t getHp() const { return hp; }
    // The numbered getters shift to the 0-based entries of RewardEntries: reward 1 is entry 0 and
    // reward 3 is entry 2, the last of the three.
    int getReward_type1() const { return getRewardType(0); }
    int getReward_idx1() const { return getRewardIdx(0); }
    int getReward_count1() const { return getRewardCount(0); }
    int getReward_type2() const { return getRewardType(1); }
    int getReward_idx2() const { return getRewardIdx(1); }
    int getReward_count2() const { return getRewardCount(1); }
    int getReward_type3() const { return getRewardType(2); }
    int getReward_idx3() const { return getRewardIdx(2); }
    int getReward_count3() const { return getRewardCount(2); }

    void setDay(int value) { day = value; }
    void setStage(int value) { stage = value; }
    void setExceptIdx(int value) { exceptIdx = value; }
    void setFinalClassIdx1(int value) { finalClassIdx1 = value; }
    // Takes the string by value and moves it in, so a temporary is stored without a copy.
    void setFinalClassIdx1Name(std::string value) { finalClassIdx1Name = std::move(value); }
    void setFinalClassIdx2(int value) { finalClassIdx2 = value; }
    void setFinalClassIdx2Name(std::string value) { finalClassIdx2Name = std::move(value); }
    void setDefaultLv(int value) { defaultLv = value; }
    void setEvolutionLv(int value) { evolutionLv = value; }
    void setReinforceLv(int value) { reinforceLv = value; }
    void setHp(std::int64_t value) { hp = value; }

private:
    // Day and stage together form the key used by GetInfoGMRaid and by a table refresh. Changing
    // either on a loaded record changes which lookup finds it.
    int day = 0;
    int stage = 0;
    int exceptIdx = 0;
    int finalClassIdx1 = 0;
    std::string finalClassIdx1Name;
    int finalClassIdx2 = 0;
    std::string finalClassIdx2Name;
    int defaultLv = 0;
    int evolutionLv = 0;
    int reinforceLv = 0;
    // 64-bit like the lab's boss hit points, while the levels beside it are plain ints.
    std::int64_t hp = 0;
};
