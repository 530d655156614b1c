#pragma once

#include "data/records/numbered_values.h"
#include "platform/core/ref.h"

// One stage of the Indiana event ("event_indiana_main"): its keys, battle time, monster levels and
// ten monsters, of which 6 to 10 are the boss slots. The opened flag is the player's; a refresh
// of the table keeps it.
class InfoIndianaMain : public platform::Ref {
public:
    static constexpr int kMonsters = 10;
    static constexpr int kFirstBossSlot = 6;

    InfoIndianaMain() = default;

    int getStageIdx() const { return stageIdx; }
    void setStageIdx(int value) { stageIdx = value; }
    // The keys a stage starts with.
    int getKeyNum() const { return keyNum; }
    void setKeyNum(int value) { keyNum = value; }
    float getTime() const { return time; }
    void setTime(float value) { time = value; }
    int getLevel() const { return level; }
    void setLevel(int value) { level = value; }
    int getELevel() const { return eLevel; }
    void setELevel(int value) { eLevel = value; }
    int getRLevel() const { return rLevel; }
    void setRLevel(int value) { rLevel = value; }
    // Percent; the monsters' health is multiplied by 1 + bonus / 100.
    int getHPBoost() const { return hpBoost; }
    void setHPBoost(int value) { hpBoost = value; }
    bool getOpened() const { return opened; }
    void setOpened(bool on) { opened = on; }
    // Monsters 1 to 10; any other number reads 0.
    int getMonster(int n) const { return monsters.get(n); }
    void setMonster(int n, int value) { monsters.set(n, value); }

private:
    int stageIdx = 0;
    int keyNum = 0;
    float time = 0.0f;
    int level = 0;
    int eLevel = 0;
    int rLevel = 0;
    int hpBoost = 0;
    bool opened = false;
    NumberedValues<int, kMonsters> monsters;
};
