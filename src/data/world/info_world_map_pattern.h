#pragma once
#include "platform/core/ref.h"

// One monster placement of a pattern ("worldmap_pattern"); a pattern has one row per monster.
class InfoWorldMapPattern : public platform::Ref {
public:
    InfoWorldMapPattern() = default;

    int getIdx() const { return idx; }
    void setIdx(int pattern) { idx = pattern; }
    // 1-based number of the row within its pattern, in file order.
    int getNum() const { return num; }
    void setNum(int number) { num = number; }
    int getPosition() const { return position; }
    void setPosition(int cell) { position = cell; }
    // The field's monster slot (1-based) placed here; a slot holding 0 places nothing.
    int getMonsterId() const { return monsterId; }
    void setMonsterId(int slot) { monsterId = slot; }

private:
    int idx = 0;
    int num = 0;
    int position = 0;
    int monsterId = 0;
};
