#pragma once
#include "platform/core/ref.h"

// One equipment piece a dungeon can yield ("dungeon_attribution_item").
class InfoDungeonEquip : public platform::Ref {
public:
    InfoDungeonEquip() = default;

    int getDungeonIdx() const { return dungeonIdx; }
    void setDungeonIdx(int index) { dungeonIdx = index; }
    // 1-based number of the row among the rows of its dungeon, in file order.
    int getNum() const { return num; }
    void setNum(int number) { num = number; }
    int getEquipIdx() const { return equipIdx; }
    void setEquipIdx(int index) { equipIdx = index; }

private:
    int dungeonIdx = 0;
    int num = 0;
    int equipIdx = 0;
};
