/*
 * Makes the sprites, labels and small node groups that the crafting screens share. Labels and the
 * craft effect can come back null, while addTo and outlineAndShadow accept null, so callers can
 * chain them without checks.
 */
#include "features/crafting/making_nodes.h"

#include <utility>

#include "platform/core/log.h"
#include "platform/io/missing_resources.h"
#include "platform/scene/node.h"
#include "platform/scene/scale9_sprite.h"
#include "platform/scene/sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_event.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"

namespace making_nodes {

platform::Sprite* sprite(const std::string& file) { return ui_nodes::sprite(file, "crafting"); }

platform::Scale9Sprite* panel(const std::string& file, const platform::Size& size) {
    return ui_nodes::panel(file, size, "crafting");
}

// A font that can't be loaded is reported and gives null, so callers must check before they use
// the label directly.
ZubNode::ZubLabel* label(const std::string& text, float size, const platform::Color3B& color) {
    ZubNode::ZubLabel* made = ZubNode::ZubLabel::createWithTTF(text, kFont, size);
    if (made == nullptr) {
        platform::reportMissing(platform::ResourceKind::Font, kFont, std::string("crafting: no font \"") + kFont + "\"");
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

// The bar must not be null. The frame's right edge sits at the given x, and the icon is centred on
// the frame's left edge, half outside it. The icon has no texture yet, and the label in the result
// may be null.
StoneCounter addStoneCounter(platform::Node* bar, float right, float y) {
    StoneCounter made;
    made.frame = panel("res/ui/common/popup/common_popup_bottom_texgbg.png", platform::Size(250, 48));
    made.frame->setAnchorPoint({1.0f, 0.5f});
    made.frame->setPosition(right, y);
    bar->addChild(made.frame);
    made.icon = platform::Sprite::create();
    made.icon->setScale(0.8f);
    made.icon->setPosition(0, 24);
    made.frame->addChild(made.icon);
    made.label = label("0/0", 24.0f, kLightText);
    if (made.label != nullptr) {
        made.label->setAnchorPoint({1.0f, 0.5f});
        // Ends 15 short of the right edge, at 235, and slightly above the middle, at 26.5.
        made.label->setPosition(250 - 15, 24 + 2.5f);
    }
    addTo(made.frame, made.label);
    return made;
}

// The anchor makes x and top the middle of the bar's upper edge, so the bar hangs down from there.
// Without a title the bar is still added.
void hangTitleBar(platform::Node* parent, platform::Scale9Sprite* bar, float x, float top, ZubNode::ZubLabel* title) {
    bar->setAnchorPoint(platform::Vec2(0.5f, 1.0f));
    bar->setPosition(x, top);
    parent->addChild(bar, 255);
    if (title == nullptr) return;
    const platform::Size size = bar->getContentSize();
    title->setPosition(size.width / 2.0f, size.height / 2.0f);
    bar->addChild(title);
}

// The effect is added hidden, so the caller has to show it and start its animation. If the
// skeleton can't be loaded, the result is null, nothing is attached and neither listener will run.
platform::SkeletonAnimation* addCraftEffect(
    platform::Node* parent, const platform::Vec2& at, int zOrder,
    std::function<void(platform::TrackEntry*, const platform::SkeletonEvent&)> onEvent,
    std::function<void(platform::TrackEntry*)> onComplete) {
    platform::SkeletonAnimation* effect = platform::SkeletonAnimation::createWithJsonFile(
        "res/ui/effect/spine_craft.json", "res/ui/effect/spine_craft.atlas", 1.0f);
    if (effect == nullptr) return nullptr;
    effect->setVisible(false);
    effect->setPosition(at);
    effect->setEventListener(std::move(onEvent));
    effect->setCompleteListener(std::move(onComplete));
    parent->addChild(effect, zOrder);
    return effect;
}

}  // namespace making_nodes
