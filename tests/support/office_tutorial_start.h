#pragma once
#include <vector>

#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_tutorial.h"

namespace support {

// The office tutorial's start row, as the game's full table has it. With it, a main scene built
// for a player who has not finished the office waits with its first reads for the office's end,
// as a new account's does; without it the office plays nothing and the first reads go at once.
// Added only to a table without one; `removeOfficeTutorialStart` takes the added row out again.
inline InfoTutorial*& addedOfficeTutorialStart() {
    static InfoTutorial* added = nullptr;
    return added;
}

inline void addOfficeTutorialStart() {
    GuideTables& guide = GameManager::getInstance().guide();
    if (guide.tutorialList.find([](const InfoTutorial& row) { return row.getRestartKey() == "key_1"; }) != nullptr)
        return;
    auto* row = new InfoTutorial();
    row->setIdx(1);
    row->setStep(1);
    row->setType(2);
    row->setRestartKey("key_1");
    guide.tutorialList.adopt(row);
    addedOfficeTutorialStart() = row;
}

inline void removeOfficeTutorialStart() {
    InfoTutorial*& added = addedOfficeTutorialStart();
    if (added == nullptr) return;
    GuideTables& guide = GameManager::getInstance().guide();
    std::vector<InfoTutorial*> kept;
    bool found = false;
    for (InfoTutorial* row : guide.tutorialList.records()) {
        if (row == added) {
            found = true;
            continue;
        }
        row->retain();
        kept.push_back(row);
    }
    if (found) {
        guide.tutorialList.clear();
        for (InfoTutorial* row : kept) guide.tutorialList.adopt(row);
    } else {
        for (InfoTutorial* row : kept) row->release();
    }
    added = nullptr;
}

}  // namespace support
