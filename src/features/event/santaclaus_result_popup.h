#pragma once
#include "scene/popup_base.h"

namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
}  // namespace ZubNode
class CellItem;

// What a run of attempts at a Santa shop line came to: the reward, the wins and misses, and the
// currency spent and left. A tap anywhere closes it.
class SantaclausResultPopup : public PopupBase {
public:
    static constexpr const char* kName = "SantaclausResultPopup";

    // Autoreleased; null when it cannot be initialised. Its nodes are built at the first show.
    static SantaclausResultPopup* create();

    void initUI() override;
    void showPopup(int rewardType, int rewardIndex, int rewardCount, int wins, int misses, int spent, int held);
    using PopupBase::showPopup;
    void onClick_Widget(ZubNode::ZubButtonItem* sender);

    ZubNode::ZubLabel* getWinsLabel() const { return winsLabel; }
    ZubNode::ZubLabel* getMissesLabel() const { return missesLabel; }
    ZubNode::ZubLabel* getSpentLabel() const { return spentLabel; }
    ZubNode::ZubLabel* getRewardNameLabel() const { return rewardNameLabel; }

    const char* getTypeName() const override { return kName; }

protected:
    SantaclausResultPopup() = default;

private:
    ZubNode::ZubButtonItem* touchWidget = nullptr;
    CellItem* rewardCell = nullptr;
    ZubNode::ZubLabel* rewardNameLabel = nullptr;
    ZubNode::ZubLabel* winsLabel = nullptr;
    ZubNode::ZubLabel* missesLabel = nullptr;
    ZubNode::ZubLabel* spentLabel = nullptr;
};
