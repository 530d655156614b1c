#pragma once
#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

class GameButton;
class InfoShop;
class TextButton;

// One monthly product of the package shop. The two monthly cards take the large layout, with a
// claim button that opens the day's pick; every other product the basic layout. Once owned, a row
// shows its days left and the texts of the product's renewal product. Its height is its content
// height after drawInfo.
class PackagePopupShopCell : public platform::Node {
public:
    static constexpr float kWidth = 680.0f;

    static PackagePopupShopCell* create();

    void setScrollView(platform::ScrollView* view);
    // Borrowed; the list keeps the shop table alive.
    void setShopInfo(InfoShop* product) { shopInfo = product; }
    InfoShop* getShopInfo() const { return shopInfo; }
    void drawInfo();
    void drawMonthlyBigSize();
    void drawMonthlyBasicSize();
    void onClick_Get(ZubNode::ZubButtonItem* sender);
    void readPensionsData();
    void redrawPackagePopup(const char* reply);

    // The product whose texts (and, in the basic layout, price) an owned product shows; 0 for none.
    static int renewalOf(int product);

    GameButton* getBuyButton() const { return buyButton; }
    TextButton* getGetButton() const { return getButton; }
    platform::Sprite* getGetAlarm() const { return getAlarm; }
    platform::Sprite* getIconFrame() const { return iconFrame; }
    platform::Sprite* getIcon() const { return icon; }
    ZubNode::ZubLabel* getDaysLabel() const { return daysLabel; }
    ZubNode::ZubLabel* getNameLabel() const { return nameLabel; }
    ZubNode::ZubLabel* getDescLabel() const { return descLabel; }
    platform::Scale9Sprite* getBonusPlate() const { return bonusPlate; }
    ZubNode::ZubLabel* getBonusLabel() const { return bonusLabel; }

    const char* getTypeName() const override { return "PackagePopupShopCell"; }

protected:
    PackagePopupShopCell() = default;
    bool initCell();

private:
    // The renewal product's record, or the product itself when the shop table lacks it.
    InfoShop* shownProduct() const;
    void setBackgroundHeight(float height);
    void drawDaysText(const char* key, int days);
    void placeCommon();

    InfoShop* shopInfo = nullptr;
    platform::Scale9Sprite* background = nullptr;
    GameButton* buyButton = nullptr;
    TextButton* getButton = nullptr;
    platform::Sprite* getAlarm = nullptr;
    platform::Sprite* iconFrame = nullptr;
    platform::Sprite* icon = nullptr;
    ZubNode::ZubLabel* daysLabel = nullptr;
    platform::Sprite* eventTag = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    ZubNode::ZubLabel* descLabel = nullptr;
    platform::Scale9Sprite* bonusPlate = nullptr;
    ZubNode::ZubLabel* bonusLabel = nullptr;
};
