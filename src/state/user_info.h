#pragma once
#include <vector>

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

private:
    UserInfo() = default;

    std::vector<int> runningEventTypes;
};
