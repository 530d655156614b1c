/*
 * Builds the common shell of a developer popup by hanging a panel under the popup and a title and
 * close button under that panel, then returns the panel with the height where free space begins.
 */
#include "features/dev_tools/dev_tool_frame.h"

#include "features/dev_tools/dev_tool_widgets.h"
#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "scene/popup_base.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"

namespace dev_tools {

Frame frame(PopupBase* popup, const platform::Size& size, const std::string& title) {
    const platform::Size screen = platform::Director::getInstance()->getVisibleSize();
    platform::Scale9Sprite* panel =
        ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", size, popup->getName());
    panel->setPosition(screen.width / 2, screen.height / 2);
    panel->setName("panel");
    popup->addChild(panel);
    ZubNode::ZubLabel* label = ui_nodes::label(title, kFont, 32, platform::Color3B(63, 52, 41));
    label->setPosition(size.width / 2, size.height - 40.0f);
    panel->addChild(label);
    // The callback holds the bare popup pointer; the button hangs below that same popup in the
    // node tree.
    ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::createSprite(
        "res/ui/common/popup/common_popup_x.png", [popup](ZubNode::ZubButtonItem*) {
            buttonSound();
            popup->hidePopup();
        });
    close->setPosition(size.width - 40.0f, size.height - 40.0f);
    close->setName("close");
    panel->addChild(close);
    // The title is placed by its centre, so half its height is taken off: in a panel 1150 high the
    // centre is at 1110, and a title 40 high gives 1090.
    return {panel, label->getPositionY() - label->getContentSize().height / 2};
}

}  // namespace dev_tools
