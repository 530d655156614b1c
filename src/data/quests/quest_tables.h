#pragma once
#include "toolkit/hook_slots.h"
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "data/quests/quest_daily_type.h"
#include "data/tables/record_list.h"
#include "data/tables/table_set.h"

class InfoAchievement;
class InfoLevelReward;
class InfoQuestDaily;
class InfoQuestNormal;
class InfoWeekMission;

// The town quest, daily quest, achievement, weekly mission and level reward tables and their
// lookups, reached as GameManager::getInstance().quests(). Lookups hand out borrowed records, valid
// until their table is emptied; lists are in table order.
class QuestTables {
public:
    // Player values the state layer keeps, which some records read. Main thread.
    struct PlayerValues {
        std::function<std::int64_t()> gold;
        std::function<int(std::uint8_t eventType)> weekMissionCounter;
        std::function<int()> missionWeek;
    };

    explicit QuestTables(TableSet& set)
        : questNormalList(set),
          questDailyList(set),
          achievementList(set),
          weekMissionList(set),
          levelRewardList(set) {}

    const RecordList<InfoQuestNormal>& GetQuestNormal() const { return questNormalList; }
    InfoQuestNormal* GetQuestNormal(int townIdx, int npcNum, int questNum) const;

    const RecordList<InfoQuestDaily>& GetQuestDaily() const { return questDailyList; }
    InfoQuestDaily* GetQuestDaily(int idx, TODO_QUEST_DAILY_TYPE dailyType) const;
    std::vector<InfoQuestDaily*> GetQuestDaily(TODO_QUEST_DAILY_TYPE dailyType) const;
    std::vector<InfoQuestDaily*> GetQuestDaily(E_Event_Type eventType, TODO_QUEST_DAILY_TYPE dailyType) const;
    // Of every period.
    std::vector<InfoQuestDaily*> GetQuestDaily(int idx) const;

    const RecordList<InfoAchievement>& GetAchievement() const { return achievementList; }
    InfoAchievement* GetAchievement(int idx) const;

    // The missions of the player's current mission week; none once "weekly_event_close" is below
    // that week.
    std::vector<InfoWeekMission*> GetWeekMission() const;
    std::vector<InfoWeekMission*> GetWeekMission(std::uint8_t eventType) const;
    // In the current week, whatever "weekly_event_close" says.
    InfoWeekMission* GetWeekMission(std::uint8_t eventType, int eventIdx) const;
    InfoWeekMission* GetWeekMission(int weekIdx, std::uint8_t eventType, int eventIdx) const;

    const RecordList<InfoLevelReward>& GetLevelupRewardInfo() const { return levelRewardList; }
    InfoLevelReward* GetLevelupRewardInfo(int level) const;

    // Set by the player state; unset, each value reads 0.
    void SetPlayerValues(PlayerValues values) { player = std::move(values); }
    std::int64_t GetPlayerGold() const { return player.gold ? player.gold() : 0; }
    int GetWeekMissionCounter(std::uint8_t eventType) const {
        return player.weekMissionCounter ? player.weekMissionCounter(eventType) : 0;
    }
    int GetMissionWeek() const { return player.missionWeek ? player.missionWeek() : 0; }
    void ListHooks(HookSlots& into) {
        addHookSlot(into, "QuestTables", "player.gold", player.gold);
        addHookSlot(into, "QuestTables", "player.weekMissionCounter", player.weekMissionCounter);
        addHookSlot(into, "QuestTables", "player.missionWeek", player.missionWeek);
        static_assert(sizeof(PlayerValues) == 3 * sizeof(std::function<void()>), "a player value is missing above");
    }

    // The containers, for the table descriptors.
    RecordList<InfoQuestNormal> questNormalList;
    RecordList<InfoQuestDaily> questDailyList;
    RecordList<InfoAchievement> achievementList;
    RecordList<InfoWeekMission> weekMissionList;
    RecordList<InfoLevelReward> levelRewardList;

private:
    PlayerValues player;
};
