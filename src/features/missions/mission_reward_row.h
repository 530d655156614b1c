#pragma once
#include <span>

#include "data/quests/quest_reward.h"
#include "toolkit/node_forwards.h"

class CellItem;

// The reward cells along the bottom left of a quest row: small, left-anchored, side by side and
// hidden until a reward is set. The town-quest and guild-quest rows share them.
namespace mission_reward_row {

constexpr float kCellScale = 0.394f;

struct Layout {
    float firstX;
    float y;
    // Room between two cells, in the row's points.
    float gap;
};

// Fills `cells` with new cells on `parent`; a cell that cannot be made leaves its entry null.
void make(platform::Node* parent, std::span<CellItem*> cells, const Layout& layout);
// Shows cell i with reward i when its type is not 0 and hides the rest, cells without a reward too.
void show(std::span<CellItem* const> cells, std::span<const QuestReward> rewards);
void setScrollView(std::span<CellItem* const> cells, platform::ScrollView* view);

}  // namespace mission_reward_row
