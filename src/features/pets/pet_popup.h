#pragma once
#include "scene/popup_base.h"

class InfoPet;

// The pet window: the player's pets, their levels and the pet of each team.
// Built once by the HUD, hidden until it is shown.
class PetPopup : public PopupBase {
public:
    static constexpr const char* kName = "PetPopup";

    static PetPopup* create();
    void initUI() override {}

    // The redraws after a pet's evolution result closes; the window's pages are filled by its own
    // screen, so until then they only count.
    virtual void redrawTopInfo(bool /*rebuild*/) { ++topRedraws; }
    void redrawEvolutionTab() { ++evolutionTabRedraws; }
    int getTopRedraws() const { return topRedraws; }
    int getEvolutionTabRedraws() const { return evolutionTabRedraws; }

    const char* getTypeName() const override { return "PetPopup"; }

protected:
    PetPopup() = default;

private:
    int topRedraws = 0;
    int evolutionTabRedraws = 0;
};
