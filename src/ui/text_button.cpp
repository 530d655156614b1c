/*
 * Makes text buttons whose pictures, title style and press effect follow from their type. Both
 * create functions end in initButton, which builds the title and the alarm dot and then lets
 * setEnabled apply the look. From then on setEnabled restyles the title at each change of state.
 * The title may be missing, and the methods that touch it allow for that.
 */
#include "ui/text_button.h"

#include <algorithm>
#include <cmath>
#include <new>

#include "toolkit/language.h"
#include "toolkit/zub_label.h"
#include "ui/button_look.h"

namespace {

struct TextButtonImages {
    const char* normal;
    const char* disabled;
};

TextButtonImages textButtonImagesOf(TextButton::TYPE type) {
    switch (type) {
        case TextButton::TYPE_GREEN:
            return {"res/ui/common/common_btn_1.png", "res/ui/common/common_btn_1_off.png"};
        case TextButton::TYPE_HIGHLIGHT:
            return {"res/ui/common/common_btn_11_on.png", "res/ui/common/common_btn_1_off.png"};
        case TextButton::TYPE_TAB:
            // For a tab the disabled picture is the "on" one: the chosen tab is the one that is
            // disabled.
            return {"res/ui/common/common_btn_13_off.png", "res/ui/common/common_btn_13_on.png"};
        default:
            return {"res/ui/common/common_btn_2.png", "res/ui/common/common_btn_1_off.png"};
    }
}

}  // namespace

TextButton* TextButton::create(TYPE type, const platform::Size& size, const Listener& callback) {
    const TextButtonImages images = textButtonImagesOf(type);
    // The normal picture also serves as the selected one, so a press shows only through the scale
    // or colour action.
    return create(type, images.normal, images.normal, images.disabled, size, callback);
}

TextButton* TextButton::create(TYPE type, const std::string& normal, const std::string& selected,
                               const std::string& disabled, const platform::Size& size,
                               const Listener& callback) {
    auto* button = new (std::nothrow) TextButton;
    if (!button) return nullptr;
    if (!button->initWithSprite(true, nullptr, normal, selected, disabled, callback)) {
        delete button;
        return nullptr;
    }
    // The caller gets an autoreleased button and must add it to a parent or retain it to keep it.
    button->autorelease();
    button->initButton(type, size);
    return button;
}

void TextButton::initButton(TYPE buttonType, const platform::Size& size) {
    // Stored before setEnabled runs below, since that picks the title's style by type.
    type = buttonType;
    setTextureSize(size);
    // 52 less than the height, rounded down and held between 28 and 32: a height of 84 gives 32,
    // 82.5 gives 30 and 70 gives 28.
    const float fontSize = std::clamp(std::floor(size.height - 52.0f), 28.0f, 32.0f);
    createLabel("", Language::CommonFont(), fontSize, button_look::kTextColor);
    if (label) {
        button_look::shadow(*label);
        label->enableOutline(platform::Color4B::BLACK, 1);
        label->setAlignment(platform::TextHAlignment::CENTER, platform::TextVAlignment::CENTER);
    }
    button_look::addAlarmDot(*this);
    // Has to follow createLabel, or there would be no title to style.
    setEnabled(true);
    if (type == TYPE_TAB) {
        if (label) label->setPositionY(size.height * 0.53f);
        actionColor(0.05f, platform::Color3B::WHITE, platform::Color3B(200, 200, 200),
                    platform::Color3B::WHITE);
    } else {
        if (label) label->setPositionY(size.height * 0.5f + 6.0f);
        actionScale(0.05f, 1.0f, 0.9f, 1.0f);
    }
}

void TextButton::setText(const std::string& text, float size) {
    if (!label) return;
    label->setString(text);
    // A size of 0 keeps the present font size.
    if (size != 0.0f) setTextSize(size);
}

void TextButton::setTextSize(float size) {
    if (label) button_look::setFontSize(*label, size);
}

void TextButton::setEnabled(bool enabled) {
    ZubSpriteButton::setEnabled(enabled);
    if (!label) return;
    if (type == TYPE_TAB) {
        if (enabled) {
            // An open tab has a flat brown title. The other branch must set outline and shadow
            // again, because disableEffect has removed them.
            label->disableEffect();
            label->setColor(platform::Color3B(125, 108, 82));
        } else {
            label->enableOutline(platform::Color4B::BLACK, 1);
            button_look::shadow(*label);
            label->setColor(button_look::kTextColor);
        }
        return;
    }
    // Only the outline changes with the state here: black when disabled, otherwise green or purple
    // by type. The highlight type stays black in both states.
    if (!enabled || type == TYPE_HIGHLIGHT) {
        label->enableOutline(platform::Color4B::BLACK, 1);
    } else {
        label->enableOutline(type == TYPE_GREEN ? button_look::kGreenOutline : button_look::kPurpleOutline,
                             1);
    }
}

void TextButton::setAlarm(bool on) {
    // Switches whatever `icon` holds, so giving the button another icon would make this show and
    // hide that one.
    if (icon) icon->setVisible(on);
}
