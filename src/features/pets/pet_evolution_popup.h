#pragma once
#include "scene/popup_base.h"

// The pet evolution window: the materials a pet's next evolution takes and its result.
// Built once by the HUD, hidden until it is shown.
class PetEvolutionPopup : public PopupBase {
public:
    static constexpr const char* kName = "PetEvolutionPopup";

    static PetEvolutionPopup* create();
    void initUI() override {}

    const char* getTypeName() const override { return "PetEvolutionPopup"; }

protected:
    PetEvolutionPopup() = default;
};
