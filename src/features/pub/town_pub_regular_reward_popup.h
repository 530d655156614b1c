#pragma once
#include <string>

#include "platform/scene/node.h"
#include "scene/popup_base.h"

namespace platform {
class Scale9Sprite;
class ScrollView;
class SkeletonAnimation;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
}  // namespace ZubNode
class CellItem;
struct StructReward;

// One row of the collected sales: the guest's figure, an arrow, the reward and its name.
class TownPubRegaulerRewardCell : public platform::Node {
public:
    static TownPubRegaulerRewardCell* create();
    bool init() override;
    void setInfo(int guestNpcType, int guestNpcIdx, const StructReward& reward, bool last);
    // The name a reward row shows for that reward.
    static std::string rewardName(int type, int index);

    platform::SkeletonAnimation* getFigure() const { return figure; }
    CellItem* getItemCell() const { return itemCell; }
    ZubNode::ZubLabel* getNameLabel() const { return nameLabel; }
    platform::Scale9Sprite* getSeparator() const { return separator; }

    const char* getTypeName() const override { return "TownPubRegaulerRewardCell"; }

protected:
    TownPubRegaulerRewardCell() = default;

private:
    platform::SkeletonAnimation* figure = nullptr;
    CellItem* itemCell = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    platform::Scale9Sprite* separator = nullptr;
};

// The rewards of the day's sales, one row per guest served, first at the top. The sales message
// has already added them to the player; this only shows them.
class TownPubRegularRewardPopup : public PopupBase {
public:
    static constexpr const char* kName = "TownPubRegularRewardPopup";
    static constexpr float kRowHeight = 120.0f;

    static TownPubRegularRewardPopup* create();
    void initUI() override;
    void hidePopup() override { PopupBase::hidePopup(); }
    // Fills the list from the sales reply; an empty list closes the popup at once.
    void setInfo(const char* reply);
    void onClick_Close(ZubNode::ZubButtonItem* button);
    platform::ScrollView* getListView() const { return listView; }

    const char* getTypeName() const override { return kName; }

protected:
    TownPubRegularRewardPopup() = default;

private:
    platform::ScrollView* listView = nullptr;
};
