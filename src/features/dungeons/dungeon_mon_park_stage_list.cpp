/*
 * Builds a floor cell by letting the inherited setUp prepare the node and then hanging a level
 * label below it.
 */
#include "features/dungeons/dungeon_mon_park_stage_list.h"

#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_utils.h"

// A failed cell is deleted directly because it is not yet in the autorelease pool. On success the
// caller must attach or retain it.
DungeonMonParkStageList* DungeonMonParkStageList::create(platform::ScrollView* scrollView) {
    auto* cell = new DungeonMonParkStageList;
    if (!cell->setUp(scrollView)) {
        delete cell;
        return nullptr;
    }
    const platform::Size size = cell->getContentSize();
    cell->levelLabel = ui_nodes::label("", "fonts/NotoSansCJKkr-Medium.otf", 20.0f, platform::Color3B::WHITE);
    cell->levelLabel->enableOutline(platform::Color4B::BLACK, 1);
    cell->levelLabel->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    cell->levelLabel->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    // The top-centre anchor at height 0 makes the text hang below the cell.
    cell->levelLabel->setPosition(size.width / 2.0f - 2.5f, 0.0f);
    cell->addChild(cell->levelLabel, 2);
    cell->autorelease();
    return cell;
}

void DungeonMonParkStageList::setLevel(int level) { levelLabel->setString(ZubUtils::format("LV.%d", level)); }
