#pragma once
#include "platform/scene/node.h"

namespace platform {
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubLabel;
}  // namespace ZubNode
class InfoNewbeeAttend;

// One day tile of the newcomer and returning-player attendance boards: the day, its reward and
// the marks the board puts on it (attended, today, next). Day 7 is the large tile. A tap shows the
// reward's information.
class EventNewbeeAttendList : public platform::Node {
public:
    // Autoreleased; null when the node cannot be initialised. The record is borrowed.
    static EventNewbeeAttendList* create(InfoNewbeeAttend* record);

    void initUI();
    // The bobbing tag of the next day / of today ("bloon").
    void showNext();
    void showToday();
    // The attended stamp over a darkened tile; animated, it lands after a pause.
    void showCheck(bool animated);

    InfoNewbeeAttend* getAttendInfo() const { return attendInfo; }
    ZubNode::ZubLabel* getDayLabel() const { return dayLabel; }
    ZubNode::ZubLabel* getAmountLabel() const { return amountLabel; }
    // The tag shown, "" for none; "next" or "today".
    const char* getTag() const { return tag; }
    bool hasCheck() const { return checked; }
    bool isCheckAnimated() const { return checkAnimated; }

    const char* getTypeName() const override { return "EventNewbeeAttendList"; }

protected:
    EventNewbeeAttendList() = default;

private:
    void showTag(const char* file, const char* name);

    InfoNewbeeAttend* attendInfo = nullptr;
    platform::Sprite* tileBg = nullptr;
    ZubNode::ZubLabel* dayLabel = nullptr;
    ZubNode::ZubLabel* amountLabel = nullptr;
    platform::Sprite* rewardIcon = nullptr;
    const char* tag = "";
    bool checked = false;
    bool checkAnimated = false;
};
