#pragma once
#include <functional>

#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

class InfoCostume;

// One costume card of the costume shop and of the costume package popup: the costume posed on
// its hero's figure, its name, and a buy button with its price or the owned mark. The card above
// the buy button opens the costume's detail while it is not owned.
class CellCostumeShop : public platform::Node {
public:
    using Handler = std::function<void(ZubNode::ZubButtonItem*)>;

    // A null costume gives a card that hides itself.
    static CellCostumeShop* create(int costumeIdx, InfoCostume* costume);

    void initUI();
    void drawInfo();
    // Replaces what the buy button does.
    void setCallback(Handler handler) { buyHandler = std::move(handler); }
    void setScrollView(platform::ScrollView* view);
    void onClick_Buy(ZubNode::ZubButtonItem* sender);
    void onClick_Detail(ZubNode::ZubButtonItem* sender);

    int getCostumeIdx() const { return costumeIdx; }
    InfoCostume* getCostume() const { return costume; }
    platform::Sprite* getBackground() const { return background; }
    ZubNode::ZubLabel* getNameLabel() const { return nameLabel; }
    ZubNode::ZubLabel* getPriceLabel() const { return priceLabel; }
    ZubNode::ZubLabel* getOwnedLabel() const { return ownedLabel; }
    platform::Sprite* getPriceIcon() const { return priceIcon; }
    ZubNode::ZubSpriteButton* getBuyButton() const { return buyButton; }
    ZubNode::ZubSpriteButton* getDetailButton() const { return detailButton; }
    platform::SkeletonAnimation* getSkeleton() const { return skeleton; }

    const char* getTypeName() const override { return "CellCostumeShop"; }

protected:
    CellCostumeShop(int idx, InfoCostume* record) : costumeIdx(idx), costume(record) {}

private:
    void buy();

    int costumeIdx = 0;
    InfoCostume* costume = nullptr;
    Handler buyHandler;
    platform::Sprite* background = nullptr;
    platform::SkeletonAnimation* skeleton = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    ZubNode::ZubSpriteButton* buyButton = nullptr;
    platform::Sprite* priceIcon = nullptr;
    ZubNode::ZubLabel* priceLabel = nullptr;
    ZubNode::ZubLabel* ownedLabel = nullptr;
    ZubNode::ZubSpriteButton* detailButton = nullptr;
};
