#pragma once
#include <cstdint>
#include <string>

#include "platform/core/geometry.h"
#include "platform/scene/sprite.h"
#include "toolkit/zub_sprite_button.h"

// The one-text button of nearly every confirm, close, select and tab action.
class TextButton : public ZubNode::ZubSpriteButton {
public:
    // The look, chosen at creation.
    enum TYPE : std::int32_t {
        TYPE_GREEN = 0,
        TYPE_PURPLE = 1,
        TYPE_HIGHLIGHT = 2,
        // A tab: disabled marks the selected one.
        TYPE_TAB = 3,
        // The purple look, for the secondary action beside a green one; a screen that wants
        // its text outlined in black sets that on the label itself.
        TYPE_OUTLINED = 4,
    };

    // Outside any scroll view; null when the base cannot be initialised.
    static TextButton* create(TYPE type, const platform::Size& size, const Listener& callback);
    // With the caller's own pictures for the three states.
    static TextButton* create(TYPE type, const std::string& normal, const std::string& selected,
                              const std::string& disabled, const platform::Size& size,
                              const Listener& callback);

    // A size of 0 keeps the font size.
    void setText(const std::string& text, float size);
    void setTextSize(float size);
    void setEnabled(bool enabled) override;
    // The alarm dot at the top-right corner: the first icon, made hidden with the button.
    void setAlarm(bool on);
    bool isAlarm() const { return icon != nullptr && icon->isVisible(); }

    const char* getTypeName() const override { return "TextButton"; }

protected:
    TextButton() = default;

private:
    void initButton(TYPE type, const platform::Size& size);

    TYPE type = TYPE_GREEN;
};
