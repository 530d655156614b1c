#pragma once
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

// The away reward's rates per minute for the player's level: gold and account experience.
// Built once by the HUD, hidden until it is shown.
class OfflineRewardInfoPopup : public PopupBase {
public:
    static constexpr const char* kName = "OfflineRewardInfoPopup";

    static OfflineRewardInfoPopup* create();
    void initUI() override;
    void showPopup() override;
    void hidePopup() override;
    void redraw();

    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }
    ZubNode::ZubLabel* getGoldLabel() const { return goldLabel; }
    ZubNode::ZubLabel* getExpLabel() const { return expLabel; }
    const char* getTypeName() const override { return kName; }

protected:
    OfflineRewardInfoPopup() = default;

private:
    platform::Scale9Sprite* panel = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    ZubNode::ZubLabel* goldLabel = nullptr;
    ZubNode::ZubLabel* expLabel = nullptr;
};
