#pragma once
#include <array>
#include <atomic>
#include <cstddef>
#include <vector>

// The player's state on the client. Main thread only, except the ads-draw reward flags, which the
// table loading thread writes.
class UserInfo {
public:
    // Reward slots of the ads-draw event.
    static constexpr std::size_t kAdsDrawRewardSlots = 3;

    static UserInfo& getInstance();

    UserInfo(const UserInfo&) = delete;
    UserInfo& operator=(const UserInfo&) = delete;

    // True while an event of that kind runs.
    bool isEvent(int type) const;

    // The event list reply replaces the running kinds whole.
    void setRunningEventTypes(std::vector<int> types);

    // Set by the options' data reload; the next table-version query asks for every table and
    // clears it.
    bool getIsReLoadData() const { return isReLoadData; }
    void setIsReLoadData(bool reload) { isReLoadData = reload; }

    // Slots 0 to 2; any other slot reads false and is not written.
    bool getAdsDrawRewardTaken(std::size_t slot) const;
    void setAdsDrawRewardTaken(std::size_t slot, bool taken);
    void clearAdsDrawRewardTaken();

private:
    UserInfo() = default;

    std::vector<int> runningEventTypes;
    bool isReLoadData = false;
    std::array<std::atomic<bool>, kAdsDrawRewardSlots> adsDrawRewardTaken{};
};
