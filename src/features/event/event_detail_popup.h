#pragma once
#include "scene/popup_base.h"

// The screen of one event of the event list, such as the newcomer attendance (event type 6). So
// far it keeps what it was opened with.
class EventDetailPopup : public PopupBase {
public:
    static EventDetailPopup* create();

    // Today's reward shows as received.
    void setIsReward(bool received) { isReward = received; }
    bool getIsReward() const { return isReward; }
    void showPopup(int type) {
        eventType = type;
        PopupBase::showPopup();
    }
    int getEventType() const { return eventType; }

    void initUI() override {}
    const char* getTypeName() const override { return "EventDetailPopup"; }

protected:
    EventDetailPopup() = default;

private:
    using PopupBase::showPopup;

    bool isReward = false;
    int eventType = 0;
};
