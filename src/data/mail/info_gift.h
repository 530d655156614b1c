#pragma once
#include <array>
#include <string>

#include "platform/core/ref.h"

// One gift or post of the player's mailbox, built by the mail messages. Its gift index identifies
// it in the player state's gift lists.
class InfoGift : public platform::Ref {
public:
    static constexpr int kRewardSlots = 10;

    InfoGift() = default;
    ~InfoGift() override = default;

    // Also starts the reward total again from 0; the reward slots are filled after it.
    void setGiftData(int index, std::string text, std::string arg1, std::string arg2, bool received);
    int getGiftIdx() const { return giftIdx; }
    const std::string& getMessage() const { return message; }
    const std::string& getInfoArg1() const { return infoArg1; }
    const std::string& getInfoArg2() const { return infoArg2; }
    bool getIsReceived() const { return isReceived; }
    void setIsReceived(bool received) { isReceived = received; }

    // Slots 0..9; any other slot reads 0 and is not written. Kind 0 is an empty slot.
    void setReward(int slot, int kind, int index, int count);
    int getRewardType(int slot) const;
    int getRewardIdx(int slot) const;
    int getRewardCount(int slot) const;
    // Counts a reward that takes an inventory place (equipment and the kinds 11 and 15), also one
    // that has no slot of its own.
    void countReward(int kind);

    // How many of the rewards take an inventory place.
    virtual int getRewardTotalCnt() const { return rewardTotal; }
    virtual void setRewardTotalCnt(int total) { rewardTotal = total; }

private:
    int giftIdx = 0;
    std::string message;
    std::string infoArg1;
    std::string infoArg2;
    std::array<int, kRewardSlots> rewardType{};
    std::array<int, kRewardSlots> rewardIdx{};
    std::array<int, kRewardSlots> rewardCount{};
    bool isReceived = false;
    int rewardTotal = 0;
};
