#include "platform/io/user_default.h"
#include "state/user_info.h"
#include "toolkit/zub_utils.h"

namespace {

// The contaminated-lab bosses whose last run times a save resets.
constexpr int kFirstLabBoss = 30001;
constexpr int kLastLabBoss = 30005;

constexpr const char* kSelectedServerKey = "selecting_server";

}  // namespace

bool UserInfo::isSelectedServer() {
    return platform::UserDefault::getInstance().getBoolForKey(kSelectedServerKey, false);
}

void UserInfo::setSelectedServer(bool selected) {
    auto& store = platform::UserDefault::getInstance();
    store.setBoolForKey(kSelectedServerKey, selected);
    store.flush();
}

void UserInfo::saveLocalData() {
    if (localLeaderEquip == 0) return;
    auto& store = platform::UserDefault::getInstance();
    store.setBoolForKey("localAutoBattle", localAutoBattle);
    store.setIntegerForKey("localMoveDirection", localMoveDirection);
    store.setIntegerForKey("localLeaderEquipSlotIdx", localLeaderEquip);
    store.setFloatForKey("localFieldPositionX", localFieldPosition.x);
    store.setFloatForKey("localFieldPositionY", localFieldPosition.y);
    for (int boss = kFirstLabBoss; boss <= kLastLabBoss; ++boss)
        store.setDoubleForKey(ZubUtils::format("lab_boss_%d_time", boss), 0.0);
    store.setStringForKey(ZubUtils::format("%d_attend_event_no_show", userIdx), "");
    store.flush();
}
