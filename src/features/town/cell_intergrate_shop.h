#pragma once
#include <cstdint>
#include <functional>

#include "data/rewards/struct_reward.h"
#include "platform/scene/scale9_sprite.h"
#include "toolkit/node_forwards.h"

class CellItem;

// One good of the integrated shop's grid: its name, item, price button, the tick of the
// selection mode and the sold-out cover. Its tag is the slot of the good it shows.
class CellIntergrateShop : public platform::Scale9Sprite {
public:
    using SlotCallback = std::function<void(int slot)>;

    static constexpr float kWidth = 220.0f;
    static constexpr float kHeight = 290.0f;

    // buy runs from the price button with the cell's slot. Null when it cannot be built.
    static CellIntergrateShop* create(platform::ScrollView* grid, SlotCallback buy);
    ~CellIntergrateShop() override;

    void setData(std::uint8_t category, const StructReward& goods);
    void showCheck();
    // keepLocked leaves the item and price buttons as they are.
    void hideCheck(bool keepLocked);
    // Ticks an unticked cell and records its slot; a ticked one stays as it is.
    void setCheck();
    // Flips the tick and the slot in the selection list, then tells changeCallback.
    void toggleCheck();
    bool isChecked() const;
    bool isSoldOut() const;
    // Shows or hides the tick alone, as select-all does.
    void setTickShown(bool shown);

    std::uint8_t getCategory() const { return category; }
    ZubNode::ZubSpriteButton* getCover() const { return cover; }
    ZubNode::ZubSpriteButton* getPriceButton() const { return priceButton; }
    ZubNode::ZubLabel* getPriceLabel() const { return priceLabel; }
    ZubNode::ZubLabel* getNameLabel() const { return nameLabel; }
    platform::Sprite* getPriceIcon() const { return priceIcon; }
    platform::Sprite* getTick() const { return tick; }
    platform::Sprite* getTickBox() const { return tickBox; }
    platform::LayerColor* getSoldOutCover() const { return soldOut; }
    CellItem* getItemCell() const { return itemCell; }

    SlotCallback buyCallback;
    std::function<void()> changeCallback;
    SlotCallback groupCallback;

    const char* getTypeName() const override { return "CellIntergrateShop"; }

protected:
    CellIntergrateShop() = default;

private:
    // Builds the cell's nodes; the grid and the buy callback are set before.
    void initUI();
    void setButtonsTouchable(bool touchable);

    std::uint8_t category = 0;
    const StructReward* goods = nullptr;
    ZubNode::ZubSpriteButton* cover = nullptr;
    ZubNode::ZubLabel* nameLabel = nullptr;
    CellItem* itemCell = nullptr;
    ZubNode::ZubSpriteButton* priceButton = nullptr;
    ZubNode::ZubLabel* priceLabel = nullptr;
    platform::Sprite* priceIcon = nullptr;
    platform::Sprite* tick = nullptr;
    platform::Sprite* tickBox = nullptr;
    platform::ScrollView* grid = nullptr;
    platform::LayerColor* soldOut = nullptr;
};
