/*
 * Holds one day's reward of an attendance event as plain values. EventTables finds it by its own
 * idx or gathers records by event and week.
 */
#pragma once

#include "platform/core/ref.h"

// One day of an attendance event ("event_attendance_check"), placed by week and order.
class InfoEventAttend : public platform::Ref {
public:
    InfoEventAttend() = default;

    int getIdx() const { return idx; }
    int getEventIdx() const { return eventIdx; }
    int getWeek() const { return week; }
    int getOrder() const { return order; }
    int getRewardType() const { return rewardType; }
    int getRewardIdx() const { return rewardIdx; }
    int getRewardCount() const { return rewardCount; }

    void setIdx(int value) { idx = value; }
    void setEventIdx(int value) { eventIdx = value; }
    void setWeek(int value) { week = value; }
    void setOrder(int value) { order = value; }
    void setRewardType(int value) { rewardType = value; }
    void setRewardIdx(int value) { rewardIdx = value; }
    void setRewardCount(int value) { rewardCount = value; }

private:
    int idx = 0;
    // Several records can share this value: EventTables::GetInfoEventAttend returns a collection
    // for an event, and its second overload narrows that to one week.
    int eventIdx = 0;
    int week = 0;
    int order = 0;
    int rewardType = 0;
    int rewardIdx = 0;
    int rewardCount = 0;
};
