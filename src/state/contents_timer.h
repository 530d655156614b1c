#pragma once
#include <cstdint>

#include "platform/core/ref.h"

// One timed resource of the player (an advert cool-down, a daily reset, a season): its cool and
// total times in seconds and how often it was used. The player state holds one per kind 0..48.
class ContentsTimer : public platform::Ref {
public:
    explicit ContentsTimer(std::uint8_t type) : type(type) {}

    std::uint8_t getType() const { return type; }
    int getUseCount() const { return useCount; }
    void setUseCount(int count) { useCount = count; }
    int getCoolTime() const { return coolTime; }
    void setCoolTime(int seconds) { coolTime = seconds; }
    int getTotalTime() const { return totalTime; }
    void setTotalTime(int seconds) { totalTime = seconds; }

private:
    std::uint8_t type;
    int useCount = 0;
    int coolTime = 0;
    int totalTime = 0;
};
