#pragma once
#include <functional>

#include "features/content_entry/content_deck_popup.h"

class GameButton;
class InfoDungeon;

// The entry popup of the world-map dungeons (team of slot type 2): a free entry, one of the
// day's free entries, a gem entry whose price rises with each paid entry, or an advert entry;
// and the advert power buff.
class DungeonContentPopup : public ContentDeckPopup {
public:
    static constexpr const char* kName = "DungeonContentPopup";

    static DungeonContentPopup* create();

    void update(float dt) override;
    void initUI() override;
    using ContentDeckPopup::showPopup;
    void showPopup(DeckChanged callback) override;
    void onClickPriceButton() override;
    void onClickFreeButton() override;
    void startBattle() override;

    void onClick_Buff(ZubNode::ZubButtonItem* sender);
    void onClick_Ads(ZubNode::ZubButtonItem* sender);
    void sendAdsTimeCheck();
    void recvAdsTimeCheck(const char* reply);
    // The rewarded video's end: a watched advert is reported, then the dungeon is entered.
    void callBackUnityAds(int result);
    // Only 0 counts as watched; the failures show their toast.
    bool checkAdsResult(int result);

    ZubNode::ZubLabel* getEntryInfoLabel() const { return entryInfoLabel; }
    ZubNode::ZubSpriteButton* getBuffButton() const { return buffButton; }
    GameButton* getAdsEntryButton() const { return adsEntryButton; }

    const char* getTypeName() const override { return "DungeonContentPopup"; }

protected:
    DungeonContentPopup() = default;

private:
    // The opening once the team's deck index is known.
    void drawEntry();
    void drawAdsEntry(bool offered);
    // After the advert was reported: the entry by advert.
    void joinByAdvert();
    void enterDungeon();
    bool advertEntriesUsedUp() const;
    int paidPrice() const;
    bool skipsDeckWarnings() const;

    ZubNode::ZubLabel* entryInfoLabel = nullptr;
    ZubNode::ZubSpriteButton* buffButton = nullptr;
    GameButton* adsEntryButton = nullptr;
    float updateElapsed = 0.0f;
};
