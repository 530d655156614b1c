#pragma once
#include "scene/popup_base.h"

// The opponent-found popup shown while an arena match is being made: once shown it waits a
// second and a random part of another, runs its event callback once and hides itself.
class TownArenaMatchingPopup : public PopupBase {
public:
    static constexpr const char* kName = "TownArenaMatchingPopup";
    static constexpr float kBaseWait = 1.0f;

    static TownArenaMatchingPopup* create();
    void initUI() override;
    void showPopup() override;
    // The wait of the current show, in seconds (under 2).
    float getWait() const { return wait; }

    const char* getTypeName() const override { return kName; }

protected:
    TownArenaMatchingPopup() = default;

private:
    void finishWait();

    float wait = 0.0f;
};
