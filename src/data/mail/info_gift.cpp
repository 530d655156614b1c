/*
 * Fills a mailbox gift and keeps its reward slots in three parallel arrays, where one slot number
 * addresses kind, index and count together. The total of place-taking rewards is counted
 * separately through countReward, so writing a slot does not change it.
 */
#include "data/mail/info_gift.h"

#include <cstdint>
#include <utility>

namespace {

// The reward kinds 5, 11 and 15 as bits of a mask over the kinds 0..15.
constexpr std::uint32_t kPlaceTakingKinds = 0x8820;
// Checked before the shift in countReward, since shifting a 32-bit value by 32 or more is
// undefined.
constexpr std::uint32_t kHighestMaskedKind = 15;

bool validSlot(int slot) { return slot >= 0 && slot < InfoGift::kRewardSlots; }

}  // namespace

void InfoGift::setGiftData(int index, std::string text, std::string arg1, std::string arg2, bool received) {
    giftIdx = index;
    message = std::move(text);
    infoArg1 = std::move(arg1);
    infoArg2 = std::move(arg2);
    isReceived = received;
    rewardTotal = 0;
}

void InfoGift::setReward(int slot, int kind, int index, int count) {
    if (!validSlot(slot)) return;
    rewardType[static_cast<std::size_t>(slot)] = kind;
    rewardIdx[static_cast<std::size_t>(slot)] = index;
    rewardCount[static_cast<std::size_t>(slot)] = count;
}

int InfoGift::getRewardType(int slot) const { return validSlot(slot) ? rewardType[static_cast<std::size_t>(slot)] : 0; }
int InfoGift::getRewardIdx(int slot) const { return validSlot(slot) ? rewardIdx[static_cast<std::size_t>(slot)] : 0; }
int InfoGift::getRewardCount(int slot) const {
    return validSlot(slot) ? rewardCount[static_cast<std::size_t>(slot)] : 0;
}

void InfoGift::countReward(int kind) {
    // A negative kind is a large unsigned number and never counts.
    const auto bit = static_cast<std::uint32_t>(kind);
    // For kind 11 the mask shifted right by 11 is 0x11, whose lowest bit is set, so it counts;
    // kind 12 leaves 0x8, so it does not.
    if (bit <= kHighestMaskedKind && ((kPlaceTakingKinds >> bit) & 1U) != 0) setRewardTotalCnt(getRewardTotalCnt() + 1);
}
