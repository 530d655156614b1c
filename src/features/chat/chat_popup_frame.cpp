/*
 * Assembles the shared popup frame and hands back its two panels so the caller can add its own
 * content. The title and close button are not returned, as they need no further handling.
 */
#include "features/chat/chat_popup_frame.h"

#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "scene/popup_base.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"

namespace chat_popup_frame {

Frame build(PopupBase& popup, const platform::Size& visibleSize, const platform::Size& size, const std::string& titleKey,
            const std::string& screen) {
    Frame frame;
    frame.panel = ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", size, screen);
    frame.panel->setPosition(visibleSize.width / 2, visibleSize.height / 2);
    popup.addChild(frame.panel);
    ZubNode::ZubLabel* title = ui_nodes::label(Language::Lang(titleKey.c_str()), Language::CommonFont(), 32, platform::Color3B(63, 52, 41));
    title->setPosition(size.width / 2, size.height - 40);
    frame.panel->addChild(title);
    // The button's listener keeps this plain pointer, which relies on the popup outliving the
    // button; the button sits under the popup's own panel.
    PopupBase* shown = &popup;
    if (ZubNode::ZubSpriteButton* close =
            ZubNode::ZubSpriteButton::create("res/ui/common/popup/common_popup_x.png", [shown](ZubNode::ZubButtonItem*) {
                SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
                shown->hidePopup();
            })) {
        close->setName("CLOSE");
        close->setPosition(size.width - 40, size.height - 40);
        const platform::Size image = close->getContentSize();
        // Only the content size is doubled, which widens the touch area.
        close->setContentSize(platform::Size(image.width * 2, image.height * 2));
        frame.panel->addChild(close, 2);
    }
    const platform::Size bottomSize(680, 120);
    frame.bottom = ui_nodes::panel("res/ui/common/popup/common_popup_bottom_1.png", bottomSize, screen);
    // Anchored at the middle of its lower edge, so the y of 34 is the gap beneath it.
    frame.bottom->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    frame.bottom->setPosition(size.width / 2, 34);
    frame.panel->addChild(frame.bottom);
    return frame;
}

}  // namespace chat_popup_frame
