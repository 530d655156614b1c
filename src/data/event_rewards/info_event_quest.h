/*
 * Keeps two kinds of state in one record: the quest's definition, which the event_quest columns
 * write, and the player's progress, which no column touches. That split is what lets a refresh
 * rewrite a record in place without losing progress. The same type also serves the newcomer quest
 * list, where EventRewardTables reads the reward flag to work out the open day.
 */
#pragma once
#include <string>
#include <utility>

#include "platform/core/ref.h"

// One quest of an event ("event_quest"). The progress and the reward flag are the player's, set
// from the server's quest state; a refresh of the table keeps them.
class InfoEventQuest : public platform::Ref {
public:
    InfoEventQuest() = default;

    int getIdx() const { return idx; }
    int getEventIdx() const { return eventIdx; }
    int getCategory() const { return category; }
    const std::string& getTitle() const { return title; }
    const std::string& getDesc() const { return desc; }
    int getQuestType() const { return questType; }
    // What this number refers to depends on the quest type: for type 6, GetInternOpenDay reads it
    // as a day number.
    int getQuestIdx1() const { return questIdx1; }
    int getQuestIdx2() const { return questIdx2; }
    int getQuestCount() const { return questCount; }
    int getRewardType() const { return rewardType; }
    int getRewardIdx() const { return rewardIdx; }
    int getRewardCount() const { return rewardCount; }
    int getCurrentCount() const { return currentCount; }
    bool getIsReward() const { return isReward; }

    void setIdx(int value) { idx = value; }
    void setEventIdx(int value) { eventIdx = value; }
    void setCategory(int value) { category = value; }
    // Title and description are stored as keys, not as finished text.
    void setTitle(std::string key) { title = std::move(key); }
    void setDesc(std::string key) { desc = std::move(key); }
    void setQuestType(int value) { questType = value; }
    void setQuestIdx1(int value) { questIdx1 = value; }
    void setQuestIdx2(int value) { questIdx2 = value; }
    void setQuestCount(int value) { questCount = value; }
    void setRewardType(int value) { rewardType = value; }
    void setRewardIdx(int value) { rewardIdx = value; }
    void setRewardCount(int value) { rewardCount = value; }
    // Stored as given: it is not capped at questCount, and reaching that count does not set
    // isReward.
    void setCurrentCount(int value) { currentCount = value; }
    void setIsReward(bool value) { isReward = value; }

private:
    int idx = 0;
    int eventIdx = 0;
    int category = 0;
    std::string title;
    std::string desc;
    int questType = 0;
    int questIdx1 = 0;
    int questIdx2 = 0;
    int questCount = 0;
    int rewardType = 0;
    int rewardIdx = 0;
    int rewardCount = 0;
    int currentCount = 0;
    bool isReward = false;
};
