#pragma once
#include "scene/popup_base.h"

// The bag capacity purchase: more room for gems, or for a watched advert up to the advert limit.
// Made per use by the inventory tab. So far it shows and closes.
class InventoryBuyPopup : public PopupBase {
public:
    // Null when it cannot be made.
    static InventoryBuyPopup* create();

    void initUI() override {}
    void onClick_Close() { hidePopup(); }

    const char* getTypeName() const override { return "InventoryBuyPopup"; }

protected:
    InventoryBuyPopup() = default;
};
