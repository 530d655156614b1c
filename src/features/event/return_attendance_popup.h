#pragma once
#include "scene/popup_base.h"

// The returning player's attendance calendar. So far it keeps what it was opened with.
class ReturnAttendancePopup : public PopupBase {
public:
    static ReturnAttendancePopup* create();

    // received: today's reward shows as received.
    void showPopup(bool received) {
        isReward = received;
        PopupBase::showPopup();
    }
    bool getIsReward() const { return isReward; }

    void initUI() override {}
    const char* getTypeName() const override { return "ReturnAttendancePopup"; }

protected:
    ReturnAttendancePopup() = default;

private:
    using PopupBase::showPopup;

    bool isReward = false;
};
