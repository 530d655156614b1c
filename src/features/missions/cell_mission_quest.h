#pragma once
#include "platform/scene/node.h"

// A quest cell of the mission tab. The tab sets the node tag to the cell's sort key.
class CellMissionQuest : public platform::Node {
public:
    static CellMissionQuest* create();
    const char* getTypeName() const override { return "CellMissionQuest"; }

protected:
    CellMissionQuest() = default;
};
