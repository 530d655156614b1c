#pragma once
#include "platform/core/ref.h"

// One monster of a pub dungeon wave ("piru_pub_dungeon_monster").
class InfoPubDungeonMonster : public platform::Ref {
public:
    InfoPubDungeonMonster() = default;

    int getWaveIdx() const { return waveIdx; }
    void setWaveIdx(int value) { waveIdx = value; }
    // When the monster enters, in the wave's time.
    int getTime() const { return time; }
    void setTime(int value) { time = value; }
    int getPos() const { return pos; }
    void setPos(int value) { pos = value; }
    int getMon() const { return mon; }
    void setMon(int value) { mon = value; }

private:
    int waveIdx = 0;
    int time = 0;
    int pos = 0;
    int mon = 0;
};
