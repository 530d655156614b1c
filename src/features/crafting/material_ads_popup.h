#pragma once
#include <functional>

#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class InfoItem;

// Offers one crafting material for a rewarded video: the material, the amount one video gives,
// and the ad button. A watched video (or the ad-free pass) is reported as a finished ad of timed
// resource 25; the server's reply decides what it grants.
class MaterialAdsPopup : public PopupBase {
public:
    static constexpr const char* kName = "MaterialAdsPopup";
    static constexpr int kAdsResource = 25;
    static constexpr int kAdsChoice = 2;

    using ResultCallback = std::function<void(bool counted)>;

    static MaterialAdsPopup* create();

    void initUI() override;
    void hidePopup() override;
    void setItem(InfoItem* item);
    void setResultCallback(ResultCallback callback) { resultCallback = std::move(callback); }
    void onClick_Close(ZubNode::ZubButtonItem* sender);
    void onClick_AdButton(ZubNode::ZubButtonItem* sender);
    void callBackUnityAds(int result);
    bool checkAdsResult(int result);
    void onFinishAds();

    InfoItem* getItem() const { return item; }
    bool isAdCounted() const { return adCounted; }
    bool hasResultCallback() const { return static_cast<bool>(resultCallback); }
    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }
    ZubNode::ZubLabel* getAmountLabel() const { return amountLabel; }
    ZubNode::ZubLabel* getDescLabel() const { return descLabel; }
    ZubNode::ZubSpriteButton* getAdButton() const { return adButton; }

    const char* getTypeName() const override { return "MaterialAdsPopup"; }

protected:
    MaterialAdsPopup() = default;

private:
    void reportFinishedAd();

    ResultCallback resultCallback;
    InfoItem* item = nullptr;
    platform::Scale9Sprite* background = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    platform::Sprite* iconBg = nullptr;
    platform::Sprite* icon = nullptr;
    ZubNode::ZubLabel* amountLabel = nullptr;
    ZubNode::ZubLabel* descLabel = nullptr;
    ZubNode::ZubSpriteButton* adButton = nullptr;
    bool adCounted = false;
};
