/*
 * Puts a dismissible help panel over a screen. A full-size invisible button carries the panel, so
 * removing that one node on a tap takes the title and paragraphs with it. Texts are looked up by
 * language key, and the paragraphs are stacked downwards by their measured heights.
 */
#include "features/event/event_help_overlay.h"

#include "platform/scene/layer_color.h"
#include "platform/scene/scale9_sprite.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "toolkit/zub_utils.h"

namespace {

constexpr const char* kOverlayFont = "fonts/NotoSansCJKkr-Medium.otf";
const platform::Color3B kOverlayHighlight(187, 114, 61);

}  // namespace

void event_screens::showHelpOverlay(platform::Node* screen, const HelpOverlay& help) {
    if (screen == nullptr) return;
    const platform::Size size = screen->getContentSize();
    ZubNode::ZubSpriteButton* overlay = ZubNode::ZubSpriteButton::create(
        "zub/white_pixel.png", [](ZubNode::ZubButtonItem* sender) { sender->removeFromParent(); });
    if (overlay == nullptr) return;
    overlay->setName(help.name);
    overlay->setContentSize(size);
    overlay->setOpacity(0);
    overlay->setAnchorPoint(platform::Vec2::ANCHOR_MIDDLE);
    overlay->setPosition(size.width * 0.5f, size.height * 0.5f);
    overlay->addChild(platform::LayerColor::create(platform::Color4B(0, 0, 0, 0), size.width, size.height));
    platform::Scale9Sprite* panel = ui_nodes::panel("res/ui/common/common_toast_popup_2.png",
                                                    platform::Size(620.0f, help.panelHeight), help.name);
    panel->setName("panel");
    panel->setPosition(size.width * 0.5f, size.height * 0.5f);
    overlay->addChild(panel);
    const platform::Size box = panel->getContentSize();
    ZubNode::ZubLabel* title = ui_nodes::label(Language::Lang(help.title), kOverlayFont, 36, kOverlayHighlight);
    title->setPosition(box.width * 0.5f, box.height - 65.0f);
    title->setMaxScaleWidth(box.width - help.inset);
    panel->addChild(title);
    // Paragraph tops run down from here. In a box 800 high the first starts at 670; if it measures
    // 60, the next starts at 670 - 60 - 50 = 560.
    float y = box.height - 130.0f;
    for (const auto& [text, highlight] : help.lines) {
        ZubNode::ZubLabel* line =
            ui_nodes::label(Language::Lang(text), kOverlayFont, help.textSize, platform::Color3B(63, 52, 41));
        // Anchored at the top left, so y is the paragraph's top edge and a longer text grows
        // downwards.
        line->setAnchorPoint(platform::Vec2(0.0f, 1.0f));
        line->setMaxScaleWidth(box.width - help.inset);
        line->setPosition(30.0f, y);
        panel->addChild(line);
        ZubUtils::ChangeLabel(line, Language::Lang(highlight), kOverlayHighlight, false, true);
        // Read after ChangeLabel, so the step uses the height the line has once its highlight is
        // in place.
        y -= line->getContentSize().height + 50.0f;
    }
    screen->addChild(overlay, 999);
}
