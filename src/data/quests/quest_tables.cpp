/*
 * Implements the lookups over the quest lists, each one a predicate handed to the list's find or
 * findAll. They live here because the header only forward declares the record types, whose getters
 * the predicates call. The weekly mission lookups also depend on the player's mission week, which
 * reads 0 until the player state sets its source.
 */
#include "data/quests/quest_tables.h"

#include "data/game_manager.h"
#include "data/quests/info_achievement.h"
#include "data/quests/info_level_reward.h"
#include "data/quests/info_quest_daily.h"
#include "data/quests/info_quest_normal.h"
#include "data/quests/info_week_mission.h"

InfoQuestNormal* QuestTables::GetQuestNormal(int townIdx, int npcNum, int questNum) const {
    return questNormalList.find([&](const InfoQuestNormal& quest) {
        return quest.getTownIdx() == townIdx && quest.getNpcNum() == npcNum &&
               quest.getQuestNum() == questNum;
    });
}

InfoQuestDaily* QuestTables::GetQuestDaily(int idx, TODO_QUEST_DAILY_TYPE dailyType) const {
    return questDailyList.find([&](const InfoQuestDaily& quest) {
        return quest.getIdx() == idx && quest.getDailyType() == dailyType;
    });
}

std::vector<InfoQuestDaily*> QuestTables::GetQuestDaily(TODO_QUEST_DAILY_TYPE dailyType) const {
    return questDailyList.findAll(
        [&](const InfoQuestDaily& quest) { return quest.getDailyType() == dailyType; });
}

std::vector<InfoQuestDaily*> QuestTables::GetQuestDaily(E_Event_Type eventType,
                                                        TODO_QUEST_DAILY_TYPE dailyType) const {
    return questDailyList.findAll([&](const InfoQuestDaily& quest) {
        // A quest's type is that of the level row added last, so a type found only on an earlier
        // level does not match here.
        return quest.getQuestType() == static_cast<std::uint16_t>(eventType) &&
               quest.getDailyType() == dailyType;
    });
}

std::vector<InfoQuestDaily*> QuestTables::GetQuestDaily(int idx) const {
    // The same idx can occur once per period, hence a list and not a single record.
    return questDailyList.findAll([idx](const InfoQuestDaily& quest) { return quest.getIdx() == idx; });
}

InfoAchievement* QuestTables::GetAchievement(int idx) const {
    return achievementList.find(
        [idx](const InfoAchievement& achievement) { return achievement.getIdx() == idx; });
}

std::vector<InfoWeekMission*> QuestTables::GetWeekMission() const {
    // Read once, so the closing check and the filter work on the same week.
    const int week = GetMissionWeek();
    // The closing week itself is still open: with a setting of 12, week 12 lists its missions and
    // week 13 gives an empty list.
    if (GameManager::GetSettingValue(E_SETTING::WEEKLY_EVENT_CLOSE) < static_cast<float>(week)) return {};
    return weekMissionList.findAll(
        [week](const InfoWeekMission& mission) { return mission.getWeekIdx() == week; });
}

std::vector<InfoWeekMission*> QuestTables::GetWeekMission(std::uint8_t eventType) const {
    std::vector<InfoWeekMission*> missions = GetWeekMission();
    // Starts from the week's list, so the closing check applies here too. Only the local list of
    // pointers shrinks; the records stay in the table.
    std::erase_if(missions, [eventType](const InfoWeekMission* mission) {
        return mission->getEventType() != eventType;
    });
    return missions;
}

InfoWeekMission* QuestTables::GetWeekMission(std::uint8_t eventType, int eventIdx) const {
    // Goes straight to the table instead of through the week's list, so a mission can still be
    // found after the week's list has closed.
    return GetWeekMission(GetMissionWeek(), eventType, eventIdx);
}

InfoWeekMission* QuestTables::GetWeekMission(int weekIdx, std::uint8_t eventType, int eventIdx) const {
    return weekMissionList.find([&](const InfoWeekMission& mission) {
        // eventType is already 8 bits wide, like the stored value, so no cast is needed.
        return mission.getWeekIdx() == weekIdx && mission.getEventType() == eventType &&
               mission.getEventIdx() == eventIdx;
    });
}

InfoLevelReward* QuestTables::GetLevelupRewardInfo(int level) const {
    return levelRewardList.find(
        [level](const InfoLevelReward& reward) { return reward.getLevel() == level; });
}
