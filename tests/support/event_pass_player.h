#pragma once
#include "state/user_info.h"

namespace support {

// Puts back what the pass reads write of the player's two event passes: none held, none bought,
// no deluxe pass running.
inline void forgetPlayersEventPasses() {
    UserInfo& user = UserInfo::getInstance();
    user.setEventPassIdx(0);
    user.setEventPassSeason(0);
    user.setEventPassLeftTime(0.0);
    user.setIsBuyEventPass(false);
    user.setEventPass2Idx(0);
    user.setEventPass2Season(0);
    user.setEventPass2LeftTime(0.0);
    user.setIsBuyEventPass2(false);
    user.setIsDeluxePassEvent(false);
}

}  // namespace support
