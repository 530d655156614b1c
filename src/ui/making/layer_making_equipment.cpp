/*
 * Sets the view up in two steps: create() makes the bare node, then init() with the crafting frame
 * stores that frame and adds the shared panel.
 */
#include "ui/making/layer_making_equipment.h"

#include "scene/initialised_node.h"
#include "ui/making/layer_making.h"
#include "ui/making/making_view_panel.h"

LayerMakingEquipment* LayerMakingEquipment::create() { return initialisedNode(new LayerMakingEquipment); }

bool LayerMakingEquipment::init(LayerMaking* frame) {
    owner = frame;
    making_nodes::fillWithViewPanel(*this, owner);
    return true;
}

void LayerMakingEquipment::show(bool) { setVisible(true); }

void LayerMakingEquipment::hide() {}
