#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/quests/quest_daily_type.h"
#include "data/quests/quest_reward.h"
#include "platform/core/ref.h"

// One level of a daily quest: one row of "quest_daily".
struct QuestDailyLevel {
    static constexpr int kRewards = 6;

    // Translated when the row was loaded.
    std::string title;
    std::string desc;
    std::int64_t questCount = 0;
    QuestRewardSlots<kRewards> rewards;
    // The row's event kind; the last row of a quest decides the quest's.
    std::uint16_t questType = 0;

    void setTitle(std::string value) { title = std::move(value); }
    void setDesc(std::string value) { desc = std::move(value); }
    void setQuestCount(long long value) { questCount = value; }
    void setRewardType(int number, int value) { rewards.setType(number, value); }
    void setRewardIdx(int number, int value) { rewards.setIdx(number, value); }
    void setRewardCount(int number, int value) { rewards.setCount(number, value); }
    void setQuestType(int value) { questType = static_cast<std::uint16_t>(value); }
};

// A daily quest of one period ("quest_daily"): its levels in file order and the player's level and
// count on it.
class InfoQuestDaily : public platform::Ref {
public:
    InfoQuestDaily() = default;

    int getIdx() const { return idx; }
    TODO_QUEST_DAILY_TYPE getDailyType() const { return static_cast<TODO_QUEST_DAILY_TYPE>(dailyType); }
    std::uint16_t getQuestType() const { return questType; }
    const std::vector<QuestDailyLevel>& getLevels() const { return levels; }
    // 1-based.
    int getLevel() const { return level; }
    std::int64_t getCount() const { return count; }

    // Reward i (0 to 5) of the current level; a level below 1 becomes 1 first, one past the last
    // level reads the last.
    int getRewardType(int i) { return currentLevel().rewards.at(i).type; }
    int getRewardIdx(int i) { return currentLevel().rewards.at(i).idx; }
    int getRewardCount(int i) { return currentLevel().rewards.at(i).count; }
    // The current level's row: a level below 1 becomes 1 first, one past the last reads the last.
    const QuestDailyLevel& currentLevel();

    // Written by the server replies.
    void setLevel(int value) { level = value; }
    void setCount(std::int64_t value) { count = value; }

    // Written by the table.
    void setIdx(int value) { idx = value; }
    void setDailyType(int value) { dailyType = value; }
    void addLevel(QuestDailyLevel entry);
    void clearLevels() { levels.clear(); }

private:
    int idx = 0;
    int dailyType = 0;
    std::uint16_t questType = 0;
    std::vector<QuestDailyLevel> levels;
    int level = 0;
    std::int64_t count = 0;
};
