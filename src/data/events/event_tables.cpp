/*
 * Answers lookups over the record lists of EventTables by handing each list a small predicate and
 * returning the list's own record pointers. Searches on one int getter share firstEventRecord,
 * while those needing two fields or a fallback pass their own lambda to find. The methods are
 * const and leave the lists as they are. The record headers are included because event_tables.h
 * only forward-declares the types, and calling their getters needs them complete.
 */
#include "data/events/event_tables.h"

#include "data/events/daily_pick_reward.h"
#include "data/events/day_of_week_local_push.h"
#include "data/events/info_attend.h"
#include "data/events/info_daily_event.h"
#include "data/events/info_dungeon_event.h"
#include "data/events/info_event_attend.h"
#include "data/events/info_event_data.h"
#include "data/events/info_event_hand.h"
#include "data/events/info_event_marble.h"
#include "data/events/info_event_pull_item.h"
#include "data/events/info_event_tile_map.h"
#include "data/events/info_event_tile_map_data.h"
#include "data/events/info_event_tile_map_reward.h"
#include "data/events/info_event_vote.h"
#include "data/events/info_newbee_attend.h"
#include "data/events/info_roulette.h"
#include "data/events/info_special_event.h"
#include "data/events/info_tree_decoration.h"

namespace {

// The first record of `list` whose `key` getter answers `value`.
template <class Record>
Record* firstEventRecord(const RecordList<Record>& list, int (Record::*key)() const, int value) {
    // The parentheses around record.*key are required, since a call binds tighter than the
    // member-pointer operator. Only const getters returning int fit the parameter; a float getter
    // such as InfoEventHand::getRewardProb does not compile here.
    return list.find([key, value](const Record& record) { return (record.*key)() == value; });
}

// Both attendance series lie in one list, so a day alone is ambiguous: day 3 can occur once for
// newcomers and once for returning players. The type must match as well.
InfoNewbeeAttend* attendOfSeries(const RecordList<InfoNewbeeAttend>& list, int day, int series) {
    return list.find([day, series](const InfoNewbeeAttend& record) {
        return record.getDay() == day && record.getType() == series;
    });
}

}  // namespace

InfoEventData* EventTables::GetEventData(int idx) const {
    return firstEventRecord(eventList, &InfoEventData::getIdx, idx);
}

InfoDailyEvent* EventTables::GetDailyEventInfo(int idx) const {
    return firstEventRecord(dailyEventList, &InfoDailyEvent::getIdx, idx);
}

InfoSpecialEvent* EventTables::GetSpecialEventInfo(int eventIdx) const {
    // Searches by event index, unlike GetEventData(int) and GetDailyEventInfo(int), which search
    // by idx.
    return firstEventRecord(specialEventList, &InfoSpecialEvent::getEventIdx, eventIdx);
}

std::vector<DayOfWeekLocalPush*> EventTables::GetDayOfWeekLocalPush() const {
    // The vector belongs to the caller, but the pointers in it are still the table's records.
    return localPushList.records();
}

InfoDungeonEvent* EventTables::GetDungeonEventInfo(int level, bool lastIfMissing) const {
    // The fallback is the last record in the list, not the nearest level. With levels 1 to 10 in
    // order, level 12 gives level 10 when lastIfMissing is set, and so does level 0.
    return dungeonEventList.find(
        [level](const InfoDungeonEvent& record) { return record.getLevel() == level; },
        lastIfMissing ? Fallback::Last : Fallback::None);
}

InfoAttend* EventTables::GetAttend(int day) const {
    return firstEventRecord(attendList, &InfoAttend::getDay, day);
}

InfoNewbeeAttend* EventTables::GetNewbeeAttendInfo(int day) const {
    return attendOfSeries(newbeeAttendList, day, InfoNewbeeAttend::kNewcomer);
}

InfoNewbeeAttend* EventTables::GetReturnsAttendInfo(int day) const {
    return attendOfSeries(newbeeAttendList, day, InfoNewbeeAttend::kReturning);
}

InfoEventAttend* EventTables::GetInfoEventAttendByIdx(int idx) const {
    return firstEventRecord(eventAttendList, &InfoEventAttend::getIdx, idx);
}

InfoEventPullItem* EventTables::GetInfoEventPullItemByIdx(int idx) const {
    return firstEventRecord(pullItemList, &InfoEventPullItem::getIdx, idx);
}

std::vector<DailyPickReward*> EventTables::GetDailyPickReward() const {
    return dailyPickRewardList.records();
}

InfoEventVote* EventTables::GetEventVote(int day, int idx) const {
    // The event_vote table finds a row's existing record through this method, so the pair compared
    // here is also that table's key. Changing it changes how rows are matched on loading.
    return voteList.find(
        [day, idx](const InfoEventVote& record) { return record.getDay() == day && record.getIdx() == idx; });
}

InfoEventMarble* EventTables::GetEventMarble(int group, int slot) const {
    // Serves as the row match of event_zub_board_game too, so group and slot must stay the table's
    // key.
    return marbleList.find([group, slot](const InfoEventMarble& record) {
        return record.getGroupIdx() == group && record.getSlotIdx() == slot;
    });
}

InfoEventHand* EventTables::GetEventHand(int slot) const {
    // The mission type plays no part: if two missions used the same index, the first row would
    // win.
    return firstEventRecord(handList, &InfoEventHand::getIndex, slot);
}

InfoEventTileMap* EventTables::GetInfoEventTileMap(int idx) const {
    return firstEventRecord(tileMapList, &InfoEventTileMap::getIdx, idx);
}

InfoEventTileMapReward* EventTables::GetInfoEventTileMapReward(int idx) const {
    return firstEventRecord(tileMapRewardList, &InfoEventTileMapReward::getIdx, idx);
}

InfoEventTileMapData* EventTables::GetInfoEventTileMapData(int idx) const {
    return firstEventRecord(tileMapDataList, &InfoEventTileMapData::getIdx, idx);
}

InfoRoulette* EventTables::GetInfoRoulette(int type, int idx) const {
    return rouletteList.find([type, idx](const InfoRoulette& record) {
        return record.getType() == type && record.getIdx() == idx;
    });
}

InfoRoulette* EventTables::GetInfoRoulette(int type) const {
    return firstEventRecord(rouletteList, &InfoRoulette::getType, type);
}

std::vector<InfoRoulette*> EventTables::GetInfoRouletteType(int type) const {
    // With slots (1, 1), (1, 2) and (2, 1) as type and idx, type 1 gives two records. A type
    // without slots gives an empty vector, where the single lookups give null.
    return rouletteList.findAll([type](const InfoRoulette& record) { return record.getType() == type; });
}

InfoTreeDecoration* EventTables::GetInfoTreeDecoration(int idx) const {
    return firstEventRecord(treeDecorationList, &InfoTreeDecoration::getIdx, idx);
}
