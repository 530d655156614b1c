#pragma once
#include <vector>

#include "toolkit/p_layer_color.h"

// The defeat popup of the HUD: a full-screen colour layer that swallows touches, with guidance
// cells that lead to the screens where the team grows stronger. Built once, hidden; it is no
// entry of the HUD's popup list.
class DiePopup : public PLayerColor {
public:
    static DiePopup* create();
    bool init() override;

    // Hides the popup and takes the tutorial marks off it: each cell's "blind" cover and the
    // holder's "hand" hint.
    virtual void hidePopup();

    std::vector<platform::Node*>& getGuideCells() { return guideCells; }
    platform::Node* getHandHolder() const { return handHolder; }

    const char* getTypeName() const override { return "DiePopup"; }

protected:
    DiePopup() = default;

private:
    std::vector<platform::Node*> guideCells;
    platform::Node* handHolder = nullptr;
};
