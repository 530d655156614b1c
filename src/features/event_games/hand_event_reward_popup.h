#pragma once
#include <vector>

#include "scene/popup_base.h"

namespace platform {
class ScrollView;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
}  // namespace ZubNode

// The summary of an automatic hand-game run: wins, losses and one reward row per win, in the order
// won.
class HandEventRewardPopup : public PopupBase {
public:
    static constexpr const char* kName = "HandEventRewardPopup";

    // wonSlots: the machine's slots won, one entry a win.
    static HandEventRewardPopup* create(int wins, int losses, const std::vector<int>& wonSlots);

    void initUI() override;
    void showPopup() override;
    void onClick_Ok(ZubNode::ZubButtonItem* sender);

    ZubNode::ZubLabel* getWinLabel() const { return winLabel; }
    ZubNode::ZubLabel* getLoseLabel() const { return loseLabel; }
    platform::ScrollView* getList() const { return list; }

    const char* getTypeName() const override { return kName; }

protected:
    HandEventRewardPopup() = default;

private:
    int wins = 0;
    int losses = 0;
    std::vector<int> wonSlots;
    ZubNode::ZubLabel* winLabel = nullptr;
    ZubNode::ZubLabel* loseLabel = nullptr;
    platform::ScrollView* list = nullptr;
};
