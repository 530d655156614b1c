#pragma once
#include "scene/popup_base.h"

// The pet window: the player's pets, their levels and the pet of each team.
// Built once by the HUD, hidden until it is shown.
class PetPopup : public PopupBase {
public:
    static constexpr const char* kName = "PetPopup";

    static PetPopup* create();
    void initUI() override {}

    const char* getTypeName() const override { return "PetPopup"; }

protected:
    PetPopup() = default;
};
