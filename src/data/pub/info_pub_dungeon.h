#pragma once
#include <array>
#include <cstddef>

#include "platform/core/ref.h"

// One floor of one pub dungeon stage ("piru_pub_dungeon"), with the monsters of the floor.
class InfoPubDungeon : public platform::Ref {
public:
    static constexpr int kMonsters = 10;

    InfoPubDungeon() = default;

    int getIdx() const { return idx; }
    void setIdx(int value) { idx = value; }
    int getNum() const { return num; }
    void setNum(int value) { num = value; }
    int getObjNum() const { return objNum; }
    void setObjNum(int value) { objNum = value; }
    int getTileNum() const { return tileNum; }
    void setTileNum(int value) { tileNum = value; }
    int getLevel() const { return level; }
    void setLevel(int value) { level = value; }
    int getELevel() const { return eLevel; }
    void setELevel(int value) { eLevel = value; }
    int getRLevel() const { return rLevel; }
    void setRLevel(int value) { rLevel = value; }
    // Percent added to the monsters' health.
    int getHpBoost() const { return hpBoost; }
    void setHpBoost(int value) { hpBoost = value; }
    // Monster slots 1 to 10; any other slot reads 0 and is not written.
    int getMonster(int slot) const {
        return slot >= 1 && slot <= kMonsters ? monsters[static_cast<std::size_t>(slot - 1)] : 0;
    }
    void setMonster(int slot, int monster) {
        if (slot >= 1 && slot <= kMonsters) monsters[static_cast<std::size_t>(slot - 1)] = monster;
    }

private:
    int idx = 0;
    int num = 0;
    int objNum = 0;
    int tileNum = 0;
    int level = 0;
    int eLevel = 0;
    int rLevel = 0;
    int hpBoost = 0;
    std::array<int, kMonsters> monsters{};
};
