/*
 * Creates the label in two attempts, TTF first and system font second, then applies the same
 * placement to whichever succeeded. The returned pointer is the one handed to the parent.
 */
#include "features/guild/guild_label.h"

#include "platform/scene/label.h"
#include "platform/scene/node.h"

platform::Label* createGuildLabel(platform::Node* parent, const std::string& text, const std::string& fontFile,
                                  int fontSize, const platform::Color3B& color, float x, float y, float anchorX,
                                  float anchorY) {
    const auto size = static_cast<float>(fontSize);
    // Stays null both when no font file is named and when the TTF attempt fails, which is what
    // leads to the fallback below.
    platform::Label* label = nullptr;
    if (!fontFile.empty())
        label = platform::Label::createWithTTF(text, fontFile, size, platform::Size::ZERO,
                                               platform::TextHAlignment::LEFT, platform::TextVAlignment::TOP);
    // A font the resources lack must not take the screen down.
    if (label == nullptr)
        label = platform::Label::createWithSystemFont(text, fontFile, size, platform::Size::ZERO,
                                                      platform::TextHAlignment::LEFT, platform::TextVAlignment::TOP);
    label->setPosition(x, y);
    label->setAnchorPoint(platform::Vec2(anchorX, anchorY));
    label->setColor(color);
    // A null parent is accepted: the label comes back unattached and the caller has to add it.
    if (parent != nullptr) parent->addChild(label, 0);
    return label;
}
