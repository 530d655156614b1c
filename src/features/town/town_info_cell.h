#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/ref_vector.h"
#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

class CellItem;

// One area's row of the town list: its title, its four town buttons (greyed where the town is
// undiscovered, or is the first town on a quest-board list) and the heroes its town quests give.
class TownInfoCell : public platform::Node {
public:
    static constexpr float kWidth = 620.0f;
    static constexpr float kHeight = 228.0f;
    static constexpr std::size_t kMostRewards = 5;
    using TapCallback = std::function<void(int townIdx)>;

    static TownInfoCell* create(int rowBase, int listType, TapCallback tap);
    // The town buttons ignore the taps that scroll the list.
    void setScrollView(platform::ScrollView* view);

    // Button k (1 to 4), or null where the row has no such town.
    ZubNode::ZubSpriteButton* getTownButton(int k) const;
    const platform::RefVector<CellItem>& getRewardCells() const { return rewardCells; }
    // (hero index, summed count), by hero index.
    const std::vector<std::pair<int, int>>& getRewardPairs() const { return rewardPairs; }
    int getRowBase() const { return rowBase; }

    const char* getTypeName() const override { return "TownInfoCell"; }

protected:
    TownInfoCell() = default;

private:
    void initUI();
    void gatherRewards(int town);
    void addTownButton(int k, int town);
    void addRewardCells();

    int rowBase = 0;
    int listType = 0;
    TapCallback tap;
    platform::RefVector<CellItem> rewardCells;
    std::vector<std::pair<int, int>> rewardPairs;
};
