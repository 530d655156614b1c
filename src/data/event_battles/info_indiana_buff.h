#pragma once

#include "platform/core/ref.h"

// One buff the Indiana event can grant ("event_indiana_buff"), with its value and chance. Rows are
// numbered per buff in file order, so a refresh rewrites each row in place.
class InfoIndianaBuff : public platform::Ref {
public:
    InfoIndianaBuff() = default;

    int getBuffIdx() const { return buffIdx; }
    void setBuffIdx(int value) { buffIdx = value; }
    float getBuffVal() const { return buffVal; }
    void setBuffVal(float value) { buffVal = value; }
    float getBuffProb() const { return buffProb; }
    void setBuffProb(float value) { buffProb = value; }
    // The row's number among the rows of its buff, from 1.
    int getNum() const { return num; }
    void setNum(int value) { num = value; }

private:
    int buffIdx = 0;
    float buffVal = 0.0f;
    float buffProb = 0.0f;
    int num = 0;
};
