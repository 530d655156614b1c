#pragma once
#include <cstdint>
#include <string>
#include <utility>

#include "platform/core/ref.h"

// A timed offer ("new_timing_package") that opens when the player meets its condition. `timer` is
// written by the timing-offer code and survives a refresh; `alreadyBt` is cleared by every load.
class InfoNewTimingPackage : public platform::Ref {
public:
    // The condition type of reaching a main quest, given in `value1`.
    static constexpr int kMainQuestReached = 5;

    InfoNewTimingPackage() = default;

    int getIdx() const { return idx; }
    int getGroup() const { return group; }
    int getType() const { return type; }
    int getMinLevel() const { return minLevel; }
    int getValue1() const { return value1; }
    int getValue2() const { return value2; }
    int getMinute() const { return minute; }
    const std::string& getImgCDN() const { return imgCDN; }
    const std::string& getName() const { return name; }
    const std::string& getIconName() const { return iconName; }
    int getPackageID() const { return packageID; }
    int getRate() const { return rate; }
    std::uint32_t getTimer() const { return timer; }
    bool getAlreadyBt() const { return alreadyBt; }

    void setIdx(int value) { idx = value; }
    void setGroup(int value) { group = value; }
    void setType(int value) { type = value; }
    void setMinLevel(int value) { minLevel = value; }
    void setValue1(int value) { value1 = value; }
    void setValue2(int value) { value2 = value; }
    void setMinute(int value) { minute = value; }
    void setImgCDN(std::string value) { imgCDN = std::move(value); }
    // The texts of the offer's language keys, as they stood at load.
    void setName(std::string value) { name = std::move(value); }
    void setIconName(std::string value) { iconName = std::move(value); }
    void setPackageID(int value) { packageID = value; }
    void setRate(int value) { rate = value; }
    void setTimer(std::uint32_t value) { timer = value; }
    void setAlreadyBt(bool value) { alreadyBt = value; }

private:
    int idx = 0;
    int group = 0;
    int type = 0;
    int minLevel = 0;
    int value1 = 0;
    int value2 = 0;
    int minute = 0;
    std::string imgCDN;
    std::string name;
    std::string iconName;
    int packageID = 0;
    int rate = 0;
    std::uint32_t timer = 0;
    bool alreadyBt = false;
};
