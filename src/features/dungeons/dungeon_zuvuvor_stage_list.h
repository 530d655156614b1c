#pragma once
#include "features/dungeons/dungeon_defense_stage_list.h"

// One floor of the creature dungeon's strip: the relic defence's floor stone with a third look,
// the lock of a floor not yet open. Locked floors still take taps, to show their details.
class DungeonZuvuvorStageList : public DungeonDefenseStageList {
public:
    enum CellState : int { STATE_LOCK = 0, STATE_NORMAL = 1, STATE_CLEAR = 2 };

    // Null when the node cannot be initialised.
    static DungeonZuvuvorStageList* create(platform::ScrollView* scrollView);

    void setClear();
    void setNormal();
    void setLock();
    // The clicked stone: the cleared one for a cleared floor, else the open one.
    void setClicked();
    // Back to the look its state gives.
    void setAuto();

    int getCellState() const { return cellState; }

    const char* getTypeName() const override { return "DungeonZuvuvorStageList"; }

private:
    DungeonZuvuvorStageList() = default;
    void placeMark();

    int cellState = STATE_LOCK;
};
