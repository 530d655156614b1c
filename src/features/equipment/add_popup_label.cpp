/*
 * Makes labels and sprites for the equipment popups and reports a missing font or picture. The two
 * differ on failure: a label comes back null, so callers must check it, while a sprite falls back
 * to an empty one that can still be placed and added.
 */
#include "features/equipment/add_popup_label.h"

#include "platform/core/log.h"
#include "platform/io/missing_resources.h"
#include "platform/scene/node.h"
#include "platform/scene/sprite.h"
#include "toolkit/zub_label.h"

ZubNode::ZubLabel* addPopupLabel(platform::Node* parent, const std::string& text, const std::string& font,
                                 float size, const platform::Color3B& color, const platform::Vec2& position,
                                 const platform::Vec2& anchor) {
    ZubNode::ZubLabel* label = font.empty() ? ZubNode::ZubLabel::createWithSystemFont(text, "", size)
                                            : ZubNode::ZubLabel::createWithTTF(text, font, size);
    if (label == nullptr) {
        platform::reportMissing(platform::ResourceKind::Font, font, "equipment popup: no font \"" + font + "\" for \"" + text + "\"");
        return nullptr;
    }
    label->setColor(color);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    // Without a parent the label is returned unattached, for the caller to add.
    if (parent != nullptr) parent->addChild(label);
    return label;
}

platform::Sprite* equipPopupSprite(const std::string& file) {
    if (platform::Sprite* sprite = platform::Sprite::create(file)) return sprite;
    platform::reportMissing(platform::ResourceKind::Picture, file, "equipment popup: no image \"" + file + "\"");
    return platform::Sprite::create();
}
