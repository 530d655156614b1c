#include "scene/field/cell_main_object.h"

#include "scene/initialised_node.h"

CellMainObject* CellMainObject::create() { return initialisedNode(new CellMainObject); }

void CellMainObject::onTouch() {
    if (touchCallback) touchCallback(this);
}
