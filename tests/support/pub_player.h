#pragma once
#include "state/pub/info_pub_my_guest.h"
#include "state/pub/info_pub_today_sales.h"
#include "state/user_info.h"

namespace support {

// Puts back what the pub's reads and screens write of the player: no guests met, no sales, the
// pub at level 0 with nothing counted.
inline void forgetPlayersPub() {
    UserInfo& user = UserInfo::getInstance();
    user.getPubGuest().clear();
    user.getPubTodaySales().clear();
    user.setPubLV(0);
    user.setPubEXP(0);
    user.setPubLevelUpItemCount(0);
    user.setPubAdsContributeSeconds(0);
    user.setPubSalesSeconds(0);
    user.setIsPubAdsSales(false);
}

}  // namespace support
