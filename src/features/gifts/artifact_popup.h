#pragma once
#include "scene/popup_base.h"

// The artifact window: the player's artifacts and what each gives the team.
// Built once by the HUD, hidden until it is shown.
class ArtifactPopup : public PopupBase {
public:
    static constexpr const char* kName = "ArtifactPopup";

    static ArtifactPopup* create();
    void initUI() override {}

    // Opens on one hero's artifact at its level; the mini form comes from another player's hero
    // window and offers no upgrade.
    using PopupBase::showPopup;
    virtual void showPopup(int heroIdx, int artifactLevel, bool mini);
    int getHeroIdx() const { return heroIdx; }
    int getArtifactLevel() const { return artifactLevel; }
    bool getMini() const { return mini; }

    const char* getTypeName() const override { return "ArtifactPopup"; }

protected:
    ArtifactPopup() = default;

private:
    int heroIdx = 0;
    int artifactLevel = 0;
    bool mini = false;
};
