#pragma once
#include <cstdint>
#include <string>

#include "data/e_goods.h"
#include "platform/core/geometry.h"
#include "toolkit/zub_sprite_button.h"

// A button with a title, a price and the price's currency icon.
class PriceButton : public ZubNode::ZubSpriteButton {
public:
    // The look, chosen at creation: 0 and 1 are price looks, the price under the title; 2 and up are plain
    // looks, title and price side by side.
    enum TYPE : std::int32_t {
        TYPE_PRICE_GREEN = 0,
        TYPE_PRICE_PURPLE = 1,
        TYPE_PLAIN_GREEN = 2,
        TYPE_PLAIN_PURPLE = 3,
    };

    // Outside any scroll view; null when the base cannot be initialised.
    static PriceButton* create(TYPE type, const platform::Size& size, const Listener& callback);

    // A size of 0 keeps the font size.
    void setTitleText(const std::string& text, float size);
    void setPriceText(const std::string& text, float size);
    void setTitleTextSize(float size);
    void setPriceTextSize(float size);
    void setPriceIcon(E_GOODS goods);
    void setPriceIconScale(float scale);
    // The amount in plain decimal and the reward's icon.
    void setPriceData(int rewardType, int index, int amount);
    // The free look hides the price; looks 4 and up have none.
    void setFreeButton(bool free);
    void setEnabled(bool enabled) override;
    // The price and its currency icon, for screens that move or hide them.
    ZubNode::ZubLabel* getPriceLabel() const { return label2; }
    platform::Sprite* getPriceIcon() const { return icon2; }

    const char* getTypeName() const override { return "PriceButton"; }

protected:
    PriceButton() = default;

private:
    void initButton(TYPE type, const platform::Size& size);
    bool isPriceLook() const { return type == TYPE_PRICE_GREEN || type == TYPE_PRICE_PURPLE; }

    TYPE type = TYPE_PRICE_GREEN;
};
