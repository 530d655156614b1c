/*
 * Declares one popup with two pages that take turns. showPopup opens on the information page, and
 * onClick_Tap switches through drawPubInfo or drawSalesInfo, which redraw from UserInfo and
 * restart the repeating actions their page needs. Server work follows one path: a click handler
 * sends a request or first shows a video, the reply updates UserInfo, and the page is drawn again.
 * The draw methods use the widget pointers below, most of them without a null check, so the pages
 * must be built before anything is drawn.
 */
#pragma once
#include <vector>

#include "platform/ui/scroll_view_delegate.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class GameButton;
class TextButton;
class TownPubInfoGauge;
class TownPubTodaySalesCell;

// The pub master's screen: the pub information tab (level, exterior, the three gauges toward the
// next level, today's counts, the investments) and the sales tab (today's guests, the sales wait
// with its ad-paid shortcut, the collection into the regular reward popup). Above the tabs the
// master speaks a random line every 10 s. One popup per opening by the master NPC.
class TownPubInfoPopup : public PopupBase, public platform::ScrollViewDelegate {
public:
    static constexpr const char* kName = "TownPubInfoPopup";

    static TownPubInfoPopup* create();
    void initUI() override;
    void showPopup() override;
    void hidePopup() override;
    // Stops the speech and the two wait counters.
    void removeAllActions();
    void scrollViewDidScroll(platform::ScrollView*) override {}
    void scrollViewDidZoom(platform::ScrollView*) override {}

    void onClick_Close(ZubNode::ZubButtonItem* button);
    // Tag 0 selects the information page, and any other tag selects the sales page. The page
    // already on screen is not redrawn, and a locked sales tab shows a toast instead.
    void onClick_Tap(ZubNode::ZubButtonItem* button);
    void onClick_InfoBtn(ZubNode::ZubButtonItem* button);
    void onClick_Invest(ZubNode::ZubButtonItem* button);
    // With an active advert pass the request goes out at once; otherwise a video runs first and
    // its outcome arrives in resultShowADS_Invest.
    void onClick_ADSInvest(ZubNode::ZubButtonItem* button);
    void onClick_BonusBtn(ZubNode::ZubButtonItem* button);
    void onClick_TakeRewards(ZubNode::ZubButtonItem* button);

    void drawPubInfo();
    void drawSalesInfo();
    void setRedDotOfTaps();
    void setSpeechAction();
    void restAdTimeCounting();
    void setRestSalesTime();
    void restSalesTimeCounting();

    void sendADSInvest();
    void resultShowADS_Invest(int result);
    void recvADSInvest(const char* reply);
    void resultShowADS_Bonus(int result);
    // Result done opens the reward popup, and both done and "nothing to collect" read the sales
    // again. Other results only lower the loading cover.
    void recvTakeRewards(bool advert, const char* reply);
    void reloadRestRewardTime();
    // The reply pointer is ignored: drawSalesInfo takes its values from UserInfo, and runs only if
    // the HUD still lists this popup.
    void onReloadRestRewardTime(const char* reply);

    // The time label's text for a sales wait of that many seconds.
    static std::string salesWaitText(int seconds);

    bool isInfoPageShown() const;
    bool isSalesPageShown() const;
    ZubNode::ZubLabel* getLevelLabel() const { return levelLabel; }
    // The kind is used directly as an array index, so it must be 0 to 2, one of the TYPE_ values
    // of TownPubInfoGauge.
    TownPubInfoGauge* getGauge(int kind) const { return gauges[static_cast<std::size_t>(kind)]; }
    platform::Node* getCountsBox() const { return countsBox; }
    ZubNode::ZubLabel* getSalesCountLabel() const { return salesCountLabel; }
    ZubNode::ZubLabel* getGuestCountLabel() const { return guestCountLabel; }
    TextButton* getAdsInvestButton() const { return adsInvestButton; }
    TextButton* getInvestButton() const { return investButton; }
    ZubNode::ZubSpriteButton* getDetailButton() const { return detailButton; }
    TextButton* getCollectButton() const { return collectButton; }
    GameButton* getBonusButton() const { return bonusButton; }
    platform::Node* getSalesCover() const { return salesCover; }
    ZubNode::ZubLabel* getSalesTimeLabel() const { return salesTimeLabel; }
    ZubNode::ZubLabel* getSpeechLabel() const { return speechLabel; }
    platform::ScrollView* getSalesView() const { return salesView; }
    const std::vector<TownPubTodaySalesCell*>& getSalesCells() const { return salesCells; }
    int getAdWait() const { return adWait; }
    int getSalesWait() const { return salesWait; }

    const char* getTypeName() const override { return kName; }
    ~TownPubInfoPopup() override;

protected:
    TownPubInfoPopup() = default;

private:
    void buildTop(platform::Node* background, float& pictureBottom);
    void buildTabs(platform::Node* area, const platform::Size& areaSize);
    void buildInfoPage(platform::Node* page, const platform::Size& size);
    void buildSalesPage(platform::Node* page, const platform::Size& size);
    void drawTabLooks(bool infoSelected);
    void drawGauges();
    void drawAdsInvestButton();
    void drawSalesGrid();
    void setAdsInvestWaiting(int seconds);

    // Reapplied to a tab after each texture swap in drawTabLooks.
    platform::Size tabSize;
    // In this array and the next two, index 0 is the information tab and index 1 the sales tab.
    ZubNode::ZubSpriteButton* tabs[2] = {nullptr, nullptr};
    platform::Sprite* tabDots[2] = {nullptr, nullptr};
    ZubNode::ZubLabel* tabLabels[2] = {nullptr, nullptr};
    platform::Node* salesTabCover = nullptr;
    platform::Node* infoPage = nullptr;
    platform::Node* salesPage = nullptr;
    platform::Scale9Sprite* speechBubble = nullptr;
    ZubNode::ZubLabel* speechLabel = nullptr;

    ZubNode::ZubLabel* levelLabel = nullptr;
    ZubNode::ZubSpriteButton* detailButton = nullptr;
    platform::Sprite* exterior = nullptr;
    TownPubInfoGauge* gauges[3] = {nullptr, nullptr, nullptr};
    // Shares its role with the level-up item gauge: drawGauges leaves exactly one of the two
    // visible.
    platform::Node* countsBox = nullptr;
    ZubNode::ZubLabel* salesCountLabel = nullptr;
    ZubNode::ZubLabel* guestCountLabel = nullptr;
    TextButton* investButton = nullptr;
    TextButton* adsInvestButton = nullptr;
    platform::Node* investCover = nullptr;
    platform::Node* adsInvestCover = nullptr;

    platform::ScrollView* salesView = nullptr;
    platform::Node* salesCover = nullptr;
    ZubNode::ZubLabel* salesCoverTitle = nullptr;
    ZubNode::ZubLabel* salesTimeLabel = nullptr;
    ZubNode::ZubLabel* bonusNote = nullptr;
    GameButton* bonusButton = nullptr;
    TextButton* collectButton = nullptr;
    // Cells are kept and reused between draws; cell i shows sale i, and cells beyond today's count
    // stay hidden.
    std::vector<TownPubTodaySalesCell*> salesCells;

    // Seconds left, counted down locally once a second and loaded afresh from UserInfo when the
    // page is drawn.
    int adWait = 0;
    int salesWait = 0;
};
