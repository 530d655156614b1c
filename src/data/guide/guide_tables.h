#pragma once
#include <string>
#include <string_view>

#include "data/tables/record_list.h"
#include "data/tables/table_set.h"
#include "data/tables/text_list.h"

class InfoContentLock;
class InfoTutorial;

// The tables that gate and guide play: the content locks, the tutorial steps and the words that
// player-entered texts must not contain. Reached as GameManager::getInstance().guide().
class GuideTables {
public:
    explicit GuideTables(TableSet& set) : contentLockList(set), tutorialList(set), checkStringList(set) {}

    // Lookups hand out borrowed records, valid until their table is emptied; null when none.
    const RecordList<InfoContentLock>& GetInfoContentLock() const { return contentLockList; }
    InfoContentLock* GetInfoContentLock(int idx) const;
    const RecordList<InfoTutorial>& GetTutorial() const { return tutorialList; }
    InfoTutorial* GetTutorial(int idx, int step) const;
    // The first listed word, in list order, that occurs anywhere in the text; empty when none.
    std::string GetCheckString(std::string_view text) const;

    // The containers, for the table descriptors.
    RecordList<InfoContentLock> contentLockList;
    RecordList<InfoTutorial> tutorialList;
    TextList checkStringList;
};
