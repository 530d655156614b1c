/*
 * Judges a lock row against the current player state: the row's unlock type picks the value to
 * read, and its unlock index is the threshold for that value.
 */
#include "state/presentation/content_locks.h"

#include <algorithm>

#include "data/characters/info_unit.h"
#include "data/game_manager.h"
#include "data/guide/info_content_lock.h"
#include "data/guild/info_guild.h"
#include "state/user_info.h"

bool ContentLocks::CheckContentLock(const InfoContentLock* lock) {
    if (lock == nullptr) return false;
    UserInfo& info = UserInfo::getInstance();
    const int threshold = lock->getUnlock_idx();
    switch (lock->getUnlock_type()) {
        // Strictly above: with threshold 50, main quest 50 is still closed here but already open
        // under kQuestReached.
        case InfoContentLock::kQuestPassed:
            return info.mainQuestIdx > threshold;
        case InfoContentLock::kQuestReached:
            return info.mainQuestIdx >= threshold;
        case InfoContentLock::kAccountLevel:
            return info.getAccountLevel() >= threshold;
        // Either sign of membership is enough, and the threshold plays no part.
        case InfoContentLock::kInGuild:
            return info.getIsJoinGuild() || info.getGuildInfo()->getIdx() != 0;
        // One hero at the threshold opens the content; an empty hero list keeps it closed.
        case InfoContentLock::kHeroLevel: {
            const std::vector<InfoUnit*>& heroes = info.getCharacter();
            return std::any_of(heroes.begin(), heroes.end(), [threshold](const InfoUnit* hero) {
                return hero->getEvolution() >= threshold;
            });
        }
        case InfoContentLock::kPubLevel:
            return info.getPubLV() >= threshold;
        // An unlock type not handled above stays closed.
        default:
            return false;
    }
}
