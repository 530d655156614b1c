#pragma once

#include "data/records/numbered_values.h"
#include "platform/core/ref.h"

// One wave of a Halloween dungeon ("event_halloween_dungeon"), known by the dungeon index and the
// wave number. The dungeon's last wave is its highest wave number.
class InfoHalloweenDungeon : public platform::Ref {
public:
    static constexpr int kMonsters = 10;

    InfoHalloweenDungeon() = default;

    int getIdx() const { return idx; }
    void setIdx(int value) { idx = value; }
    int getWave() const { return wave; }
    void setWave(int value) { wave = value; }
    int getPoint() const { return point; }
    void setPoint(int value) { point = value; }
    int getObjNum() const { return objNum; }
    void setObjNum(int value) { objNum = value; }
    int getTileNum() const { return tileNum; }
    void setTileNum(int value) { tileNum = value; }
    // Non-zero makes the battle restart respawns within the group.
    int getWaveIdx() const { return waveIdx; }
    void setWaveIdx(int value) { waveIdx = value; }
    int getFType() const { return fType; }
    void setFType(int value) { fType = value; }
    int getFIdx() const { return fIdx; }
    void setFIdx(int value) { fIdx = value; }
    int getLevel() const { return level; }
    void setLevel(int value) { level = value; }
    int getELevel() const { return eLevel; }
    void setELevel(int value) { eLevel = value; }
    int getRLevel() const { return rLevel; }
    void setRLevel(int value) { rLevel = value; }
    // Percent; from 1 up the monsters' health is multiplied by 1 + bonus / 100.
    int getHpBoost() const { return hpBoost; }
    void setHpBoost(int value) { hpBoost = value; }
    // Monsters 1 to 10; any other number reads 0.
    int getMonster(int n) const { return monsters.get(n); }
    void setMonster(int n, int value) { monsters.set(n, value); }

private:
    int idx = 0;
    int wave = 0;
    int point = 0;
    int objNum = 0;
    int tileNum = 0;
    int waveIdx = 0;
    int fType = 0;
    int fIdx = 0;
    int level = 0;
    int eLevel = 0;
    int rLevel = 0;
    int hpBoost = 0;
    NumberedValues<int, kMonsters> monsters;
};
