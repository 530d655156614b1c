/*
 * Makes the labels and pictures of the toasts and centres one node in another. The label maker
 * hands a null on to its caller, while the sprite maker falls back to an empty sprite.
 */
#include "ui/toast_popup_parts.h"

#include "platform/core/log.h"
#include "platform/io/missing_resources.h"
#include "platform/scene/sprite.h"
#include "toolkit/zub_label.h"
#include "ui/system_popup_parts.h"

namespace toast_popup {

ZubNode::ZubLabel* createLabel(const std::string& text, float fontSize, float maxLineWidth) {
    ZubNode::ZubLabel* label = system_popup::createLabel(text, fontSize, platform::Color3B::WHITE);
    if (!label) return nullptr;
    label->setAlignment(platform::TextHAlignment::CENTER, platform::TextVAlignment::CENTER);
    label->setMaxLineWidth(maxLineWidth);
    label->enableOutline(platform::Color4B::BLACK, 1);
    label->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f), 0);
    return label;
}

platform::Sprite* createSprite(const std::string& file) {
    if (platform::Sprite* sprite = platform::Sprite::create(file)) return sprite;
    platform::reportMissing(platform::ResourceKind::Picture, file, "toast: no image \"" + file + "\"");
    return platform::Sprite::create();
}

void centreIn(platform::Node* child, const platform::Node* parent) {
    // The size is read at the moment of the call, so a parent resized later needs centring again.
    // A parent of 700 by 200 puts the child at (350, 100).
    const platform::Size& size = parent->getContentSize();
    child->setPosition(size.width * 0.5f, size.height * 0.5f);
}

}  // namespace toast_popup
