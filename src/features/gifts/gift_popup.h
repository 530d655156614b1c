#pragma once
#include <array>

#include "platform/core/ref_vector.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class GiftADSItem;
class GiftItem;
class InfoGift;
class TextButton;

// The mailbox: the posts not yet received (with the advert row on top) and those received, in
// two tabs; each post is received on its row or all at once within the bag's room. Built once by
// the HUD and kept hidden between openings; every opening reads the posts again.
class GiftPopup : public PopupBase {
public:
    static constexpr const char* kName = "GiftPopup";
    static constexpr int kUnreceivedTab = 0;
    static constexpr int kReceivedTab = 1;

    static GiftPopup* create();
    ~GiftPopup() override;

    void initUI() override;
    void showPopup() override;
    void hidePopup() override;
    void removePopup() override;

    void onClick_Tab(ZubNode::ZubButtonItem* sender);
    void onClick_Close();
    void onClick_All();
    void onClick_One(InfoGift* gift);
    // One step of receiving everything; also run by the tutorial.
    void sendNewAllReceive();
    void drawUI(bool keepOffset);
    void drawSelectScrollView();

    int getCurrentTab() const { return currentTab; }
    platform::ScrollView* getScrollView(int tab) const;
    ZubNode::ZubButtonItem* getTabButton(int tab) const;
    TextButton* getAllButton() const { return allButton; }
    ZubNode::ZubSpriteButton* getCloseButton() const { return closeButton; }
    ZubNode::ZubLabel* getEmptyLabel() const { return emptyLabel; }
    GiftADSItem* getAdsItem() const { return adsItem; }
    const platform::RefVector<InfoGift>& getUnreceivedList() const { return unreceived; }
    const platform::RefVector<InfoGift>& getReceivedList() const { return received; }
    // The shown rows of a tab, in list order.
    std::vector<GiftItem*> getShownRows(int tab) const;

    const char* getTypeName() const override { return "GiftPopup"; }

protected:
    GiftPopup() = default;

private:
    void drawEmptyNotice();
    // Sorts the player's posts into the two lists; only the unreceived tab does.
    void sortPosts();

    int currentTab = kUnreceivedTab;
    ZubNode::ZubLabel* emptyLabel = nullptr;
    std::array<platform::ScrollView*, 2> scrollViews{};
    std::array<ZubNode::ZubButtonItem*, 2> tabButtons{};
    TextButton* allButton = nullptr;
    ZubNode::ZubSpriteButton* closeButton = nullptr;
    platform::RefVector<InfoGift> unreceived;
    platform::RefVector<InfoGift> received;
    GiftADSItem* adsItem = nullptr;
    std::array<platform::RefVector<GiftItem>, 2> rowPools;
    // Mail picked in the running receive-all, so a reply that marks another post cannot loop.
    std::vector<int> pickedInRun;
};
