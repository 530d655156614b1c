/*
 * Assembles a tab from a button, an alarm dot and a label, and returns pointers to all three. Dot
 * and label are children of the button and live as long as it does; the button itself has no
 * parent yet, so the caller must add it.
 */
#include "ui/tab_button.h"

#include "platform/scene/sprite.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"

namespace tab_button {

Parts make(const std::string& text, const platform::Size& size, int tag, const platform::Color3B& textColour,
           const std::string& screen, const ZubNode::ZubButtonItem::Listener& onPress) {
    Parts parts;
    parts.button =
        ZubNode::ZubSpriteButton::create("res/ui/common/common_tap_off.png", "res/ui/common/common_tap_on.png", onPress);
    // Leaves all three pointers null, so testing the button is enough for the caller.
    if (parts.button == nullptr) return parts;
    parts.button->setTextureSize(size);
    parts.button->setContentSize(size);
    parts.button->setAnchorPoint(platform::Vec2(0.0f, 0.5f));
    parts.button->setTag(tag);
    parts.alarm = ui_nodes::sprite("res/ui/common/common_alarm.png", screen);
    parts.alarm->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
    parts.alarm->setPosition(size.width * 0.98f, size.height * 0.98f);
    parts.alarm->setVisible(false);
    // Drawn above the label, which has order 2, so a long name cannot cover the dot.
    parts.button->addChild(parts.alarm, 5);
    parts.label = ui_nodes::label(text, "fonts/NotoSansCJKkr-Medium.otf", 24.0f, textColour);
    parts.label->setAnchorPoint(platform::Vec2(0.5f, 0.5f));
    // Keeps 5 points free on each side of the centred name.
    parts.label->setMaxScaleWidth(size.width - 10.0f);
    parts.label->setPosition(size.width / 2.0f, size.height / 2.0f);
    parts.button->addChild(parts.label, 2);
    return parts;
}

}  // namespace tab_button
