#pragma once
#include "scene/popup_base.h"

// The two event passes the top event buttons open: the event pass of outside event 36 and the
// second (premium) pass of outside event 56, each with its missions and rewards. So far each
// opens empty; their steps are drawn by the passes' own issue.
class EventPassPopup : public PopupBase {
public:
    static constexpr const char* kName = "EventPassPopup";
    static EventPassPopup* create();
    void initUI() override {}
    const char* getTypeName() const override { return "EventPassPopup"; }

protected:
    EventPassPopup() = default;
};

class PremiumPassPopup : public PopupBase {
public:
    static constexpr const char* kName = "PremiumPassPopup";
    static PremiumPassPopup* create();
    void initUI() override {}
    const char* getTypeName() const override { return "PremiumPassPopup"; }

protected:
    PremiumPassPopup() = default;
};
