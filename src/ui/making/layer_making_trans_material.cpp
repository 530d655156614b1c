/*
 * Needs init() with the crafting frame after create(), since only that overload stores the owner
 * and fills the view; show() ignores its reset flag.
 */
#include "ui/making/layer_making_trans_material.h"

#include "scene/initialised_node.h"
#include "ui/making/layer_making.h"
#include "ui/making/making_view_panel.h"

LayerMakingTransMaterial* LayerMakingTransMaterial::create() {
    return initialisedNode(new LayerMakingTransMaterial);
}

bool LayerMakingTransMaterial::init(LayerMaking* frame) {
    owner = frame;
    making_nodes::fillWithViewPanel(*this, owner);
    return true;
}

void LayerMakingTransMaterial::show(bool) { setVisible(true); }
