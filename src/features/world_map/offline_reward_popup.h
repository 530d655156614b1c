#pragma once
#include <functional>
#include <string>
#include <vector>

#include "data/rewards/struct_reward.h"
#include "platform/core/geometry.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellItem;
class GameButton;
class TextButton;

// The reward for the time the player was away: opening it claims the reward, which is applied
// and drawn as the away time, the level's rates per minute and a grid of cells. A claim that
// brought neither gold nor experience shows the overtime advert's offer instead. Built once by the
// HUD, hidden until it is shown.
class OfflineRewardPopup : public PopupBase {
public:
    static constexpr const char* kName = "OfflineRewardPopup";
    static constexpr int kCellCount = 22;
    // The local notification of the away time reaching its limit.
    static constexpr int kLimitNotification = 1000;

    static OfflineRewardPopup* create();
    ~OfflineRewardPopup() override;

    // The label maker of the offline popups: the TTF font when a path is given, else the
    // system font of that name; added to the parent at z 0.
    static ZubNode::ZubLabel* createPopupLabel(platform::Node* parent, const std::string& text, const std::string& font,
                                             int size, const platform::Color3B& colour, const platform::Vec2& position,
                                             const platform::Vec2& anchor);

    void initUI() override;
    void update(float dt) override;
    void hidePopup() override;

    // Claims the away reward; with `closeIfEmpty` a claim of nothing closes the popup at once.
    // `closed` runs when the player closes a shown claim.
    void showPopup(bool closeIfEmpty, std::function<void()> closed);
    // Opens straight into the overtime advert.
    void showRewardPopup(std::function<void()> closed);
    void redraw(int level, int minutes, int gold, int exp, const std::vector<StructReward>& rewards);

    void sendOfflineReward();
    void recvOfflineReward(const char* reply);
    void onClick_AdsBtn(ZubNode::ZubButtonItem* sender);
    void sendOfflineRewardAds();
    void recvOfflineRewardAds(const char* reply);

    ZubNode::ZubLabel* getAwayTimeLabel() const { return awayTimeLabel; }
    ZubNode::ZubLabel* getGoldRateLabel() const { return goldRateLabel; }
    ZubNode::ZubLabel* getExpRateLabel() const { return expRateLabel; }
    ZubNode::ZubLabel* getLevelLabel() const { return levelLabel; }
    ZubNode::ZubLabel* getAdText() const { return adText; }
    platform::ScrollView* getRewardView() const { return rewardView; }
    const std::vector<CellItem*>& getRewardCells() const { return rewardCells; }
    platform::Node* getAdOverlay() const { return adOverlay; }
    GameButton* getAdButton() const { return adButton; }
    TextButton* getCloseButton() const { return closeButton; }

    const char* getTypeName() const override { return kName; }

protected:
    OfflineRewardPopup() = default;

private:
    // The base's show, and the popup kept invisible until the reply draws it.
    bool openHidden();
    static bool tutorialShown();

    std::function<void()> closeCallback;
    bool closeIfEmpty = false;
    platform::Scale9Sprite* rewardPanel = nullptr;
    ZubNode::ZubLabel* awayTimeLabel = nullptr;
    ZubNode::ZubLabel* goldRateLabel = nullptr;
    ZubNode::ZubLabel* expRateLabel = nullptr;
    ZubNode::ZubLabel* levelLabel = nullptr;
    ZubNode::ZubLabel* adText = nullptr;
    platform::ScrollView* rewardView = nullptr;
    std::vector<CellItem*> rewardCells;
    platform::Node* adOverlay = nullptr;
    GameButton* adButton = nullptr;
    TextButton* closeButton = nullptr;
};
