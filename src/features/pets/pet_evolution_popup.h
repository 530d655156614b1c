#pragma once
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class InfoPet;

// What a pet's evolution brought: its new skill level cap and the level of its active skill.
// Built once by the HUD, hidden until the upgrade effect of an evolution ends.
class PetEvolutionPopup : public PopupBase {
public:
    static constexpr const char* kName = "PetEvolutionPopup";

    static PetEvolutionPopup* create();
    void initUI() override;
    // Shows the result of the pet's evolution; the pet is borrowed while the popup shows.
    using PopupBase::showPopup;
    void showPopup(InfoPet* evolved);
    void drawUI(InfoPet* evolved);
    void hidePopup() override { PopupBase::hidePopup(); }
    void removePopup() override { PopupBase::removePopup(); }

    InfoPet* getPet() const { return pet; }
    ZubNode::ZubLabel* getCapValue() const { return capValue; }
    ZubNode::ZubLabel* getLevelValue() const { return levelValue; }

    const char* getTypeName() const override { return "PetEvolutionPopup"; }

protected:
    PetEvolutionPopup() = default;

private:
    InfoPet* pet = nullptr;
    ZubNode::ZubLabel* capValue = nullptr;
    ZubNode::ZubLabel* levelValue = nullptr;
};
