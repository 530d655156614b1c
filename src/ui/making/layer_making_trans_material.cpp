#include "ui/making/layer_making_trans_material.h"

#include <new>

#include "ui/making/layer_making.h"
#include "ui/making/making_view_panel.h"

LayerMakingTransMaterial* LayerMakingTransMaterial::create() {
    auto* view = new (std::nothrow) LayerMakingTransMaterial;
    if (view == nullptr) return nullptr;
    if (!view->platform::Node::init()) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool LayerMakingTransMaterial::init(LayerMaking* frame) {
    owner = frame;
    making_nodes::fillWithViewPanel(*this, owner);
    return true;
}

void LayerMakingTransMaterial::show(bool) { setVisible(true); }
