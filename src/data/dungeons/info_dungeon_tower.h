/*
 * Plain value records for a tower: a difficulty, a floor of it, and the opponents a floor points
 * at. The floor's type decides which kind of record stageIdx refers to, so isBossFloor has to be
 * asked before stageIdx is looked up. That lookup is left to the caller, since the records hold
 * numbers and no pointers. The fields declared here start at zero and can be filled one column at
 * a time, so a record is whole only once its row has been read through.
 */
#pragma once
#include <array>
#include <cstddef>

#include "data/dungeons/numbered_entries.h"
#include "data/dungeons/reward_entries.h"
#include "data/dungeons/world_entrance.h"
#include "platform/core/ref.h"

// Three rewards of a tower level or floor; the count column is "reward_value<n>".
using TowerRewards = RewardEntries<3>;

// A difficulty of the dungeon tower and its daily reward ("dungeon_tower_level").
class InfoDungeonTowerLevel : public platform::Ref, public TowerRewards {
public:
    InfoDungeonTowerLevel() = default;

    int getLevel() const { return level; }
    void setLevel(int value) { level = value; }

private:
    int level = 0;
};

// A floor of a tower level ("dungeon_tower_stage").
class InfoDungeonTowerStage : public platform::Ref, public TowerRewards {
public:
    // E_TOWER_STAGE_TYPE: the one kind the tables tell apart.
    static constexpr int kBossFloor = 2;

    InfoDungeonTowerStage() = default;

    int getLevel() const { return level; }
    int getFloor() const { return floor; }
    int getType() const { return type; }
    // Type 2 gives true; 0, the value before setType runs, and any other number give false, so an
    // unset floor counts as ordinary.
    bool isBossFloor() const { return type == kBossFloor; }
    // A boss floor's InfoDungeonTowerBoss, another floor's InfoDungeonTower line-up.
    int getStageIdx() const { return stageIdx; }
    int getLimitTime() const { return limitTime; }

    void setLevel(int value) { level = value; }
    void setFloor(int value) { floor = value; }
    void setType(int value) { type = value; }
    void setStageIdx(int value) { stageIdx = value; }
    void setLimitTime(int value) { limitTime = value; }

private:
    int level = 0;
    int floor = 0;
    // Shares its name with the private type array of RewardEntries and hides it inside this class:
    // getType reads this int, getRewardType the array.
    int type = 0;
    int stageIdx = 0;
    int limitTime = 0;
};

// The five enemy heroes of an ordinary tower floor ("dungeon_tower").
class InfoDungeonTower : public platform::Ref, public WorldEntrance<InfoDungeonTower> {
public:
    static constexpr int kUnits = 5;

    InfoDungeonTower() = default;

    // Entry i from 0 to 4.
    void setUnitInfo(int i, int unit, int levelValue, int evolution, int reinforce) {
        // The four writes share one bound, so an entry is set whole or not at all: i = 4 fills the
        // last slot of each list, i = 5 changes nothing.
        numbered_entries::put(unitIdx, i, unit);
        numbered_entries::put(unitLevel, i, levelValue);
        numbered_entries::put(unitEvolutionLevel, i, evolution);
        numbered_entries::put(unitReinforceLevel, i, reinforce);
    }
    // An i outside 0 to 4 gives 0, the same as a slot never filled, so 0 alone does not tell the
    // two apart.
    int getUnitIdx(int i) const { return numbered_entries::at(unitIdx, i); }
    int getUnitLevel(int i) const { return numbered_entries::at(unitLevel, i); }
    int getUnitEvolutionLevel(int i) const { return numbered_entries::at(unitEvolutionLevel, i); }
    int getUnitReinforceLevel(int i) const { return numbered_entries::at(unitReinforceLevel, i); }
    int getIdx() const { return idx; }

    void setIdx(int value) { idx = value; }
    // "c_idx<n>" and its kin, numbered from 1.
    void setUnitIdxOf(int number, int value) { numbered_entries::putNumbered(unitIdx, number, value); }
    void setUnitLevelOf(int number, int value) { numbered_entries::putNumbered(unitLevel, number, value); }
    // Number 1 goes to slot 0 and number 5 to slot 4; 0 and 6 are dropped without a sign to the
    // caller.
    void setUnitEvolutionLevelOf(int number, int value) {
        numbered_entries::putNumbered(unitEvolutionLevel, number, value);
    }
    void setUnitReinforceLevelOf(int number, int value) {
        numbered_entries::putNumbered(unitReinforceLevel, number, value);
    }

private:
    using Units = std::array<int, kUnits>;
    // Parallel lists: slot i of all four describes the same hero, so reordering one means
    // reordering the others.
    Units unitIdx{};
    Units unitLevel{};
    Units unitEvolutionLevel{};
    Units unitReinforceLevel{};
    int idx = 0;
};

// The boss of a boss floor ("dungeon_tower_boss").
class InfoDungeonTowerBoss : public platform::Ref {
public:
    InfoDungeonTowerBoss() = default;

    int getIdx() const { return idx; }
    int getCIdx() const { return cIdx; }
    int getCLv() const { return cLv; }
    int getCElv() const { return cElv; }
    int getCRlv() const { return cRlv; }
    float getCSize() const { return cSize; }
    float getCHpProb() const { return cHpProb; }

    void setIdx(int value) { idx = value; }
    void setCIdx(int value) { cIdx = value; }
    void setCLv(int value) { cLv = value; }
    void setCElv(int value) { cElv = value; }
    void setCRlv(int value) { cRlv = value; }
    void setCSize(float value) { cSize = value; }
    void setCHpProb(float value) { cHpProb = value; }

private:
    int idx = 0;
    int cIdx = 0;
    int cLv = 0;
    int cElv = 0;
    int cRlv = 0;
    float cSize = 0.0f;
    float cHpProb = 0.0f;
};
