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
        return static_cast<std::uint16_t>(banner.getEventIdx()) == wanted;
    });
}

std::vector<InfoEventVote*> EventTables::GetEventVote(int day) const {
    return voteList.findAll([day](const InfoEventVote& vote) { return vote.getDay() == day; });
}

std::vector<InfoEventMarble*> EventTables::GetEventMarble(int group) const {
    return marbleList.findAll([group](const InfoEventMarble& slot) { return slot.getGroupIdx() == group; });
}

std::vector<InfoEventHand*> EventTables::GetEventHandByMission(int missionType) const {
    return handList.findAll(
        [missionType](const InfoEventHand& reward) { return reward.getMissionType() == missionType; });
}

std::vector<InfoEventAttend*> EventTables::GetInfoEventAttend(int eventIdx) const {
    return eventAttendList.findAll(
        [eventIdx](const InfoEventAttend& day) { return day.getEventIdx() == eventIdx; });
}

std::vector<InfoEventAttend*> EventTables::GetInfoEventAttend(int eventIdx, int week) const {
    return eventAttendList.findAll([eventIdx, week](const InfoEventAttend& day) {
        return day.getEventIdx() == eventIdx && day.getWeek() == week;
    });
}

std::vector<InfoEventPullItem*> EventTables::GetInfoEventPullItem(int day) const {
    return pullItemList.findAll([day](const InfoEventPullItem& pick) { return pick.getDay() == day; });
}
