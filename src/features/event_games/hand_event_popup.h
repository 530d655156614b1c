#pragma once
#include "scene/popup_base.h"

// The hand-game event window. Only its automatic play is built: the count of plays chosen in the
// coin count popup.
class HandEventPopup : public PopupBase {
public:
    static HandEventPopup* create();

    void initUI() override {}
    // Opens the coin count popup over the HUD; its confirmed count becomes the automatic plays.
    void onClick_EventHandAuto();
    // The count popup's result: (coin item, coins spent, count); the count is the plays.
    void onCallbackAutoCount(int item, int spent, int count);
    int getAutoCount() const { return autoCount; }

    const char* getTypeName() const override { return "HandEventPopup"; }

protected:
    HandEventPopup() = default;

private:
    int autoCount = 0;
};
