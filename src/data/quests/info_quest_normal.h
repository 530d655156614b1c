#pragma once
#include <string>

#include "data/quests/quest_reward.h"
#include "platform/core/ref.h"

// A town quest of a quest-giver NPC ("quest_normal"), with the player's progress on it.
class InfoQuestNormal : public platform::Ref {
public:
    static constexpr int kRewards = 3;
    // The goal kind whose goal is the gold the player holds.
    static constexpr int kGoldGoal = 6;

    InfoQuestNormal() = default;

    int getProgress() const { return progress; }
    int getTownIdx() const { return townIdx; }
    int getNpcNum() const { return npcNum; }
    int getQuestNum() const { return questNum; }
    int getQuestType() const { return questType; }
    int getQuestIdx() const { return questIdx; }
    int getQuestCount() const { return questCount; }
    // Translated when the row was loaded.
    const std::string& getTitle() const { return title; }
    const std::string& getDesc() const { return desc; }
    // The display name of the quest's town; empty when the town table has no such town.
    std::string getTownName() const;
    // The name of what the quest asks for: a monster, a boss, a hero or an item; empty for the
    // other types and for a target the tables lack.
    std::string getTargetName() const;
    int getRare() const { return rare; }
    // Reward i from 0.
    int getRewardType(int i) const { return rewards.at(i).type; }
    int getRewardIdx(int i) const { return rewards.at(i).idx; }
    int getRewardCount(int i) const { return rewards.at(i).count; }

    // The goal is reached: the player's gold for gold goals, the progress otherwise.
    bool isMaxQuestCount() const;

    // Written by the server replies.
    void setProgress(int value) { progress = value; }
    // Written by the table's columns.
    void setTownIdx(int value) { townIdx = value; }
    void setNpcNum(int value) { npcNum = value; }
    void setQuestNum(int value) { questNum = value; }
    void setQuestType(int value) { questType = value; }
    void setQuestIdx(int value) { questIdx = value; }
    void setQuestCount(int value) { questCount = value; }
    void setTitle(std::string value) { title = std::move(value); }
    void setDesc(std::string value) { desc = std::move(value); }
    void setRare(int value) { rare = value; }
    void setRewardType(int number, int value) { rewards.setType(number, value); }
    void setRewardIdx(int number, int value) { rewards.setIdx(number, value); }
    void setRewardCount(int number, int value) { rewards.setCount(number, value); }

private:
    int progress = 0;
    int townIdx = 0;
    int npcNum = 0;
    int questNum = 0;
    int questType = 0;
    int questIdx = 0;
    int questCount = 0;
    std::string title;
    std::string desc;
    int rare = 0;
    QuestRewardSlots<kRewards> rewards;
};
