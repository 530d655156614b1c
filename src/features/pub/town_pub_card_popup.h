#pragma once
#include <cstdint>

#include "data/characters/e_character.h"
#include "platform/core/ref_vector.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellUnit;
class GameButton;
class InfoPubHeroExchange;
class InfoUnit;
class PriceButton;

// The card dealer's trade: on each class tab a target hero receives pieces for pieces of a
// material hero, free, for rubies at a rising price, or after an advert, within the counts of the
// pub level's exchange row. A trade plays the two-layer skeleton whose "popup" event ends it.
class TownPubCardPopup : public PopupBase {
public:
    static constexpr const char* kName = "TownPubCardPopup";
    static constexpr int kAdvertTag = -411;
    enum Type : int { TYPE_DEALER = 0, TYPE_TANKER = 1, TYPE_HEALER = 2, TYPE_RANGER = 3, TYPE_CASTER = 4 };
    static constexpr int kTabs = 5;

    static TownPubCardPopup* create();
    ~TownPubCardPopup() override;
    void initUI() override;
    void showPopup() override;
    void hidePopup() override;
    // The advert rest of the card read that opened the screen.
    void setRestADSTime(unsigned int seconds);

    void onClick_Close(ZubNode::ZubButtonItem* button);
    void onClick_InfoBtn(ZubNode::ZubButtonItem* button);
    void onClick_TapBtn(ZubNode::ZubButtonItem* button);
    void onClick_TradeCard(ZubNode::ZubButtonItem* button);
    void onClick_TradeStart(ZubNode::ZubButtonItem* button);

    static E_CHARACTER_CLASS convertToE_CHARACTER_CLASS(Type tab);
    void drawTapButton();
    void drawCardTradeUI();
    void setTradeBtns();
    void setSpeechAction();
    void countingRestADSTime();
    void startTradeAnimation();
    void selectGetUnit(CellUnit* cell);
    void selectDelUnit(CellUnit* cell);
    void sendPieceTrade(bool unused, bool isAds);
    void checkAdsResult(int result);
    void recvPieceTrade(const char* reply);
    // Ends the wait of a trade whose reply never came or failed verification.
    void failedPieceTrade();
    void spineEventListener(platform::TrackEntry* entry, const platform::SkeletonEvent& event);

    bool isBusy() const { return busy; }
    Type getSelectedTab() const { return selectedTab; }
    unsigned int getRestADSTime() const { return restADSTime; }
    InfoUnit* getTargetHero() const { return targetHero; }
    InfoUnit* getMaterialHero() const { return materialHero; }
    PriceButton* getPriceButton() const { return priceButton; }
    GameButton* getAdvertButton() const { return advertButton; }
    ZubNode::ZubSpriteButton* getTab(int tab) const { return tabButtons.at(static_cast<std::size_t>(tab)); }
    ZubNode::ZubSpriteButton* getTargetSlot() const { return targetSlot; }
    ZubNode::ZubSpriteButton* getMaterialSlot() const { return materialSlot; }
    ZubNode::ZubSpriteButton* getInfoButton() const { return infoButton; }
    ZubNode::ZubLabel* getRatioLabel() const { return ratioLabel; }
    platform::SkeletonAnimation* getUpperSkeleton() const { return upperSkeleton; }

    const char* getTypeName() const override { return kName; }

protected:
    TownPubCardPopup() = default;

private:
    // The exchange row's numbers; all 0 for a level without a row.
    struct Rates {
        int perTrade = 0;
        int ratio = 0;
        int free = 0;
        int adverts = 0;
        int gems = 0;
        int materialNeeded() const { return perTrade * ratio; }
    };
    Rates rates() const;
    E_CHARACTER_CLASS shownClass() const { return convertToE_CHARACTER_CLASS(selectedTab); }
    void showSlotHero(ZubNode::ZubSpriteButton* slot, const InfoUnit* hero, int count);
    static void showSlotEmpty(ZubNode::ZubSpriteButton* slot);
    void stopCountdown();
    void showTradeResult();

    unsigned int restADSTime = 0;
    Type selectedTab = TYPE_DEALER;
    bool busy = false;
    bool advertTrade = false;
    // The price the label shows for a ruby trade; 0 for a free one.
    int shownPrice = 0;
    InfoUnit* targetHero = nullptr;
    InfoUnit* materialHero = nullptr;
    InfoPubHeroExchange* exchangeRow = nullptr;
    platform::Action* countdownAction = nullptr;
    platform::RefVector<ZubNode::ZubSpriteButton> tabButtons;
    platform::RefVector<platform::LayerColor> tabCovers;
    platform::SkeletonAnimation* lowerSkeleton = nullptr;
    platform::SkeletonAnimation* upperSkeleton = nullptr;
    PriceButton* priceButton = nullptr;
    GameButton* advertButton = nullptr;
    platform::LayerColor* priceCover = nullptr;
    platform::LayerColor* advertCover = nullptr;
    ZubNode::ZubSpriteButton* targetSlot = nullptr;
    ZubNode::ZubSpriteButton* materialSlot = nullptr;
    ZubNode::ZubSpriteButton* infoButton = nullptr;
    platform::Sprite* speechBubble = nullptr;
    ZubNode::ZubLabel* speechLabel = nullptr;
    platform::Sprite* classIcon = nullptr;
    ZubNode::ZubLabel* classNameLabel = nullptr;
    ZubNode::ZubLabel* subtitleLabel = nullptr;
    ZubNode::ZubLabel* ratioLabel = nullptr;
};
