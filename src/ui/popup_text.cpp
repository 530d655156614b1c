/*
 * Makes popup labels in the common font; outlinedLabel starts from label and adds the black
 * outline and the optional shadow.
 */
#include "ui/popup_text.h"

#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"

namespace popup_text {

ZubNode::ZubLabel* label(const std::string& text, float size, const platform::Color3B& colour) {
    return ui_nodes::label(text, Language::CommonFont(), size, colour);
}

ZubNode::ZubLabel* outlinedLabel(const std::string& text, float size, const platform::Color3B& colour,
                                 bool shadow) {
    // The result is used unchecked, so label has to keep returning a node.
    ZubNode::ZubLabel* made = label(text, size, colour);
    made->enableOutline(platform::Color4B::BLACK, 1);
    if (shadow) made->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f), 0);
    return made;
}

}  // namespace popup_text
