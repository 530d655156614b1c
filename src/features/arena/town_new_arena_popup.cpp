#include "features/arena/town_new_arena_popup.h"

#include <algorithm>

#include "state/user_info.h"
#include "ui/hud_shared_popup.h"

TownNewArenaPopup* TownNewArenaPopup::create() { return initSharedPopup(new TownNewArenaPopup); }

TownNewArenaPopup* TownNewArenaPopup::shared() { return hudSharedPopup<TownNewArenaPopup>(); }

void TownNewArenaPopup::setMatchingUserData(bool chosen, const std::string& name, std::uint32_t idx, int userIdx) {
    std::vector<UserInfo::MatchingUser>& list = UserInfo::getInstance().matchingUserList;
    const auto listed = std::find_if(list.begin(), list.end(),
                                     [idx](const UserInfo::MatchingUser& entry) { return entry.idx == idx; });
    if (!chosen) {
        if (listed != list.end()) list.erase(listed);
        return;
    }
    // A second tick of one entry would have it fought twice.
    if (listed != list.end()) return;
    list.push_back({name, idx, userIdx});
}

bool TownNewArenaPopup::canMatch() const { return !UserInfo::getInstance().matchingUserList.empty(); }
