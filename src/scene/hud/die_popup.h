#pragma once
#include <functional>
#include <vector>

#include "toolkit/p_layer_color.h"

// The defeat popup of the HUD: a full-screen colour layer that swallows touches, with guidance
// cells that lead to the screens where the team grows stronger. Built once, hidden; it is no
// entry of the HUD's popup list. Its buttons and shortcuts are the screen layer's: that layer
// registers the full popup for the HUD's "DiePopup" slot; this base only shows, stores the
// callbacks and hides.
class DiePopup : public PLayerColor {
public:
    using ReviveCallback = std::function<void()>;
    // True when the player left through a growth shortcut.
    using GiveUpCallback = std::function<void(bool byShortcut)>;

    static DiePopup* create();
    bool init() override;

    // Shows the popup for a wiped party with the battle's two choices; either may be empty.
    virtual void showPopup(ReviveCallback revive, GiveUpCallback giveUp);
    // Chooses the size, the rows and the view.
    virtual void drawUI() {}
    // Hides the popup and takes the tutorial marks off it: each cell's "blind" cover and the
    // holder's "hand" hint.
    virtual void hidePopup();

    std::vector<platform::Node*>& getGuideCells() { return guideCells; }
    platform::Node* getHandHolder() const { return handHolder; }
    const ReviveCallback& getReviveCallback() const { return reviveCallback; }
    const GiveUpCallback& getGiveUpCallback() const { return giveUpCallback; }

    const char* getTypeName() const override { return "DiePopup"; }

protected:
    DiePopup() = default;
    // The node that holds the "hand" hint (the full popup's panel).
    void setHandHolder(platform::Node* holder) { handHolder = holder; }

    ReviveCallback reviveCallback;
    GiveUpCallback giveUpCallback;

private:
    std::vector<platform::Node*> guideCells;
    platform::Node* handHolder = nullptr;
};
