#pragma once
#include "platform/scene/node.h"

class LayerMaking;

// The equipment crafting view of the crafting tab. Its recipe lists are not drawn yet: it shows
// an empty panel of the tab's size and never offers anything to make.
class LayerMakingEquipment : public platform::Node {
public:
    static LayerMakingEquipment* create();

    bool init(LayerMaking* owner);
    using platform::Node::init;
    void show(bool reset);
    // Closes the sort list and ends a running make or inject selection; neither exists yet.
    void hide();
    bool isVisibleAlarms() const { return false; }

    const char* getTypeName() const override { return "LayerMakingEquipment"; }

protected:
    LayerMakingEquipment() = default;

private:
    LayerMaking* owner = nullptr;
};
