#pragma once
#include "scene/menu/menu_layer.h"

// The shop tab of the HUD's bottom menu: the store's packages, goods and offers.
class LayerShop : public MenuLayer {
public:
    static LayerShop* create();

    const char* getTypeName() const override { return "LayerShop"; }

protected:
    LayerShop() = default;
};
