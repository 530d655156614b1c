#pragma once
#include "data/world/info_npc_shop_list.h"
#include "platform/scene/layer_color.h"
#include "platform/scene/node.h"
#include "toolkit/node_forwards.h"

class CountBox;

// One shop of the shopping street: its keeper's portrait, name, description and the player's
// amount of its currency, behind a lock cover while the shop's content is closed. A tap opens the
// shop, or says why it is closed.
class TownMultiShopCell : public platform::Node {
public:
    // Null when the card cannot be built.
    static TownMultiShopCell* create(E_NpcShopType type, platform::ScrollView* view);

    void initUI(platform::ScrollView* view);
    void drawInfo();
    void onClick_Shop(ZubNode::ZubButtonItem* sender);

    E_NpcShopType getShopType() const { return shopType; }
    ZubNode::ZubSpriteButton* getButton() const { return button; }
    CountBox* getCountBox() const { return countBox; }
    platform::Node* getLockCover() const { return lockCover; }
    ZubNode::ZubLabel* getNameLabel() const { return nameLabel; }
    ZubNode::ZubLabel* getDescLabel() const { return descLabel; }

    const char* getTypeName() const override { return "TownMultiShopCell"; }

protected:
    explicit TownMultiShopCell(E_NpcShopType type) : shopType(type) {}

private:
    E_NpcShopType shopType;
    ZubNode::ZubSpriteButton* button = nullptr;
    platform::Sprite* portrait = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    ZubNode::ZubLabel* descLabel = nullptr;
    CountBox* countBox = nullptr;
    platform::LayerColor* lockCover = nullptr;
};
