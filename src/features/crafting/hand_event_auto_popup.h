#pragma once
#include "features/crafting/making_material_select_popup.h"

// How many hand-game coins (item 416) to spend on automatic plays; one coin a play.
class HandEventAutoPopup : public MakingMaterialSelectPopup {
public:
    static constexpr int kHandCoin = 416;

    HandEventAutoPopup() = default;

    void showPopup(ResultCallback callback);
    void drawInfo() override;
    void drawSliderCount() override;

    const char* getTypeName() const override { return "HandEventAutoPopup"; }
};
