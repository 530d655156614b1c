#pragma once
#include <array>
#include <cstdint>

#include "platform/core/ref_ptr.h"
#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

class CellItem;
class GameButton;
class InfoWeekPackage;

// One row of the package shop's list: a package's title, up to ten reward icons, its purchase
// limit and one button. The free advert packages claim with a rewarded advert instead of a price;
// on the costume tab the row is one picture that opens the costume package. Made once by the list
// and drawn again for each package it shows.
class PackagePopupCell : public platform::Node {
public:
    static constexpr int kRewardSlots = 10;
    // The advert timer of a cell before an advert package sets its own.
    static constexpr int kDefaultAdsTimer = 48;

    static PackagePopupCell* create(const platform::Size& size);

    void setScrollView(platform::ScrollView* view);
    void setSize(const platform::Size& size);
    // Borrowed; the advert packages 5009 to 5011 take their timers 33 to 35.
    void setInfo(InfoWeekPackage* package);
    void drawInfo();
    void drawCostumeInfo();
    void onClick_Bg(ZubNode::ZubButtonItem* sender);
    void onClick_Ads(ZubNode::ZubButtonItem* sender);
    void update(float dt) override;
    void sendAdsTimeCheck();
    void recvAdsTimeCheck();
    void callBackUnityAds(int result);
    bool checkAdsResult(int result);

    InfoWeekPackage* getPackage() const { return packageInfo.get(); }
    bool getCostumeMode() const { return costumeMode; }
    int getAdsTimeType() const { return adsTimeType; }
    platform::Scale9Sprite* getBackground() const { return background; }
    ZubNode::ZubSpriteButton* getCostumeButton() const { return costumeButton; }
    ZubNode::ZubLabel* getNameLabel() const { return nameLabel; }
    const std::array<CellItem*, kRewardSlots>& getRewardCells() const { return rewardCells; }
    ZubNode::ZubSpriteButton* getBuyButton() const { return buyButton; }
    GameButton* getAdsButton() const { return adsButton; }
    platform::Sprite* getLimitBadge() const { return limitBadge; }
    ZubNode::ZubLabel* getLimitBadgeLabel() const { return limitBadgeLabel; }
    platform::Scale9Sprite* getLimitPanel() const { return limitPanel; }
    ZubNode::ZubLabel* getLimitCountLabel() const { return limitCountLabel; }
    platform::Sprite* getBonusBadge() const { return bonusBadge; }

    const char* getTypeName() const override { return "PackagePopupCell"; }

protected:
    PackagePopupCell() = default;

private:
    bool initCell(const platform::Size& size);
    int adsLimit() const;
    void drawRewards();
    void drawLimit();
    void drawBonus(float titleX);
    void drawAdvert();
    void showTimerTotal(int timerType);
    void reportAdvert();

    // Held: the list gathers its packages anew for each drawing and lets go of them after it.
    platform::RefPtr<InfoWeekPackage> packageInfo;
    bool costumeMode = false;
    platform::Scale9Sprite* background = nullptr;
    ZubNode::ZubSpriteButton* costumeButton = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    std::array<CellItem*, kRewardSlots> rewardCells{};
    ZubNode::ZubSpriteButton* buyButton = nullptr;
    GameButton* adsButton = nullptr;
    platform::Sprite* limitBadge = nullptr;
    ZubNode::ZubLabel* limitBadgeLabel = nullptr;
    platform::Scale9Sprite* limitPanel = nullptr;
    ZubNode::ZubLabel* limitCountLabel = nullptr;
    ZubNode::ZubLabel* limitTitleLabel = nullptr;
    platform::Sprite* bonusBadge = nullptr;
    float elapsed = 0.0f;
    int adsTimeType = kDefaultAdsTimer;
};
