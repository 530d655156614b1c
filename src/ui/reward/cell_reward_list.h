#pragma once
#include "data/rewards/struct_reward.h"
#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

class CellItem;

// One row of the reward list: the reward's icon at half size, its name with the amount, and for
// box contents the chance on the right. Rows are reused from show to show, so every draw starts
// from initReward.
class CellRewardList : public platform::Node {
public:
    static constexpr float kRowHeight = 120.0f;

    // Null when the row cannot be built.
    static CellRewardList* create();

    void initReward();
    // A received reward: the amount goes into the name.
    void setReward(const StructReward& reward);
    // A box content entry: the chance goes to the right.
    void setBoxRewardInfo(const StructReward& reward);
    // A drag inside the list is then not taken as a tap on the icon.
    void setScrollView(platform::ScrollView* view);

    CellItem* getCell() const { return cell; }
    // Null when the font is missing.
    ZubNode::ZubLabel* getNameLabel() const { return nameLabel; }
    ZubNode::ZubLabel* getPercentLabel() const { return percentLabel; }
    platform::Sprite* getPetIcon() const { return petIcon; }

    const char* getTypeName() const override { return "CellRewardList"; }

protected:
    CellRewardList() = default;

private:
    bool initUI();
    // Opens the icon's button and hides the pet.
    void openCell();
    void setPlainName(const std::string& text);

    CellItem* cell = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    platform::Sprite* petIcon = nullptr;
    ZubNode::ZubLabel* percentLabel = nullptr;
};
