#pragma once
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/ref.h"

enum class E_Timing_Package : std::uint8_t {};

// A ruby pay-back offer ("timing_package_payback"): a package that pays a reward on each of
// several days after purchase. The runtime fields are written by the pay-back messages and
// screens, and survive a refresh.
class InfoRubyPayBack : public platform::Ref {
public:
    InfoRubyPayBack() = default;

    virtual int getIdx() const { return idx; }
    virtual void setIdx(int value) { idx = value; }
    virtual E_Timing_Package getType() const { return type; }
    virtual void setType(E_Timing_Package value) { type = value; }
    virtual int getValue1() const { return value1; }
    virtual void setValue1(int value) { value1 = value; }
    virtual int getPackageId() const { return packageId; }
    virtual void setPackageId(int value) { packageId = value; }
    virtual int getPayIdx() const { return payIdx; }
    virtual void setPayIdx(int value) { payIdx = value; }
    virtual int getTimer() const { return timer; }
    virtual void setTimer(int value) { timer = value; }
    virtual bool getIsBuying() const { return isBuying; }
    virtual void setIsBuying(bool value) { isBuying = value; }
    virtual std::uint32_t getDays() const { return days; }
    virtual void setDays(std::uint32_t value) { days = value; }
    virtual bool getAlreadyBt() const { return alreadyBt; }
    virtual void setAlreadyBt(bool value) { alreadyBt = value; }

    // The table's number, kept in its low 8 bits.
    void setTypeNumber(int value) { type = static_cast<E_Timing_Package>(static_cast<std::uint8_t>(value)); }
    const std::vector<int>& getReceivedDays() const { return receivedDays; }
    void addReceivedDay(int day) { receivedDays.push_back(day); }
    void clearReceivedDays() { receivedDays.clear(); }

    // Bought, and today's reward not yet received.
    bool isGetable() const {
        return isBuying && std::find(receivedDays.begin(), receivedDays.end(), static_cast<int>(days)) ==
                               receivedDays.end();
    }
    int getReceivedDay() const { return static_cast<int>(receivedDays.size()); }

private:
    int idx = 0;
    E_Timing_Package type{};
    int value1 = 0;
    int packageId = 0;
    int payIdx = 0;
    int timer = 0;
    bool isBuying = false;
    std::uint32_t days = 0;
    std::vector<int> receivedDays;
    bool alreadyBt = false;
};
