#pragma once
#include "data/rewards/struct_reward.h"
#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

class CellItem;

// One reward of a box opening: its item cell, its name and, for a picked reward, a highlight.
class CellBoxReward : public platform::Node {
public:
    static CellBoxReward* create();
    bool init() override;
    // Draws the reward copied in before.
    void drawInfo();

    StructReward reward;
    CellItem* getItemCell() const { return itemCell; }
    ZubNode::ZubLabel* getNameLabel() const { return nameLabel; }
    platform::SkeletonAnimation* getPieceSkeleton() const { return pieceSkeleton; }

    const char* getTypeName() const override { return "CellBoxReward"; }

protected:
    CellBoxReward() = default;

private:
    CellItem* itemCell = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    platform::SkeletonAnimation* pieceSkeleton = nullptr;
};

namespace box_reward {

// Summon kinds of a reward, and the box types that play them.
inline constexpr int kHeroPickup = 11111;
inline constexpr int kZuvuvor = 11112;
inline constexpr int kDataChip = 11113;

// How strongly a reward was picked: a summon result's own grade (0, 1 or 2), 1 for a box reward
// the box reply marked, else 0.
int pickGrade(const StructReward& reward);

}  // namespace box_reward
