#pragma once
#include "platform/scene/node.h"

class LayerMaking;

// The transfer-material view of the crafting tab. Its recipe list is not drawn yet: it shows an
// empty panel of the tab's size.
class LayerMakingTransMaterial : public platform::Node {
public:
    static LayerMakingTransMaterial* create();

    bool init(LayerMaking* owner);
    using platform::Node::init;
    void show(bool reset);

    const char* getTypeName() const override { return "LayerMakingTransMaterial"; }

protected:
    LayerMakingTransMaterial() = default;

private:
    LayerMaking* owner = nullptr;
};
