#pragma once
#include <functional>
#include <string>

#include "data/world/info_npc_shop.h"
#include "data/world/info_npc_shop_list.h"
#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

class CellItem;

// One goods tile of the town NPC shops and the event shops: the goods' name and icon, a price
// button and a sold-out cover. The owning shop sends the purchase; the cell only checks that the
// player holds the price and says why not.
class CellTownShop : public platform::Node {
public:
    // (shop line index, reward index).
    using BuyCallback = std::function<void(int, int)>;

    static constexpr const char* kTileImage = "res/ui/town/town_shop_item_bg.png";

    // The owner allocates it, sets its buy callback, scroll view and line, and places it.
    CellTownShop();

    // No goods: the line index -1.
    void initData();
    void setInfo(E_NpcShopType kind, const InfoNpcShop::ShopData& line, bool gradePoint);
    void drawInfo(bool gradePoint);
    // Lets a drag inside the owning list pass without tapping the tile.
    void setScrollView(platform::ScrollView* view);
    void setBuyCallback(BuyCallback callback) { buyCallback = std::move(callback); }

    void onClick_Buy(ZubNode::ZubButtonItem* sender);
    void onClick_Detail(ZubNode::ZubButtonItem* sender);
    // Pays when the player holds the price, else explains the shortage.
    void cbYes();

    const InfoNpcShop::ShopData& getShopData() const { return line; }
    E_NpcShopType getShopKind() const { return kind; }
    const std::string& getName() const { return name; }
    CellItem* getItemCell() const { return itemCell; }
    ZubNode::ZubLabel* getNameLabel() const { return nameLabel; }
    platform::Sprite* getTile() const { return tile; }
    ZubNode::ZubSpriteButton* getDetailButton() const { return detailButton; }
    ZubNode::ZubSpriteButton* getBuyButton() const { return buyButton; }
    ZubNode::ZubLabel* getPriceLabel() const { return priceLabel; }
    platform::Sprite* getPriceIcon() const { return priceIcon; }
    platform::Node* getSoldOutCover() const { return soldOut; }

    const char* getTypeName() const override { return "CellTownShop"; }

protected:
    bool init() override;

private:
    int shopKindNumber() const { return static_cast<int>(kind); }

    InfoNpcShop::ShopData line;
    std::string name;
    E_NpcShopType kind = E_NpcShopType::NONE;
    BuyCallback buyCallback;
    CellItem* itemCell = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    platform::Sprite* tile = nullptr;
    ZubNode::ZubSpriteButton* detailButton = nullptr;
    ZubNode::ZubSpriteButton* buyButton = nullptr;
    ZubNode::ZubLabel* priceLabel = nullptr;
    platform::Sprite* priceIcon = nullptr;
    platform::Node* soldOut = nullptr;
};
