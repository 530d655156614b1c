#pragma once
#include "platform/scene/node.h"

// The monster icon cell of scroll lists. The owning screen sets the node tag to the cell's
// sort key.
class CellMonster : public platform::Node {
public:
    static CellMonster* create();
    const char* getTypeName() const override { return "CellMonster"; }

protected:
    CellMonster() = default;
};
