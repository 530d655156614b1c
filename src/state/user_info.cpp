#include "state/user_info.h"

#include <algorithm>
#include <utility>

UserInfo& UserInfo::getInstance() {
    static UserInfo* const instance = new UserInfo();
    return *instance;
}

bool UserInfo::isEvent(int type) const {
    return std::find(runningEventTypes.begin(), runningEventTypes.end(), type) != runningEventTypes.end();
}

void UserInfo::setRunningEventTypes(std::vector<int> types) { runningEventTypes = std::move(types); }
