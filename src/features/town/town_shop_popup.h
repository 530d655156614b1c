#pragma once
#include <vector>

#include "data/world/info_npc_shop_list.h"
#include "scene/popup_base.h"
#include "toolkit/node_forwards.h"

class CellTownShop;
class CountBox;
class GameButton;
class InfoNpcShop;

// The shop window of a town shop NPC: the secret shop (gems), the medal, quest and dungeon shops
// (their own items). Three columns of lines, the countdown to the next free refresh, the free,
// paid and advert refreshes and, in the secret shop, the discount advert. The HUD builds one and
// keeps it; every opening reads the shop from the server first.
class TownShopPopup : public PopupBase {
public:
    // The refresh kinds of the messages.
    static constexpr int kRefreshFree = 0;
    static constexpr int kRefreshGems = 1;
    static constexpr int kRefreshAdvert = 2;

    static TownShopPopup* create();

    using PopupBase::showPopup;
    // Opens (or reads again) the shop of that type; toTop scrolls the list to its start.
    void showPopup(E_NpcShopType type, int townIndex, int npcIndex, bool toTop);
    void hidePopup() override;
    void removePopup() override;
    void initUI() override;
    void update(float dt) override;

    void drawInfo(bool toTop);
    void drawList(bool toTop);
    void drawTime();
    void setSpeechAction();
    void setShopListVisible(bool visible);

    void onClick_Close();
    void onClick_Change(ZubNode::ZubButtonItem* sender);
    void onClick_Ads();
    // The buy callback of every line cell: the line's key (from 0) and its reward index.
    void setShopBuy(int slot, int rewardIdx);
    void refreshShop(int kind);
    void sendAdsTimeCheck();
    void recvAdsTimeCheck();
    void callBackUnityAds(int result);
    static bool checkAdsResult(int result);
    void callShopDiscount();
    // After a purchase or the discount: an open shop is read again and redrawn in place; a closed
    // one still has its lines read into the shop state, with no cover and no redraw.
    void readShopAgain();
    // Steps the stored town to the next (or previous) town whose world-map tile is a town; a full
    // pass without one keeps it.
    void loadTownIndex(bool forward);

    E_NpcShopType getShopType() const { return shopType; }
    int getTownIndex() const { return townIndex; }
    int getNpcIndex() const { return npcIndex; }
    InfoNpcShop* getShop() const { return shop; }
    const std::vector<CellTownShop*>& getCells() const { return cells; }
    platform::ScrollView* getListView() const { return listView; }
    CountBox* getCountBox() const { return countBox; }
    GameButton* getRefreshButton() const { return refreshButton; }
    GameButton* getAdvertButton() const { return advertButton; }
    GameButton* getDiscountButton() const { return discountButton; }
    ZubNode::ZubLabel* getTitleLabel() const { return titleLabel; }
    ZubNode::ZubLabel* getInfoLabel() const { return infoLabel; }
    ZubNode::ZubLabel* getTimeLabel() const { return timeLabel; }
    ZubNode::ZubLabel* getSpeechLabel() const { return speechLabel; }
    int getInfoDraws() const { return infoDraws; }

    const char* getTypeName() const override { return "TownShopPopup"; }
    ~TownShopPopup() override;

protected:
    TownShopPopup() = default;

private:
    bool isSecretShop() const;
    int refreshPrice() const;
    void confirmChange(int kind);
    void watchRefreshAdvert();
    // opening: the reply shows the popup; otherwise it only redraws a popup still shown. covered:
    // the loading cover is up while the read is out.
    void readShop(bool toTop, bool opening, bool covered);
    void readSecretShopAgain();
    void recvShopRead(bool toTop, bool opening);
    void drawDiscountButton();

    E_NpcShopType shopType = E_NpcShopType::NONE;
    int townIndex = 0;
    int npcIndex = 0;
    InfoNpcShop* shop = nullptr;
    float secondSeconds = 0.0f;
    float speechSeconds = 0.0f;
    // The secret shop asks again once a second while its refresh time is out, none while hidden.
    float sinceSecretRead = 0.0f;
    bool updating = false;
    int infoDraws = 0;
    std::vector<CellTownShop*> cells;
    platform::Sprite* backdrop = nullptr;
    platform::Sprite* portrait = nullptr;
    platform::Sprite* bubble = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    ZubNode::ZubLabel* speechLabel = nullptr;
    platform::Sprite* panel = nullptr;
    ZubNode::ZubLabel* titleLabel = nullptr;
    platform::ScrollView* listView = nullptr;
    CountBox* countBox = nullptr;
    ZubNode::ZubLabel* infoLabel = nullptr;
    ZubNode::ZubLabel* timeLabel = nullptr;
    GameButton* advertButton = nullptr;
    GameButton* refreshButton = nullptr;
    GameButton* discountButton = nullptr;
};
