#pragma once
#include <cstdint>
#include <string>

#include "platform/core/geometry.h"
#include "toolkit/zub_sprite_button.h"

// The general action button of popups and list cells: a text, a price with its icon, and a hidden
// alarm dot, laid out by its type. Only the price layout is built so far.
class GameButton : public ZubNode::ZubSpriteButton {
public:
    enum Type : std::int32_t {
        // The text over a price, the price's icon at the left.
        TYPE_PRICE = 6,
    };

    // Outside any scroll view; null when the base cannot be initialised.
    static GameButton* create(Type type, const platform::Size& size, const Listener& callback);

    // A size of 0 keeps the font size.
    void setText(const std::string& text, float size);
    void setPriceText(const std::string& text, float size);
    void setPriceIcon(const std::string& path);
    void setEnabled(bool enabled) override;

    const char* getTypeName() const override { return "GameButton"; }

protected:
    GameButton() = default;

private:
    void initButton(Type type, const platform::Size& size);
    void drawButton();
    void setButtonEffect();

    Type type = TYPE_PRICE;
};
