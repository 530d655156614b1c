#pragma once
#include <cstdint>
#include <string>

#include "data/quests/quest_reward.h"
#include "platform/core/ref.h"

// A mission of one mission week ("event_mission_new").
class InfoWeekMission : public platform::Ref {
public:
    static constexpr int kRewards = 3;

    InfoWeekMission() = default;

    int getWeekIdx() const { return weekIdx; }
    // weekMissionType, kept in 8 bits.
    std::uint8_t getEventType() const { return eventType; }
    int getEventIdx() const { return eventIdx; }
    const std::string& getTitleKey() const { return titleKey; }
    int getEventCount() const { return eventCount; }
    // Reward i from 0 to 2.
    int getRewardType(int i) const { return rewards.at(i).type; }
    int getRewardIndex(int i) const { return rewards.at(i).idx; }
    int getRewardCount(int i) const { return rewards.at(i).count; }
    const std::string& getUrl1() const { return url1; }
    const std::string& getUrl2() const { return url2; }

    // The player's weekly counter of the mission's kind against its goal, in percent; not capped.
    float getPercent() const;
    // The language text of the title key.
    std::string getName() const;

    // Written by the table's columns.
    void setWeekIdx(int value) { weekIdx = value; }
    void setEventType(int value) { eventType = static_cast<std::uint8_t>(value); }
    void setEventIdx(int value) { eventIdx = value; }
    void setTitleKey(std::string value) { titleKey = std::move(value); }
    void setEventCount(int value) { eventCount = value; }
    // One setter per reward column, as the columns are not numbered alike.
    template <int N>
    void setRewardTypeOf(int value) {
        rewards.setType(N, value);
    }
    template <int N>
    void setRewardIndexOf(int value) {
        rewards.setIdx(N, value);
    }
    template <int N>
    void setRewardCountOf(int value) {
        rewards.setCount(N, value);
    }
    void setUrl1(std::string value) { url1 = std::move(value); }
    void setUrl2(std::string value) { url2 = std::move(value); }

private:
    int weekIdx = 0;
    std::uint8_t eventType = 0;
    int eventIdx = 0;
    std::string titleKey;
    int eventCount = 0;
    QuestRewardSlots<kRewards> rewards;
    std::string url1;
    std::string url2;
};
