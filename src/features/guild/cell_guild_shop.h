#pragma once
#include "platform/scene/node.h"

class CellItem;
class InfoGuildShopItem;
namespace platform {
class ScrollView;
class Sprite;
}  // namespace platform
namespace ZubNode {
class ZubButtonItem;
class ZubLabel;
class ZubSpriteButton;
}  // namespace ZubNode

// One card of the guild shop: the goods a row sells with its name, and the buy button with the
// row's price in guild coins. The row is borrowed from the game data.
class CellGuildShop : public platform::Node {
public:
    CellGuildShop(int position, InfoGuildShopItem* item);

    void setScrollView(platform::ScrollView* view);
    void drawInfo();
    void onClick_Buy(ZubNode::ZubButtonItem* button);
    void onClick_Detail(ZubNode::ZubButtonItem* button);

    int getPosition() const { return position; }
    InfoGuildShopItem* getItem() const { return item; }
    platform::Sprite* getBackground() const { return background; }
    ZubNode::ZubLabel* getNameLabel() const { return nameLabel; }
    ZubNode::ZubLabel* getPriceLabel() const { return priceLabel; }
    platform::Sprite* getPriceIcon() const { return priceIcon; }
    ZubNode::ZubSpriteButton* getBuyButton() const { return buyButton; }
    CellItem* getItemCell() const { return itemCell; }

    const char* getTypeName() const override { return "CellGuildShop"; }

private:
    void initUI();
    void confirmCount(int count);
    void purchase(int count);

    int position = 0;
    InfoGuildShopItem* item = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    platform::Sprite* background = nullptr;
    ZubNode::ZubSpriteButton* detailArea = nullptr;
    ZubNode::ZubSpriteButton* buyButton = nullptr;
    CellItem* itemCell = nullptr;
    ZubNode::ZubLabel* priceLabel = nullptr;
    platform::Sprite* priceIcon = nullptr;
};
