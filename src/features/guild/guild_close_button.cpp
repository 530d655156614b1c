/*
 * Builds the corner cross and wires its tap to a raw popup pointer, so the popup must outlive the
 * button.
 */
#include "features/guild/guild_close_button.h"

#include "features/guild/town_guild_popup_look.h"
#include "net/sound_manager.h"
#include "platform/scene/node.h"
#include "scene/popup_base.h"
#include "toolkit/zub_sprite_button.h"

ZubNode::ZubSpriteButton* addGuildCornerClose(platform::Node* frame, PopupBase* popup) {
    auto* close = ZubNode::ZubSpriteButton::create("res/ui/common/popup/common_popup_x.png", [popup](ZubNode::ZubButtonItem*) {
        SoundManager::SoundEffectStart(guild_look::kButtonSound);
        popup->hidePopup();
    });
    close->setName("close");
    close->actionScale(0.1f, 1.0f, 0.9f, 1.0f);
    const platform::Size size = frame->getContentSize();
    const platform::Size closeSize = close->getContentSize();
    // Half the cross's size keeps a centre-anchored button flush with the corner: 80 by 80 on a
    // 600 by 800 frame lands at (560, 760).
    close->setPosition(size.width - closeSize.width / 2.0f, size.height - closeSize.height / 2.0f);
    frame->addChild(close);
    return close;
}
