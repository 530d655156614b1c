#pragma once

#include "data/event_battles/event_reward_slots.h"

// One tile of an Indiana stage's layout ("event_indiana_random"), known by the stage, the layout
// group and the tile number. Kind 2 is a monster battle, 3 a boss battle. The opened flag is the
// player's; a refresh of the table keeps it.
class InfoIndianaRandom : public EventRewardSlots<3> {
public:
    InfoIndianaRandom() = default;

    int getStageIdx() const { return stageIdx; }
    void setStageIdx(int value) { stageIdx = value; }
    int getGroup() const { return group; }
    void setGroup(int value) { group = value; }
    int getTileNum() const { return tileNum; }
    void setTileNum(int value) { tileNum = value; }
    // The table's own number: 0 marks a row whose position each board read assigns.
    void setTableTileNum(int value) {
        tileNum = value;
        placeholder = value == 0;
    }
    bool isPlaceholder() const { return placeholder; }
    int getTileType() const { return tileType; }
    void setTileType(int value) { tileType = value; }
    int getFIdx() const { return fIdx; }
    void setFIdx(int value) { fIdx = value; }
    bool getOpened() const { return opened; }
    void setOpened(bool on) { opened = on; }

private:
    int stageIdx = 0;
    int group = 0;
    int tileNum = 0;
    int tileType = 0;
    int fIdx = 0;
    bool opened = false;
    bool placeholder = false;
};
