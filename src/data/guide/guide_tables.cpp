/*
 * Searches the guide lists in place with a predicate, so each lookup costs a scan of its list.
 */
#include "data/guide/guide_tables.h"

#include "data/guide/info_content_lock.h"
#include "data/guide/info_tutorial.h"

InfoContentLock* GuideTables::GetInfoContentLock(int idx) const {
    return contentLockList.find([idx](const InfoContentLock& lock) { return lock.getIdx() == idx; });
}

InfoTutorial* GuideTables::GetTutorial(int idx, int step) const {
    return tutorialList.find(
        [idx, step](const InfoTutorial& row) { return row.getIdx() == idx && row.getStep() == step; });
}

// Matches parts of words too and respects case: the listed word "cat" is found in "concatenate"
// but not in "CAT".
std::string GuideTables::GetCheckString(std::string_view text) const {
    return checkStringList.find(
        [text](std::string_view word) { return text.find(word) != std::string_view::npos; });
}
