#pragma once
#include "scene/popup_base.h"

// The help pages of one guide type, opened over the HUD.
class GuidePopup : public PopupBase {
public:
    // Null when the popup cannot be built.
    static GuidePopup* create(int guideType);

    int getGuideType() const { return guideType; }
    void initUI() override;
    const char* getTypeName() const override { return "GuidePopup"; }

protected:
    GuidePopup() = default;

private:
    int guideType = 0;
};
