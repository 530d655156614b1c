/*
 * Finds the row for a lock index and hands it to the row-based check or text, so both answers
 * follow the same row.
 */
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "state/presentation/content_locks.h"

bool ContentLocks::CheckContentLockIdx(int lockIdx) {
    return CheckContentLock(GameManager::getInstance().guide().GetInfoContentLock(lockIdx));
}

std::string ContentLocks::GetContentLockMsgIdx(int lockIdx) {
    return GameManager::GetContentLockMsg(GameManager::getInstance().guide().GetInfoContentLock(lockIdx));
}
