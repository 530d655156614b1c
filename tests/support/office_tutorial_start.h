#pragma once
#include <algorithm>
#include <vector>

#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_tutorial.h"
#include "battle/field_noti.h"
#include "platform/kits/attribution_kit.h"
#include "scene/game_scene_ui.h"
#include "scene/tutorial/tutorial_layer.h"
#include "state/user_info.h"

namespace support {

// A step row of the tutorial, numbered after the tutorial's rows already in the table.
inline void addTutorialStep(int tutorial, int type, const char* text, const char* key = "") {
    int step = 1;
    for (const InfoTutorial* row : GameManager::getInstance().guide().GetTutorial().records())
        if (row->getIdx() == tutorial) ++step;
    auto* row = new InfoTutorial();
    row->setIdx(tutorial);
    row->setType(type);
    row->setStep(step);
    row->setText(text);
    row->setRestartKey(key);
    GameManager::getInstance().guide().tutorialList.adopt(row);
}

// The office tutorial's start rows, as the game's full table has them: the new account's first
// step and the row a player past it starts from. With them, a main scene built for a player who has
// not finished the office waits with its first reads for the office's end, whatever the loading
// state; without them the office plays nothing and the first reads go at once. Added only to a
// table without them; `removeOfficeTutorialStart` takes the added rows out again.
inline std::vector<InfoTutorial*>& addedOfficeTutorialStart() {
    static std::vector<InfoTutorial*> added;
    return added;
}

inline void addOfficeTutorialStart() {
    GuideTables& guide = GameManager::getInstance().guide();
    for (const char* key : {"key_1", "null_key"}) {
        if (guide.tutorialList.find([key](const InfoTutorial& row) { return row.getRestartKey() == key; }) != nullptr)
            continue;
        auto* row = new InfoTutorial();
        row->setIdx(1);
        row->setStep(1);
        row->setType(2);
        row->setRestartKey(key);
        guide.tutorialList.adopt(row);
        addedOfficeTutorialStart().push_back(row);
    }
}

inline void removeOfficeTutorialStart() {
    std::vector<InfoTutorial*>& added = addedOfficeTutorialStart();
    if (added.empty()) return;
    GuideTables& guide = GameManager::getInstance().guide();
    std::vector<InfoTutorial*> kept;
    bool found = false;
    for (InfoTutorial* row : guide.tutorialList.records()) {
        if (std::find(added.begin(), added.end(), row) != added.end()) {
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
    added.clear();
}

// Where a case put the player before the main scene started: the office's start moves the player.
struct HeldPlace {
    int dungeon = 0;
    int x = 0;
    int y = 0;
    int prevX = 0;
    int prevY = 0;
    int prevDungeon = 0;
};

inline HeldPlace holdPlace() {
    const UserInfo& user = UserInfo::getInstance();
    return {user.fieldDungeonIdx, user.fieldX, user.fieldY, user.prevFieldX, user.prevFieldY, user.prevFieldDungeonIdx};
}

inline void putPlaceBack(const HeldPlace& place) {
    UserInfo& user = UserInfo::getInstance();
    user.fieldDungeonIdx = place.dungeon;
    user.fieldX = place.x;
    user.fieldY = place.y;
    user.prevFieldX = place.prevX;
    user.prevFieldY = place.prevY;
    user.prevFieldDungeonIdx = place.prevDungeon;
}

// The office's steps out of the way of a case that drives the main scene itself: the layer is
// closed and the player stands where the case put it, while the first reads still wait for the
// office's end as they do behind the prologue.
inline void putOfficeTutorialAside(const HeldPlace& place) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    TutorialLayer* tutorial = hud != nullptr ? hud->getTutorialLayer() : nullptr;
    if (tutorial == nullptr || !tutorial->isVisible() || tutorial->TutorialIndex != 1) return;
    tutorial->closeTutorial();
    if (FieldNoti* banner = hud->getFieldNoti()) banner->setVisible(false);
    // Nor does its start's analytics event count among the case's.
    platform::AttributionKit::getInstance().reset();
    putPlaceBack(place);
}

}  // namespace support
