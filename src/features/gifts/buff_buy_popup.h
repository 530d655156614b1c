#pragma once
#include <string>

#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"
#include "toolkit/zub_button_item.h"

// Sells the timed battle buff (buff 1) for gems or for a watched rewarded video. Closing after a
// purchase pulses the buff's HUD icon, or counts the battle score up when the buff has just begun.
// No screen opens it yet.
class BuffBuyPopup : public PopupBase {
public:
    static constexpr int kBuffItem = 2001;
    static constexpr int kBuffProduct = 2001;
    static constexpr int kAdvertPass = 4003;
    static constexpr int kAdvertTimer = 11;
    static constexpr int kAdsChoice = 2;

    static BuffBuyPopup* create();

    void initUI() override;
    void showPopup() override;
    void hidePopup() override;
    void drawInfo();
    ZubNode::ZubSpriteButton* createButton(const std::string& normal, const std::string& disabled, const std::string& icon,
                                           const ZubNode::ZubButtonItem::Listener& callback);

    void onClick_CloseBtn(ZubNode::ZubButtonItem* sender);
    void onClick_BuyBtn(ZubNode::ZubButtonItem* sender);
    void onClick_AdsBtn(ZubNode::ZubButtonItem* sender);
    // The gem purchase, once confirmed.
    void buy();
    void recvAdsTimeCheck(const char* reply);
    // Toasts a video that failed; true for one watched.
    static bool checkAdsResult(int result);

    ZubNode::ZubSpriteButton* getAdsButton() const { return adsButton; }
    ZubNode::ZubSpriteButton* getBuyButton() const { return buyButton; }
    ZubNode::ZubSpriteButton* getCloseButton() const { return closeButton; }
    platform::Scale9Sprite* getTimeStrip() const { return timeStrip; }
    ZubNode::ZubLabel* getTimeLabel() const { return timeLabel; }
    bool isAdsSkipIcon() const { return adsSkipIcon; }
    bool isBought() const { return bought; }
    bool isScoreChanged() const { return scoreChanged; }

    const char* getTypeName() const override { return "BuffBuyPopup"; }

protected:
    BuffBuyPopup() = default;

private:
    void sendFinishAds();

    platform::Scale9Sprite* frame = nullptr;
    ZubNode::ZubSpriteButton* closeButton = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    platform::Sprite* iconFrame = nullptr;
    platform::Sprite* itemIcon = nullptr;
    platform::Scale9Sprite* timeStrip = nullptr;
    ZubNode::ZubLabel* timeLabel = nullptr;
    ZubNode::ZubLabel* descLabel = nullptr;
    ZubNode::ZubSpriteButton* adsButton = nullptr;
    ZubNode::ZubSpriteButton* buyButton = nullptr;
    bool adsSkipIcon = false;
    bool bought = false;
    bool scoreChanged = false;
};
