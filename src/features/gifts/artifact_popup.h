#pragma once
#include "scene/popup_base.h"

// The artifact window: the player's artifacts and what each gives the team.
// Built once by the HUD, hidden until it is shown.
class ArtifactPopup : public PopupBase {
public:
    static constexpr const char* kName = "ArtifactPopup";

    static ArtifactPopup* create();
    void initUI() override {}

    const char* getTypeName() const override { return "ArtifactPopup"; }

protected:
    ArtifactPopup() = default;
};
