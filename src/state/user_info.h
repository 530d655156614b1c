#pragma once
#include <array>
#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

#include "data/player_state.h"
#include "platform/core/geometry.h"

// The player's state on the client. Main thread only, except the ads-draw reward flags, which the
// table loading thread writes.
class UserInfo final : public PlayerState {
public:
    // Reward slots of the ads-draw event.
    static constexpr std::size_t kAdsDrawRewardSlots = 3;

    static UserInfo& getInstance();

    UserInfo(const UserInfo&) = delete;
    UserInfo& operator=(const UserInfo&) = delete;

    // True while an event of that kind runs.
    bool isEvent(int type) const override;

    // The event list reply replaces the running kinds whole.
    void setRunningEventTypes(std::vector<int> types);

    // Set by the options' data reload; the next table-version query asks for every table and
    // clears it.
    bool getIsReLoadData() const override { return isReLoadData; }
    void setIsReLoadData(bool reload) override { isReLoadData = reload; }

    // Slots 0 to 2; any other slot reads false and is not written.
    bool getAdsDrawRewardTaken(std::size_t slot) const;
    void setAdsDrawRewardTaken(std::size_t slot, bool taken);
    void clearAdsDrawRewardTaken() override;

    int getUserIdx() const override { return userIdx; }
    void setUserIdx(int idx) { userIdx = idx; }
    const std::string& getNickname() const { return nickname; }
    void setNickname(const std::string& name) { nickname = name; }
    int getAccountLevel() const { return accountLevel; }
    void setAccountLevel(int level) { accountLevel = level; }

    // True when the game came back to the intro to log in again by itself; every deliberate
    // return (sign-out, account deletion) clears it first.
    bool getRestart() const { return restart; }
    void setRestart(bool again) { restart = again; }

    // Whether a server was chosen for this account on this device; kept in the key-value store.
    static bool isSelectedServer();
    static void setSelectedServer(bool selected);

    // Device-kept play choices: changed in memory during play, written by saveLocalData.
    bool getLocalAutoBattle() const { return localAutoBattle; }
    void setLocalAutoBattle(bool on) { localAutoBattle = on; }
    // Team slot 1..5 of the leading hero; 0 until the device values were first loaded.
    int getLocalLeaderEquip() const { return localLeaderEquip; }
    void setLocalLeaderEquip(int slot) { localLeaderEquip = slot; }
    int getLocalMoveDirection() const { return localMoveDirection; }
    void setLocalMoveDirection(int direction) { localMoveDirection = direction; }
    const platform::Vec2& getLocalFieldPosition() const { return localFieldPosition; }
    void setLocalFieldPosition(const platform::Vec2& position) { localFieldPosition = position; }

    // Main-quest auto play; the previous state remembers that it was on when something stopped
    // it for a while, so that it can be started again.
    bool getMainQuestAutoEnabled() const { return mainQuestAutoEnabled; }
    void setMainQuestAutoEnabled(bool on) { mainQuestAutoEnabled = on; }
    bool getPrevMainQuestAutoState() const { return prevMainQuestAutoState; }
    void setPrevMainQuestAutoState(bool on) { prevMainQuestAutoState = on; }

    // Writes the device-kept values to the key-value store. Nothing is written before they were
    // loaded once, so a save at start-up cannot overwrite the stored choices with blanks.
    void saveLocalData();

private:
    UserInfo() = default;

    std::vector<int> runningEventTypes;
    bool isReLoadData = false;
    std::array<std::atomic<bool>, kAdsDrawRewardSlots> adsDrawRewardTaken{};

    int userIdx = 0;
    std::string nickname;
    int accountLevel = 0;
    bool restart = true;
    bool localAutoBattle = false;
    int localLeaderEquip = 0;
    int localMoveDirection = 0;
    platform::Vec2 localFieldPosition;
    bool mainQuestAutoEnabled = false;
    bool prevMainQuestAutoState = false;
};
