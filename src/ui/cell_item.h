#pragma once
#include <functional>

#include "platform/scene/node.h"

namespace platform {
class ScrollView;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
class ZubSpriteButton;
}  // namespace ZubNode

// The square icon cell of one thing the player holds or receives: a frame button with the icon
// and the count on it. Its size is the frame picture's.
class CellItem : public platform::Node {
public:
    // Fixed at creation.
    enum E_CELLITEMTYPE : int {
        CELLITEM_OWNED = 0,
        CELLITEM_REWARD = 1,
        CELLITEM_COST = 2,
    };

    using ClickCallback = std::function<void(CellItem*)>;

    // The scroll view, when given, limits the button's touches to its visible area. Null when the
    // cell cannot be built.
    static CellItem* create(E_CELLITEMTYPE kind, platform::ScrollView* scrollView, ClickCallback callback);

    // Type 0 empties the cell. Type 5 shows the equipment table record of the index, without a
    // count; an index the table lacks empties the cell.
    void setReward(int type, int index, int count);

    int getRewardType() const { return rewardType; }
    int getRewardIndex() const { return rewardIndex; }
    int getRewardCount() const { return rewardCount; }
    E_CELLITEMTYPE getKind() const { return kind; }
    ZubNode::ZubSpriteButton* getButton() const { return button; }
    platform::Sprite* getIcon() const { return icon; }
    // Null when the count font is missing.
    ZubNode::ZubLabel* getCountLabel() const { return countLabel; }

    virtual void onClick_ItemInfo(ZubNode::ZubButtonItem* sender);

    const char* getTypeName() const override { return "CellItem"; }

protected:
    CellItem() = default;

private:
    bool initCell(E_CELLITEMTYPE kind, platform::ScrollView* scrollView, ClickCallback callback);
    void clear();
    void drawInfo();
    void drawCount();

    E_CELLITEMTYPE kind = CELLITEM_OWNED;
    ClickCallback clickCallback;
    int rewardType = 0;
    int rewardIndex = 0;
    int rewardCount = 0;
    ZubNode::ZubSpriteButton* button = nullptr;
    platform::Sprite* icon = nullptr;
    ZubNode::ZubLabel* countLabel = nullptr;
};
