#pragma once
#include <array>

#include "data/rewards/struct_reward.h"
#include "platform/core/ref_vector.h"
#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

class CellItem;

// The daily advert item pack: six fixed rewards claimed once a use, free or after a rewarded
// advert, within the daily uses and the cool time between uses of advert timer 25 (whose use
// count holds the uses left). It refreshes its buttons and countdowns once a second.
class ShopListAdsPackageModel : public platform::Node {
public:
    static constexpr int kTimer = 25;
    static constexpr int kRewardCount = 6;
    static constexpr float kWidth = 696.0f;
    static constexpr float kHeight = 650.0f;

    // Null when it cannot be made.
    static ShopListAdsPackageModel* create();
    ~ShopListAdsPackageModel() override;

    // The buttons, then the once-a-second countdown unless it runs.
    void drawInfo();
    void stopTimer();
    void drawButtons();
    void drawTime();
    void setScrollView(platform::ScrollView*) {}
    void onClick_Free(ZubNode::ZubButtonItem* sender);
    void onClick_Ads(ZubNode::ZubButtonItem* sender);
    void resultAds(int result);
    void onFinishAds();

    const std::array<StructReward, kRewardCount>& getRewards() const { return rewards; }
    ZubNode::ZubSpriteButton* getFreeButton() const { return freeButton; }
    ZubNode::ZubSpriteButton* getAdsButton() const { return adsButton; }
    platform::Node* getAdsIcon() const { return adsIcon; }
    ZubNode::ZubLabel* getStatusLabel() const { return statusLabel; }
    ZubNode::ZubLabel* getTimeLabel() const { return timeLabel; }
    bool isWaiting() const { return waiting; }
    bool isTimerRunning() const { return repeatAction != nullptr; }

    const char* getTypeName() const override { return "ShopListAdsPackageModel"; }

protected:
    ShopListAdsPackageModel() = default;
    bool init() override;

private:
    std::array<StructReward, kRewardCount> rewards{};
    platform::RefVector<CellItem> rewardCells;
    ZubNode::ZubSpriteButton* freeButton = nullptr;
    ZubNode::ZubSpriteButton* adsButton = nullptr;
    platform::Node* adsIcon = nullptr;
    ZubNode::ZubLabel* statusLabel = nullptr;
    ZubNode::ZubLabel* timeLabel = nullptr;
    platform::Action* repeatAction = nullptr;
    bool waiting = false;
};
