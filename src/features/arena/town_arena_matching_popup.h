#pragma once
#include "scene/popup_base.h"

// The screen shown while an arena opponent is being matched: a looping animation and a pulsing
// text; after a random wait of 1 to 2 s it runs its event callback once and closes itself. Its
// cancel button closes it first, and the callback never runs.
class TownArenaMatchingPopup : public PopupBase {
public:
    static constexpr const char* kName = "TownArenaMatchingPopup";
    static constexpr float kBaseWait = 1.0f;

    static TownArenaMatchingPopup* create();
    void initUI() override;
    void showPopup() override;
    // Both stop the pending wait with every other action on the popup.
    void hidePopup() override;
    void removePopup() override;
    // The wait of the current show, in seconds.
    float getWait() const { return wait; }

    const char* getTypeName() const override { return kName; }

protected:
    TownArenaMatchingPopup() = default;

private:
    void finishWait();

    float wait = 0.0f;
};
