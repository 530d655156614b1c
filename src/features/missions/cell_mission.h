#pragma once
#include "platform/scene/node.h"

// A mission cell of the mission tab. The tab sets the node tag to the cell's sort key.
class CellMission : public platform::Node {
public:
    static CellMission* create();
    const char* getTypeName() const override { return "CellMission"; }

protected:
    CellMission() = default;
};
