/*
 * Plain value record that the special event table fills through its setters, one column each.
 * Every number starts at zero and the title empty, and no setter looks at another field.
 */
#pragma once
#include <string>
#include <utility>

#include "platform/core/ref.h"

// One special event ("special_event"): its dates, what it asks for and its reward.
class InfoSpecialEvent : public platform::Ref {
public:
    InfoSpecialEvent() = default;

    int getStartDate() const { return startDate; }
    int getEndDate() const { return endDate; }
    const std::string& getEventTitle() const { return eventTitle; }
    int getInitializeTermDay() const { return initializeTermDay; }
    int getEventType() const { return eventType; }
    int getEventIdx() const { return eventIdx; }
    int getEventCount() const { return eventCount; }
    int getRewardType() const { return rewardType; }
    int getRewardIdx() const { return rewardIdx; }
    int getRewardCount() const { return rewardCount; }

    void setStartDate(int value) { startDate = value; }
    void setEndDate(int value) { endDate = value; }
    // Takes the text by value and moves it in, so a temporary is not copied a second time.
    void setEventTitle(std::string value) { eventTitle = std::move(value); }
    void setInitializeTermDay(int value) { initializeTermDay = value; }
    void setEventType(int value) { eventType = value; }
    void setEventIdx(int value) { eventIdx = value; }
    void setEventCount(int value) { eventCount = value; }
    void setRewardType(int value) { rewardType = value; }
    void setRewardIdx(int value) { rewardIdx = value; }
    void setRewardCount(int value) { rewardCount = value; }

private:
    // Both dates are bare ints: the class neither interprets them nor checks that the start comes
    // before the end.
    int startDate = 0;
    int endDate = 0;
    std::string eventTitle;
    int initializeTermDay = 0;
    int eventType = 0;
    // The table description names this index as the record's key, read back through getEventIdx.
    int eventIdx = 0;
    int eventCount = 0;
    int rewardType = 0;
    int rewardIdx = 0;
    int rewardCount = 0;
};
