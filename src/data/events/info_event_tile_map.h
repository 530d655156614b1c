#pragma once

#include "platform/core/ref.h"

// One tile of the minimap event ("event_minimap_tile"): what it shows and the battle behind it.
// The cleared flag is the player's, set from the server's event state; a refresh keeps it.
class InfoEventTileMap : public platform::Ref {
public:
    InfoEventTileMap() = default;

    int getIdx() const { return idx; }
    int getObjNum() const { return objNum; }
    int getTileNum() const { return tileNum; }
    int getFIdx() const { return fIdx; }
    int getMIdx1() const { return mIdx1; }
    int getMIdx2() const { return mIdx2; }
    int getMIdx3() const { return mIdx3; }
    bool getIsClear() const { return isClear; }

    void setIdx(int value) { idx = value; }
    void setObjNum(int value) { objNum = value; }
    void setTileNum(int value) { tileNum = value; }
    void setFIdx(int value) { fIdx = value; }
    void setMIdx1(int value) { mIdx1 = value; }
    void setMIdx2(int value) { mIdx2 = value; }
    void setMIdx3(int value) { mIdx3 = value; }
    void setIsClear(bool value) { isClear = value; }

private:
    int idx = 0;
    int objNum = 0;
    int tileNum = 0;
    int fIdx = 0;
    int mIdx1 = 0;
    int mIdx2 = 0;
    int mIdx3 = 0;
    bool isClear = false;
};
