#pragma once
#include "features/dungeons/dungeon_defense_stage_list.h"

// One floor of the creature park's strip: the relic defence's floor stone with the floor's level
// hanging below it.
class DungeonMonParkStageList : public DungeonDefenseStageList {
public:
    // Null when the node cannot be initialised.
    static DungeonMonParkStageList* create(platform::ScrollView* scrollView);

    void setLevel(int level);

    ZubNode::ZubLabel* getLevelLabel() const { return levelLabel; }

    const char* getTypeName() const override { return "DungeonMonParkStageList"; }

private:
    DungeonMonParkStageList() = default;

    ZubNode::ZubLabel* levelLabel = nullptr;
};
