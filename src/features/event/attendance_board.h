#pragma once
#include <functional>

#include "features/event/event_newbee_attend_list.h"
#include "platform/core/ref_vector.h"

class InfoNewbeeAttend;
class TextButton;

// The seven-day board the newcomer and the returning-player attendance share: days 1 to 6 in two
// rows of three with their connectors, the large day 7 at the bottom over the confirm bar.
namespace attendance_board {

struct Tiles {
    // Days 1 to 6, retained.
    platform::RefVector<EventNewbeeAttendList> days;
    EventNewbeeAttendList* seventh = nullptr;
    TextButton* confirm = nullptr;
};

// The tiles of the records `dayRecord(1..7)` gives, laid on `panel`; the confirm button runs
// `onConfirm`.
void build(platform::Node* panel, Tiles& tiles, const std::function<InfoNewbeeAttend*(int day)>& dayRecord,
           std::function<void()> onConfirm);
// Days before `attended` stamped; the day attended stamped with animation and tagged today when it
// was counted just now, else stamped and the following day tagged next.
void mark(const Tiles& tiles, int attended, bool countedNow);

}  // namespace attendance_board
