#pragma once
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class PriceButton;

// The bag extension: more room bought with gems up to the gem cap, or earned with a watched
// advert (at once while the advert pass runs) up to the advert cap and after the advert's cool
// time. Made per use by the inventory tab and removed when closed.
class InventoryBuyPopup : public PopupBase {
public:
    static constexpr const char* kName = "InventoryBuyPopup";
    // The bag advert's timer in the player's content timers.
    static constexpr int kBagAdvertTimer = 24;

    // Null when it cannot be made.
    static InventoryBuyPopup* create();

    void initUI() override;
    void showPopup() override;
    // Stops the cool-time ticker first.
    void hidePopup() override;

    void onClick_closeBtn(ZubNode::ZubButtonItem* sender);
    void onClick_buyBtn(ZubNode::ZubButtonItem* sender);
    void onClick_adsBtn(ZubNode::ZubButtonItem* sender);
    // Both sections from the bag sizes, the caps and the advert's cool time.
    void drawInfo();
    // The waiting plate's countdown; the advert button comes back once the cool time has run out.
    void countingRestAdsTime();
    // Neither needs the popup: a video may end after it was closed.
    static void sendADSInventory();
    static void recvAdsResult(int result);
    // After any reply to an extension: redraws what shows the bag; an advert extension also counts
    // the advert and the daily advert quest.
    static void recvADSInventory();
    static void recvBuyInventory();

    PriceButton* getBuyButton() const { return buyButton; }
    platform::Node* getBuyPlate() const { return buyPlate; }
    ZubNode::ZubButtonItem* getAdsButton() const { return adsButton; }
    platform::Node* getAdsPlate() const { return adsPlate; }
    ZubNode::ZubLabel* getAdsPlateLabel() const { return adsPlateLabel; }
    ZubNode::ZubLabel* getBuyDescription() const { return buyDescription; }
    ZubNode::ZubLabel* getAdsDescription() const { return adsDescription; }
    platform::Sprite* getAdsIcon() const { return adsIcon; }

    const char* getTypeName() const override { return "InventoryBuyPopup"; }

protected:
    InventoryBuyPopup() = default;

private:
    // Redraws the screens that show the bag once an extension's reply has been applied.
    static void redrawBagScreens();

    platform::Node* background = nullptr;
    ZubNode::ZubLabel* buyDescription = nullptr;
    PriceButton* buyButton = nullptr;
    platform::Node* buyPlate = nullptr;
    ZubNode::ZubLabel* adsDescription = nullptr;
    ZubNode::ZubButtonItem* adsButton = nullptr;
    platform::Sprite* adsIcon = nullptr;
    platform::Node* adsPlate = nullptr;
    ZubNode::ZubLabel* adsPlateLabel = nullptr;
};
