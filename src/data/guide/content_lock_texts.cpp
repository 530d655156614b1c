/*
 * Words the condition of a closed lock and maps to-do entry types to locks. The three message
 * methods differ only in the form they hand to lockText, which branches on the unlock type and
 * leaves both quest kinds to questLockText. A null lock gives an empty text, while a lock that has
 * no wording gives kLockError, so the two cases stay distinct for the caller.
 */
#include <array>
#include <cstddef>
#include <string>

#include "data/game_manager.h"
#include "data/guide/info_content_lock.h"
#include "data/story/info_main_quest.h"
#include "data/story/story_tables.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

namespace {

// The lock of each to-do entry type 0..34.
constexpr std::array<int, 35> kTodoLocks = {
    9,  12, 13, 2,  4,  1,  3,  5,  6,  7,  8,  10, 11, 18, 19, 20, 49, 54,
    68, 69, 90, 66, 61, 63, 30, 46, 34, 33, 65, 93, 32, 23, 35, 60, 92,
};

// What a text answers for a lock it cannot word.
constexpr const char* kLockError = "ERROR";

// The three forms of a closed lock's text.
enum class LockText { Toast, Short, Core };

// The chapter of the main quest a quest lock names, worded in one of the forms.
std::string questLockText(const InfoContentLock& lock, const char* toastKey, const char* shortKey,
                          LockText form) {
    // The unlock index is a main quest's index here, so the story tables must hold that quest
    // before a text is asked for.
    const InfoMainQuest* quest = GameManager::getInstance().story().GetMainQuest(lock.getUnlock_idx());
    if (quest == nullptr) return kLockError;
    const int chapter = quest->getChapterIdx();
    const int number = quest->getChapterNum();
    switch (form) {
        case LockText::Toast:
            // The language text serves as the format string, so each translation has to take two
            // integers, the chapter first and then the number.
            return ZubUtils::format(Language::Lang(toastKey).c_str(), chapter, number);
        case LockText::Short:
            return ZubUtils::format(Language::Lang(shortKey).c_str(), chapter, number);
        case LockText::Core:
            // This form needs no language text and leaves the switch for the fixed pattern below:
            // chapter 3, number 5 gives "3-5".
            break;
    }
    return ZubUtils::format("%d-%d", chapter, number);
}

std::string lockText(const InfoContentLock* lock, LockText form) {
    if (lock == nullptr) return {};
    // This is a level for the account and pub kinds; the quest kinds read the same field again as
    // a quest index, and the guild kind does not use it.
    const int threshold = lock->getUnlock_idx();
    switch (lock->getUnlock_type()) {
        case InfoContentLock::kQuestPassed:
            return questLockText(*lock, "common_1990", "common_1995", form);
        case InfoContentLock::kQuestReached:
            return questLockText(*lock, "common_1991", "common_1996", form);
        case InfoContentLock::kAccountLevel:
            // For a threshold of 20 the core form is the bare "20"; the other two put the number
            // into a language text.
            if (form == LockText::Core) return ZubUtils::format("%d", threshold);
            return ZubUtils::format(
                Language::Lang(form == LockText::Toast ? "common_1992" : "common_361").c_str(), threshold);
        case InfoContentLock::kInGuild:
            // Membership has no number to show, so the core form shares the short text.
            return Language::Lang(form == LockText::Toast ? "common_1993" : "common_1994");
        case InfoContentLock::kPubLevel:
            // Only the toast has a wording for a pub level; the short and core forms answer
            // kLockError.
            if (form != LockText::Toast) return kLockError;
            return ZubUtils::format(Language::Lang("str_pirupub_67").c_str(), threshold);
        // kHeroLevel has no case above and ends here, together with unknown types.
        default:
            return kLockError;
    }
}

}  // namespace

std::string GameManager::GetContentLockMsg(const InfoContentLock* lock) {
    return lockText(lock, LockText::Toast);
}

std::string GameManager::GetContentLockMsgShort(const InfoContentLock* lock) {
    return lockText(lock, LockText::Short);
}

std::string GameManager::GetContentLockMsgCore(const InfoContentLock* lock) {
    return lockText(lock, LockText::Core);
}

int GameManager::getTodoTypeToLockType(int todoType) {
    // Checked before the cast, since a negative type would turn into a huge index. Type 0 gives
    // lock 9 and type 34 gives 92; -1 and 35 give 0, which no entry of the table uses.
    if (todoType < 0 || todoType >= static_cast<int>(kTodoLocks.size())) return 0;
    return kTodoLocks[static_cast<std::size_t>(todoType)];
}
