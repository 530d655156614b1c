/*
 * Gives a floor stone its locked, open, cleared and clicked looks. The three state setters record
 * cellState along with the look, while setClicked changes only the stone's texture, so setAuto can
 * later bring back the look that fits the state. The lock and the cleared mark share one sprite,
 * clearedObject, so each setter gives it both texture and position.
 */
#include "features/dungeons/dungeon_zuvuvor_stage_list.h"

#include "platform/scene/sprite.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"

namespace {

constexpr const char* kStageNormalZuvStage = "res/ui/dungeon_defense/dungeon_defense_stage0.png";
constexpr const char* kStageClickedZuvStage = "res/ui/dungeon_defense/dungeon_defense_stage1.png";
constexpr const char* kStageClearedClickedZuvStage = "res/ui/dungeon_defense/dungeon_defense_stage3.png";
constexpr const char* kClearedMarkZuvStage = "res/ui/dungeon_defense/dungeon_defense_stage2_obj.png";
constexpr const char* kLockMarkZuvStage = "res/ui/common/common_icon_lock_4.png";

}  // namespace

// The cell is returned autoreleased, so a caller that keeps it must retain it or add it to a
// parent. Only the state is set to locked here; the lock's look comes from setLock.
DungeonZuvuvorStageList* DungeonZuvuvorStageList::create(platform::ScrollView* scrollView) {
    auto* cell = new DungeonZuvuvorStageList;
    if (!cell->setUp(scrollView)) {
        delete cell;
        return nullptr;
    }
    cell->cellState = STATE_LOCK;
    cell->autorelease();
    return cell;
}

void DungeonZuvuvorStageList::placeMark() {
    // Where the lock moved it.
    clearedObject->setPosition(getContentSize().width / 2.0f + 2.5f, getContentSize().height / 2.0f);
}

void DungeonZuvuvorStageList::setClear() {
    DungeonDefenseStageList::setClear();
    cellState = STATE_CLEAR;
    clearedObject->setTexture(kClearedMarkZuvStage);
    placeMark();
    if (touchButton != nullptr) touchButton->setEnabled(true);
}

void DungeonZuvuvorStageList::setNormal() {
    DungeonDefenseStageList::setNormal();
    cellState = STATE_NORMAL;
    clearedObject->setTexture(kClearedMarkZuvStage);
    placeMark();
    if (touchButton != nullptr) touchButton->setEnabled(true);
}

// Starts from the base class's open stone and lays the lock over it. On an 80 by 100 cell the lock
// sits at (41, 25), while placeMark puts the cleared mark at (42.5, 50).
void DungeonZuvuvorStageList::setLock() {
    DungeonDefenseStageList::setNormal();
    cellState = STATE_LOCK;
    const platform::Size size = getContentSize();
    clearedObject->setTexture(kLockMarkZuvStage);
    clearedObject->setPosition(size.width / 2.0f + 1.0f, size.height / 4.0f);
    clearedObject->setVisible(true);
}

// Leaves clearedObject alone, so a locked floor keeps its lock while clicked.
void DungeonZuvuvorStageList::setClicked() {
    stageSprite->setTexture(cellState == STATE_CLEAR ? kStageClearedClickedZuvStage : kStageClickedZuvStage);
}

void DungeonZuvuvorStageList::setAuto() {
    if (cellState == STATE_LOCK) {
        setLock();
    } else if (cellState == STATE_CLEAR) {
        setClear();
    } else {
        setNormal();
    }
}
