#pragma once
#include <vector>

#include "data/rewards/struct_reward.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellItem;
class TextButton;

// What the team hunted on the offline-hunt field while the game was away: asked for after the
// first data load and after the resume resync. The gold, item 10001 and the listed rewards are
// added when the reply comes; the account experience once the player confirms. Built once by the
// HUD, invisible between rewards.
class OfflineHuntRewardInfoPopup : public PopupBase {
public:
    static constexpr const char* kName = "OfflineHuntRewardInfoPopup";
    static constexpr int kCellCount = 22;
    // The local notification of offline hunting reaching its limit.
    static constexpr int kHuntNotification = 1001;

    static OfflineHuntRewardInfoPopup* create();
    // The HUD's popup of this kind, shown or not; null when the HUD holds none.
    static OfflineHuntRewardInfoPopup* getFromHud();
    ~OfflineHuntRewardInfoPopup() override;

    void initUI() override;
    void showPopup() override;
    void hidePopup(bool force);
    void hidePopup() override { hidePopup(true); }
    void redraw();
    // Requests the offline-hunt reward and shows it when it arrives.
    virtual void sendOfflineHuntReward();
    void recvOfflineHuntReward(const char* reply);
    void onClick_Confirm();

    const std::vector<StructReward>& getHuntRewards() const { return huntRewards; }
    const std::vector<CellItem*>& getCells() const { return cells; }
    platform::LayerColor* getDimLayer() const { return dimLayer; }
    platform::SkeletonAnimation* getGirl() const { return girl; }
    ZubNode::ZubLabel* getFieldLine() const { return fieldLine; }
    ZubNode::ZubLabel* getTimeLabel() const { return timeLabel; }
    ZubNode::ZubLabel* getGoldLabel() const { return goldLabel; }
    ZubNode::ZubLabel* getItemLabel() const { return itemLabel; }
    platform::ScrollView* getRewardView() const { return rewardView; }
    TextButton* getConfirmButton() const { return confirmButton; }
    const char* getTypeName() const override { return kName; }

protected:
    OfflineHuntRewardInfoPopup() = default;

private:
    void fillCells();
    // The parts that fade in after the animation's event.
    std::vector<platform::Node*> fadingParts() const;

    float huntX = 0.0f;
    float huntY = 0.0f;
    int huntSeconds = 0;
    double huntGold = 0.0;
    double huntItemCount = 0.0;
    std::vector<StructReward> huntRewards;
    bool rewardConfirmed = false;
    std::vector<CellItem*> cells;
    platform::LayerColor* dimLayer = nullptr;
    platform::Scale9Sprite* textPanel = nullptr;
    ZubNode::ZubLabel* fieldLine = nullptr;
    ZubNode::ZubLabel* goldLabel = nullptr;
    ZubNode::ZubLabel* itemLabel = nullptr;
    platform::ScrollView* rewardView = nullptr;
    platform::SkeletonAnimation* girl = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    ZubNode::ZubLabel* timeLabel = nullptr;
    TextButton* confirmButton = nullptr;
};
