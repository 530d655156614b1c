#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/quests/quest_reward.h"
#include "platform/core/ref.h"

// One level of an achievement: one row of "achievement". The texts stay language keys.
struct AchievementLevel {
    static constexpr int kRewards = 2;

    std::string titleKey;
    std::string descKey;
    std::int64_t questCount = 0;
    QuestRewardSlots<kRewards> rewards;

    void setTitleKey(std::string value) { titleKey = std::move(value); }
    void setDescKey(std::string value) { descKey = std::move(value); }
    void setQuestCount(long long value) { questCount = value; }
    void setRewardType(int number, int value) { rewards.setType(number, value); }
    void setRewardIdx(int number, int value) { rewards.setIdx(number, value); }
    void setRewardCount(int number, int value) { rewards.setCount(number, value); }
};

// An achievement (its idx is the E_AchievementType it counts): its levels in file order and the
// player's level and count on it.
class InfoAchievement : public platform::Ref {
public:
    InfoAchievement() = default;

    int getIdx() const { return idx; }
    const std::vector<AchievementLevel>& getLevels() const { return levels; }
    // 1-based.
    int getLevel() const { return level; }
    std::int64_t getCount() const { return count; }
    // The level in force: the current level, stored as 1 when below 1, capped at the last level;
    // 0 only for a record without levels.
    int levelInForce();
    // The target count of the level in force; 0 without levels.
    std::int64_t getTarget();
    // The player's language text of the title of the level in force.
    std::string getQuestName();
    // The same for the description.
    std::string getQuestDesc();
    // The level in force's rewards: two slots, empty for a record without levels.
    QuestReward getReward(int i);

    // Written by the server replies and the main scene's counting.
    void setLevel(int value) { level = value; }
    void setCount(std::int64_t value) { count = value; }

    // Written by the table.
    void setIdx(int value) { idx = value; }
    void addLevel(AchievementLevel entry) { levels.push_back(std::move(entry)); }
    void clearLevels() { levels.clear(); }

private:
    int idx = 0;
    std::vector<AchievementLevel> levels;
    int level = 0;
    std::int64_t count = 0;
};
