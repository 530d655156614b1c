/*
 * Makes and decorates the nodes of the crafting screens, handing the shared makers the "crafting"
 * tag. Failure travels as null: label() returns it when the font cannot be used, and addTo() and
 * outlineAndShadow() ignore it, so a caller can chain the three without testing between them.
 */
#include "ui/making/making_nodes.h"

#include "platform/core/log.h"
#include "platform/scene/node.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "toolkit/zub_label.h"
#include "ui/node_makers.h"

namespace making_nodes {

platform::Sprite* sprite(const std::string& file) { return ui_nodes::sprite(file, "crafting"); }

platform::Scale9Sprite* panel(const std::string& file, const platform::Size& size) {
    return ui_nodes::panel(file, size, "crafting");
}

// A caller that uses the label directly has to test it for null first.
ZubNode::ZubLabel* label(const std::string& text, float size, const platform::Color3B& color) {
    ZubNode::ZubLabel* made = ZubNode::ZubLabel::createWithTTF(text, kFont, size);
    if (made == nullptr) {
        platform::Log::warning(std::string("crafting: no font \"") + kFont + "\"");
        return nullptr;
    }
    made->setColor(color);
    return made;
}

void addTo(platform::Node* parent, platform::Node* child, int zOrder) {
    if (parent != nullptr && child != nullptr) parent->addChild(child, zOrder);
}

void outlineAndShadow(ZubNode::ZubLabel* label, const platform::Size& shadow) {
    if (label == nullptr) return;
    label->enableOutline(platform::Color4B::BLACK, 1);
    label->enableShadow(platform::Color4B::BLACK, shadow);
}

}  // namespace making_nodes
