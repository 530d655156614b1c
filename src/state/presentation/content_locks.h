#pragma once
#include <string>

class InfoContentLock;

// Whether the player has opened a content of the "content_lock" table; the texts shown while it
// is closed are the data manager's (GameManager::GetContentLockMsg), as they need no player state.
// The rows themselves are found through the guide tables
// (GameManager::getInstance().guide().GetInfoContentLock). A null row is closed. Main thread.
class ContentLocks {
public:
    ContentLocks() = delete;

    static bool CheckContentLock(const InfoContentLock* lock);
    // For the row of that lock index (content_locks_by_index.cpp); the text is
    // GameManager::GetContentLockMsg's.
    static bool CheckContentLockIdx(int lockIdx);
    static std::string GetContentLockMsgIdx(int lockIdx);
};
