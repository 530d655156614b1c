#pragma once
#include "platform/core/ref_ptr.h"
#include "scene/popup_base.h"

class InfoPet;

// The pet window: the player's pets, their levels and the pet of each team.
// Built once by the HUD, hidden until it is shown.
class PetPopup : public PopupBase {
public:
    static constexpr const char* kName = "PetPopup";

    static PetPopup* create();
    void initUI() override {}
    using PopupBase::showPopup;
    // Opens the window on that pet for the team of that content slot type (0 the field team).
    void showPopup(InfoPet* pet, int teamType);
    InfoPet* getShownPet() const { return shownPet; }
    int getTeamType() const { return teamType; }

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
    // Held through the engine object: records hide its release behind a value of their own.
    platform::RefPtr<platform::Ref> shownPetHold;
    InfoPet* shownPet = nullptr;
    int teamType = 0;
    int topRedraws = 0;
    int evolutionTabRedraws = 0;
};
