#pragma once
#include <vector>

#include "platform/core/geometry.h"

// The player's state on the client. Main thread only.
class UserInfo {
public:
    static UserInfo& getInstance();

    UserInfo(const UserInfo&) = delete;
    UserInfo& operator=(const UserInfo&) = delete;

    // True while an event of that kind runs.
    bool isEvent(int type) const;

    // The event list reply replaces the running kinds whole.
    void setRunningEventTypes(std::vector<int> types);

    int getUserIdx() const { return userIdx; }
    void setUserIdx(int idx) { userIdx = idx; }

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

    // Writes the device-kept values to the key-value store. Nothing is written before they were
    // loaded once, so a save at start-up cannot overwrite the stored choices with blanks.
    void saveLocalData();

private:
    UserInfo() = default;

    std::vector<int> runningEventTypes;
    int userIdx = 0;
    bool localAutoBattle = false;
    int localLeaderEquip = 0;
    int localMoveDirection = 0;
    platform::Vec2 localFieldPosition;
};
