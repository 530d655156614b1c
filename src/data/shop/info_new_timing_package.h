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

    virtual int getIdx() const { return idx; }
    virtual void setIdx(int value) { idx = value; }
    virtual int getGroup() const { return group; }
    virtual void setGroup(int value) { group = value; }
    virtual int getType() const { return type; }
    virtual void setType(int value) { type = value; }
    virtual int getMinLevel() const { return minLevel; }
    virtual void setMinLevel(int value) { minLevel = value; }
    virtual int getValue1() const { return value1; }
    virtual void setValue1(int value) { value1 = value; }
    virtual int getValue2() const { return value2; }
    virtual void setValue2(int value) { value2 = value; }
    virtual int getMinute() const { return minute; }
    virtual void setMinute(int value) { minute = value; }
    virtual const std::string& getImgCDN() const { return imgCDN; }
    virtual void setImgCDN(std::string value) { imgCDN = std::move(value); }
    // The texts of the offer's language keys, as they stood at load.
    virtual const std::string& getName() const { return name; }
    virtual void setName(std::string value) { name = std::move(value); }
    virtual const std::string& getIconName() const { return iconName; }
    virtual void setIconName(std::string value) { iconName = std::move(value); }
    virtual int getPackageID() const { return packageID; }
    virtual void setPackageID(int value) { packageID = value; }
    virtual int getRate() const { return rate; }
    virtual void setRate(int value) { rate = value; }
    virtual std::uint32_t getTimer() const { return timer; }
    virtual void setTimer(std::uint32_t value) { timer = value; }
    virtual bool getAlreadyBt() const { return alreadyBt; }
    virtual void setAlreadyBt(bool value) { alreadyBt = value; }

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
