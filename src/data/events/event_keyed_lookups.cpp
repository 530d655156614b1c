/*
 * Answers questions about event records by a number other than their row key, such as a day, a
 * group or a mission type. Apart from the event data lookup, which gives a single record, the
 * methods collect the matching records of one list into a RefVector. They read the lists the table
 * descriptors fill, so their answers reflect what is loaded at the time of the call.
 */
#include <cstdint>

#include "data/events/event_tables.h"
#include "data/events/info_event_attend.h"
#include "data/events/info_event_data.h"
#include "data/events/info_event_hand.h"
#include "data/events/info_event_marble.h"
#include "data/events/info_event_pull_item.h"
#include "data/events/info_event_vote.h"

InfoEventData* EventTables::GetEventData(E_Event_Type type) const {
    // The table's event numbers and the type are both 16-bit values.
    const auto wanted = static_cast<std::uint16_t>(type);
    return eventList.find([wanted](const InfoEventData& banner) {
        // Narrowing both sides compares only the low 16 bits: a stored -1 matches type 65535,
        // which a plain int comparison would miss.
        return static_cast<std::uint16_t>(banner.getEventIdx()) == wanted;
    });
}

platform::RefVector<InfoEventVote> EventTables::GetEventVote(int day) const {
    return voteList.findAllRetained([day](const InfoEventVote& vote) { return vote.getDay() == day; });
}

platform::RefVector<InfoEventMarble> EventTables::GetEventMarble(int group) const {
    return marbleList.findAllRetained([group](const InfoEventMarble& slot) { return slot.getGroupIdx() == group; });
}

platform::RefVector<InfoEventHand> EventTables::GetEventHandByMission(int missionType) const {
    return handList.findAllRetained(
        [missionType](const InfoEventHand& reward) { return reward.getMissionType() == missionType; });
}

platform::RefVector<InfoEventAttend> EventTables::GetInfoEventAttend(int eventIdx) const {
    return eventAttendList.findAllRetained(
        [eventIdx](const InfoEventAttend& day) { return day.getEventIdx() == eventIdx; });
}

platform::RefVector<InfoEventAttend> EventTables::GetInfoEventAttend(int eventIdx, int week) const {
    // Narrows the event-only overload to one week; both conditions must hold, since week numbers
    // can repeat between events.
    return eventAttendList.findAllRetained([eventIdx, week](const InfoEventAttend& day) {
        return day.getEventIdx() == eventIdx && day.getWeek() == week;
    });
}

platform::RefVector<InfoEventPullItem> EventTables::GetInfoEventPullItem(int day) const {
    return pullItemList.findAllRetained([day](const InfoEventPullItem& pick) { return pick.getDay() == day; });
}
