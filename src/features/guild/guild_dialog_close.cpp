/*
 * Builds the dialog cross as a child of the background, with a tap handler that holds the popup by
 * raw pointer.
 */
#include "features/guild/guild_dialog_close.h"

#include "features/guild/town_guild_popup_look.h"
#include "net/sound_manager.h"
#include "scene/popup_base.h"
#include "toolkit/zub_sprite_button.h"

ZubNode::ZubSpriteButton* addGuildDialogClose(PopupBase* popup, platform::Node* background) {
    auto* close = ZubNode::ZubSpriteButton::create("res/ui/common/popup/common_popup_x.png",
                                                   [popup](ZubNode::ZubButtonItem*) {
                                                       SoundManager::SoundEffectStart(guild_look::kButtonSound);
                                                       popup->hidePopup();
                                                   });
    close->setName("close");
    const platform::Size size = background->getContentSize();
    // Computed once from the current size, so the background must be resized before this call: a
    // 660 by 914 panel puts the cross at (620, 874).
    close->setPosition(size.width - 40.0f, size.height - 40.0f);
    background->addChild(close);
    return close;
}
