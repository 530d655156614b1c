#pragma once

#include "platform/core/ref.h"

// One spawn of the buff-select battle ("event_select_buff_pattern"), known by its wave and its
// running number among the wave's rows, from 1 in file order.
class InfoBuffSelectPattern : public platform::Ref {
public:
    InfoBuffSelectPattern() = default;

    int getWaveIdx() const { return waveIdx; }
    int getNum() const { return num; }
    int getPos() const { return pos; }
    // Which of the wave's five monsters spawns.
    int getMon() const { return mon; }
    // Spawn start time, in seconds.
    float getTime() const { return time; }

    void setWaveIdx(int value) { waveIdx = value; }
    void setNum(int value) { num = value; }
    void setPos(int value) { pos = value; }
    void setMon(int value) { mon = value; }
    void setTime(float value) { time = value; }

private:
    int waveIdx = 0;
    int num = 0;
    int pos = 0;
    int mon = 0;
    float time = 0.0f;
};
