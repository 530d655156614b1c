#pragma once
#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

// One row of the last-season popup: a ranked content's icon and title, the player's rank last
// season (a medal for the first three) and the grade reached (arenas) or the score (dungeons).
// The row's origin is its centre.
class CellArenaSeasonList : public platform::Node {
public:
    enum TYPE : int {
        TYPE_RANK_ARENA = 0,
        TYPE_GRAND_ARENA = 1,
        TYPE_NEW_ARENA = 2,
        TYPE_EGG_DUNGEON = 3,
        TYPE_CARROT_DUNGEON = 4,
        TYPE_ZUVUVOR_PARK = 5,
    };
    static constexpr int kTypes = 6;

    explicit CellArenaSeasonList(TYPE type);

    // Fills the row from last season's values the player state holds.
    void drawInfo();

    TYPE getType() const { return type; }
    platform::Sprite* getContentIcon() const { return contentIcon; }
    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }
    platform::Sprite* getRankMedal() const { return rankMedal; }
    ZubNode::ZubLabel* getRankLabel() const { return rankLabel; }
    platform::Sprite* getValueIcon() const { return valueIcon; }
    ZubNode::ZubLabel* getValueLabel() const { return valueLabel; }

    const char* getTypeName() const override { return "CellArenaSeasonList"; }

private:
    void initUI();
    // Rank and value of the row's content (grade or score).
    void lastSeason(int& rank, int& value) const;
    void drawArena(int value);
    void drawPetDungeon(int value);

    TYPE type;
    platform::Scale9Sprite* background = nullptr;
    platform::Sprite* contentIcon = nullptr;
    platform::Sprite* contentBottom = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    platform::Sprite* rankMedal = nullptr;
    ZubNode::ZubLabel* rankLabel = nullptr;
    platform::Sprite* valueIcon = nullptr;
    ZubNode::ZubLabel* valueLabel = nullptr;
};
