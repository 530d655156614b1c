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
    // Redraws after transfer material was made (layer_making_trans_material_draw.cpp). The view
    // lists no recipes and shows no stone count yet, so both only keep the view's shape.
    void drawList(bool reset);
    void drawStone();
    int getDrawCount() const { return drawCount; }

    const char* getTypeName() const override { return "LayerMakingTransMaterial"; }

protected:
    LayerMakingTransMaterial() = default;

private:
    LayerMaking* owner = nullptr;
    // Redraws since creation, which the popups that change the view's content can be checked by.
    int drawCount = 0;
};
