#include "ui/making/layer_making_equipment.h"

#include <new>

#include "ui/making/layer_making.h"
#include "ui/making/making_view_panel.h"

LayerMakingEquipment* LayerMakingEquipment::create() {
    auto* view = new (std::nothrow) LayerMakingEquipment;
    if (view == nullptr) return nullptr;
    if (!view->platform::Node::init()) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool LayerMakingEquipment::init(LayerMaking* frame) {
    owner = frame;
    making_nodes::fillWithViewPanel(*this, owner);
    return true;
}

void LayerMakingEquipment::show(bool) { setVisible(true); }

void LayerMakingEquipment::hide() {}
