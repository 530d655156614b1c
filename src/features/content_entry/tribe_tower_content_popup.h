#pragma once
#include <functional>

#include "features/content_entry/content_deck_popup.h"

class TribeTowerDeckView;

// The entry popup of the tribe tower: the chosen tribe's team in its own editor under a title
// with the floor to be fought, and three ways in: one of the tribe's daily free entries, a gem
// entry whose price rises with each paid entry, or an advert entry with its own daily limit and
// countdown. Every entry first checks the tribe's team itself.
class TribeTowerContentPopup : public ContentDeckPopup {
public:
    static constexpr const char* kName = "TribeTowerContentPopup";

    static TribeTowerContentPopup* create();

    void update(float dt) override;
    void initUI() override;
    using ContentDeckPopup::showPopup;
    void showPopup(DeckChanged callback) override;
    void onClickPriceButton() override;
    void onClickFreeButton() override;
    void startBattle() override;

    void onClick_ADS(ZubNode::ZubButtonItem* sender);
    // Reads the tribe tower, then draws the popup from it.
    void drawInfo();
    // The team checks, then `then`.
    void enter(std::function<void()> then);
    void recvAdsTimeCheck(const char* reply);
    void callAds();
    // Only a watched advert (0) enters; the failures show their toast.
    void checkAdsResult(int result);

    ZubNode::ZubSpriteButton* getAdsEntryButton() const { return adsEntryButton; }
    TribeTowerDeckView* getTribeDeckView() const;

    const char* getTypeName() const override { return "TribeTowerContentPopup"; }

protected:
    TribeTowerContentPopup() = default;

private:
    // The tower read's end: title, entry buttons and the advert timer read.
    void drawOpened();
    // The advert button from the tribe's timer as it stands.
    void drawAdsButton();
    void enterByAdvert();
    int advertKind() const;
    int paidPrice() const;

    float updateElapsed = 0.0f;
    ZubNode::ZubSpriteButton* adsEntryButton = nullptr;
};
