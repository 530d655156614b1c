#pragma once
#include <cstdint>
#include <string>

#include "platform/core/geometry.h"
#include "toolkit/zub_sprite_button.h"

// The general action button of popups and list cells: a main label, a price label, a content
// icon and a hidden alarm dot, restyled completely by its type (the layout) and colour.
class GameButton : public ZubNode::ZubSpriteButton {
public:
    enum Type : std::int32_t {
        TYPE_TEXT = 0,
        // The text over an amount.
        TYPE_TEXT_AMOUNT = 1,
        // A gem price in the main label, the gem at the left.
        TYPE_GEM = 2,
        TYPE_GEM_PURPLE = 3,
        TYPE_TEXT_GEM_AMOUNT = 4,
        TYPE_TEXT_GEM_AMOUNT_SMALL = 5,
        // The text over a price, the price's icon at the left.
        TYPE_PRICE = 6,
        TYPE_ADS = 7,
        TYPE_ADS_STACKED = 8,
        TYPE_ADS_WIDE = 9,
        TYPE_ADS_FREE = 10,
    };
    // Every value but 0 looks like 1.
    enum Color : std::int32_t {
        COLOR_GREEN = 0,
        COLOR_PURPLE = 1,
    };

    // Outside any scroll view; null when the base cannot be initialised.
    static GameButton* create(Type type, const platform::Size& size, const Listener& callback);
    static GameButton* create(Type type, Color color, const platform::Size& size, const Listener& callback);

    void setButtonType(Type type, Color color);
    void setButtonType(Type type);
    void setButtonType(Color color);
    Type getButtonType() const { return type; }
    Color getButtonColor() const { return color; }

    // A size of 0 keeps the font size.
    void setText(const std::string& text, float size);
    void setTextSize(float size);
    // Types 4 and 5 prefix "x"; types 2 and 3 show the price in the main label.
    void setPriceText(const std::string& text, float size);
    void setPriceText(std::uint32_t amount, float size);
    void setPriceTextSize(float size);
    void setPriceData(int rewardType, int index, std::uint32_t amount);
    void setPriceIcon(int rewardType, int index);
    void setPriceIcon(const std::string& path);
    // A scale of -1 keeps the icon's scale.
    void setIcon(const std::string& path, float scale);
    // A new icon from a cached frame, where the old one stood.
    void setSpriteFrameIcon(const std::string& frameName, float scale);
    void setIconSize(float scale);

    void setContentSize(const platform::Size& size) override;
    void setEnabled(bool enabled) override;

    const char* getTypeName() const override { return "GameButton"; }

protected:
    GameButton() = default;

private:
    void initButton(Type type, Color color, const platform::Size& size);
    void drawButton();
    void setButtonEffect();
    bool isGreen() const { return color == COLOR_GREEN; }

    Type type = TYPE_TEXT;
    Color color = COLOR_GREEN;
};
