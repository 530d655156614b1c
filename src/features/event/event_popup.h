#pragma once
#include "scene/popup_base.h"

// The list of running events, opened at one event category. So far it keeps that category.
class EventPopup : public PopupBase {
public:
    static constexpr const char* kName = "EventPopup";

    static EventPopup* create();

    // Written by the opener before the first show.
    int selectedTab = 0;

    void initUI() override {}
    const char* getTypeName() const override { return "EventPopup"; }

protected:
    EventPopup() = default;
};
