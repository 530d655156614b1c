#pragma once
#include <string>

class InfoContentLock;

// Whether the player has opened a content of the "content_lock" table, and the texts shown while
// it is closed. The rows themselves are found through the guide tables
// (GameManager::getInstance().guide().GetInfoContentLock). A null row is closed and has empty
// texts. Main thread.
class ContentLocks {
public:
    ContentLocks() = delete;

    static bool CheckContentLock(const InfoContentLock* lock);
    // The toast shown when a closed content is touched.
    static std::string GetContentLockMsg(const InfoContentLock* lock);
    // The short form on locked buttons and list rows.
    static std::string GetContentLockMsgShort(const InfoContentLock* lock);
    // The threshold alone, without words.
    static std::string GetContentLockMsgCore(const InfoContentLock* lock);
    // The same, for the row of that lock index (content_locks_by_index.cpp).
    static bool CheckContentLockIdx(int lockIdx);
    static std::string GetContentLockMsgIdx(int lockIdx);
    // The lock of a to-do entry type 0..34; 0 for any other type.
    static int getTodoTypeToLockType(int todoType);
};
