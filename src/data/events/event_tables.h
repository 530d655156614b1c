#pragma once
#include <vector>

#include "data/quests/quest_daily_type.h"
#include "data/tables/record_list.h"
#include "platform/core/ref_vector.h"
#include "data/tables/table_set.h"

class DailyPickReward;
class DayOfWeekLocalPush;
class InfoAttend;
class InfoDailyEvent;
class InfoDungeonEvent;
class InfoEventAttend;
class InfoEventData;
class InfoEventHand;
class InfoEventMarble;
class InfoEventPullItem;
class InfoEventTileMap;
class InfoEventTileMapData;
class InfoEventTileMapReward;
class InfoEventVote;
class InfoNewbeeAttend;
class InfoRoulette;
class InfoSpecialEvent;
class InfoTreeDecoration;

// The event list and schedules, the attendance and daily pick tables and the tables of the event
// mini-games, reached as GameManager::getInstance().events().
class EventTables {
public:
    explicit EventTables(TableSet& set)
        : eventList(set),
          dailyEventList(set),
          specialEventList(set),
          localPushList(set),
          dungeonEventList(set),
          attendList(set),
          newbeeAttendList(set),
          eventAttendList(set),
          pullItemList(set),
          dailyPickRewardList(set),
          voteList(set),
          marbleList(set),
          handList(set),
          tileMapList(set),
          tileMapRewardList(set),
          tileMapDataList(set),
          rouletteList(set),
          treeDecorationList(set) {}

    // Lookups hand out borrowed records, valid until their table is emptied; the first match in
    // row order wins, and null means none. Lists hold no references.
    InfoEventData* GetEventData(int idx) const;
    const RecordList<InfoEventData>& GetEventData() const { return eventList; }
    // The first banner of that event type, both compared in 16 bits.
    InfoEventData* GetEventData(E_Event_Type type) const;
    const RecordList<InfoEventVote>& GetEventVote() const { return voteList; }
    platform::RefVector<InfoEventVote> GetEventVote(int day) const;
    const RecordList<InfoEventMarble>& GetEventMarble() const { return marbleList; }
    platform::RefVector<InfoEventMarble> GetEventMarble(int group) const;
    const RecordList<InfoEventHand>& GetEventHand() const { return handList; }
    platform::RefVector<InfoEventHand> GetEventHandByMission(int missionType) const;
    const RecordList<InfoEventAttend>& GetInfoEventAttend() const { return eventAttendList; }
    platform::RefVector<InfoEventAttend> GetInfoEventAttend(int eventIdx) const;
    platform::RefVector<InfoEventAttend> GetInfoEventAttend(int eventIdx, int week) const;
    const RecordList<InfoEventPullItem>& GetInfoEventPullItem() const { return pullItemList; }
    platform::RefVector<InfoEventPullItem> GetInfoEventPullItem(int day) const;
    const RecordList<InfoEventTileMap>& GetInfoEventTileMap() const { return tileMapList; }
    const RecordList<InfoEventTileMapData>& GetInfoEventTileMapData() const { return tileMapDataList; }
    const RecordList<InfoEventTileMapReward>& GetInfoEventTileMapReward() const { return tileMapRewardList; }
    InfoDailyEvent* GetDailyEventInfo(int idx) const;
    const RecordList<InfoDailyEvent>& GetDailyEventInfo() const { return dailyEventList; }
    InfoSpecialEvent* GetSpecialEventInfo(int eventIdx) const;
    const RecordList<InfoSpecialEvent>& GetSpecialEventInfo() const { return specialEventList; }
    std::vector<DayOfWeekLocalPush*> GetDayOfWeekLocalPush() const;
    // Without a record of that level: the last record when `lastIfMissing`, so a player past the
    // table plays its last level; else null.
    InfoDungeonEvent* GetDungeonEventInfo(int level, bool lastIfMissing) const;
    const RecordList<InfoDungeonEvent>& GetDungeonEventInfo() const { return dungeonEventList; }

    InfoAttend* GetAttend(int day) const;
    const RecordList<InfoAttend>& GetAttend() const { return attendList; }
    // Both series share one table: the newcomer days, the returning-player days, and the whole.
    InfoNewbeeAttend* GetNewbeeAttendInfo(int day) const;
    InfoNewbeeAttend* GetReturnsAttendInfo(int day) const;
    const RecordList<InfoNewbeeAttend>& GetNewbeeAttendInfo() const { return newbeeAttendList; }
    InfoEventAttend* GetInfoEventAttendByIdx(int idx) const;
    InfoEventPullItem* GetInfoEventPullItemByIdx(int idx) const;
    std::vector<DailyPickReward*> GetDailyPickReward() const;

    InfoEventVote* GetEventVote(int day, int idx) const;
    InfoEventMarble* GetEventMarble(int group, int slot) const;
    InfoEventHand* GetEventHand(int slot) const;
    InfoEventTileMap* GetInfoEventTileMap(int idx) const;
    InfoEventTileMapReward* GetInfoEventTileMapReward(int idx) const;
    InfoEventTileMapData* GetInfoEventTileMapData(int idx) const;
    InfoRoulette* GetInfoRoulette(int type, int idx) const;
    // The first slot of the roulette type.
    InfoRoulette* GetInfoRoulette(int type) const;
    const RecordList<InfoRoulette>& GetInfoRoulette() const { return rouletteList; }
    std::vector<InfoRoulette*> GetInfoRouletteType(int type) const;
    InfoTreeDecoration* GetInfoTreeDecoration(int idx) const;
    const RecordList<InfoTreeDecoration>& GetInfoTreeDecoration() const { return treeDecorationList; }

    // The containers, for the table descriptors.
    RecordList<InfoEventData> eventList;
    RecordList<InfoDailyEvent> dailyEventList;
    RecordList<InfoSpecialEvent> specialEventList;
    RecordList<DayOfWeekLocalPush> localPushList;
    RecordList<InfoDungeonEvent> dungeonEventList;
    RecordList<InfoAttend> attendList;
    RecordList<InfoNewbeeAttend> newbeeAttendList;
    RecordList<InfoEventAttend> eventAttendList;
    RecordList<InfoEventPullItem> pullItemList;
    RecordList<DailyPickReward> dailyPickRewardList;
    RecordList<InfoEventVote> voteList;
    RecordList<InfoEventMarble> marbleList;
    RecordList<InfoEventHand> handList;
    RecordList<InfoEventTileMap> tileMapList;
    RecordList<InfoEventTileMapReward> tileMapRewardList;
    RecordList<InfoEventTileMapData> tileMapDataList;
    RecordList<InfoRoulette> rouletteList;
    RecordList<InfoTreeDecoration> treeDecorationList;
};
