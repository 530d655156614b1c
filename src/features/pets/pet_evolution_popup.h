#pragma once
#include "scene/popup_base.h"

class InfoPet;

// The pet evolution window: the materials a pet's next evolution takes and its result.
// Built once by the HUD, hidden until it is shown.
class PetEvolutionPopup : public PopupBase {
public:
    static constexpr const char* kName = "PetEvolutionPopup";

    static PetEvolutionPopup* create();
    void initUI() override {}

    // Shows the result of the pet's evolution; the pet is borrowed while the popup shows.
    using PopupBase::showPopup;
    void showPopup(InfoPet* evolved) {
        pet = evolved;
        PopupBase::showPopup();
    }
    InfoPet* getPet() const { return pet; }

    const char* getTypeName() const override { return "PetEvolutionPopup"; }

protected:
    PetEvolutionPopup() = default;

private:
    InfoPet* pet = nullptr;
};
