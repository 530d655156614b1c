/*
 * Reads a grand arena kind's free count; unknown kinds give 0.
 */
#include "state/user_info.h"

int UserInfo::getGrandArenaFreeCount(int arenaKind) const {
    const auto found = grandArenaFreeCounts.find(arenaKind);
    return found != grandArenaFreeCounts.end() ? found->second : 0;
}
