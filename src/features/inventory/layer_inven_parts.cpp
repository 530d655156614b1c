/*
 * Small builders for the inventory's sprites, panels, labels and alarm dots, which tie the shared
 * node makers to the \"inventory\" tag.
 */
#include "features/inventory/layer_inven_parts.h"

#include "platform/core/log.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_label.h"

namespace inven_parts {

platform::Sprite* sprite(const std::string& file) { return ui_nodes::sprite(file, "inventory"); }

platform::Scale9Sprite* panel(const std::string& file) { return ui_nodes::panel(file, "inventory"); }

ZubNode::ZubLabel* label(const std::string& text, float size, const platform::Color3B& color) {
    ZubNode::ZubLabel* made = ZubNode::ZubLabel::createWithTTF(text, Language::CommonFont(), size);
    // A null label is passed on to the caller, and place accepts it.
    if (made) made->setColor(color);
    return made;
}

void place(platform::Node* parent, ZubNode::ZubLabel* label, float x, float y, int zOrder) {
    // Lets callers hand over the result of label without a check of their own.
    if (!label || !parent) return;
    label->setPosition(x, y);
    parent->addChild(label, zOrder);
}

void pressScale(ZubNode::ZubButtonItem* button) {
    if (button) button->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
}

platform::Sprite* alarm(platform::Node* parent, float x, float y) {
    platform::Sprite* dot = sprite(kAlarmImage);
    dot->setAnchorPoint(platform::Vec2(1.0f, 1.0f));
    dot->setPosition(x, y);
    // Starts hidden until its owner shows it; the z-order of 5 puts it above siblings added at 0.
    dot->setVisible(false);
    parent->addChild(dot, 5);
    return dot;
}

}  // namespace inven_parts
