/*
 * Builds the common shell of a town window and hands back its background. Every position comes
 * from one width W and one height H, so the popup and its background match in size, and the title
 * and the close button sit on the same line, 40 below the top edge.
 */
#include "features/town/town_window_frame.h"

#include "net/sound_manager.h"
#include "platform/runtime/director.h"
#include "platform/scene/scale9_sprite.h"
#include "scene/game_scene_ui.h"
#include "scene/popup_base.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"

namespace town_window {

platform::Scale9Sprite* addFrame(PopupBase& popup, const std::string& titleKey, const std::string& screen) {
    const platform::Size visible = platform::Director::getInstance()->getVisibleSize();
    const float W = visible.width;
    // The bar's height is cut to a whole number first: a visible height of 1280 and a bar of 95.6
    // give H = 1185.
    const float H = visible.height - static_cast<float>(static_cast<int>(GameSceneUI::currentTopBarHeight()));
    popup.setContentSize(platform::Size(W, H));

    platform::Scale9Sprite* background = ui_nodes::panel("res/ui/town/town_bg.png", screen);
    background->setCapInsets(platform::Rect(340.0f, 400.0f, 5.0f, 5.0f));
    background->setContentSize(platform::Size(W, H));
    background->setAnchorPoint(platform::Vec2(0.5f, 0.0f));
    background->setPosition(W / 2.0f, 0.0f);
    popup.addChild(background);

    ZubNode::ZubLabel* title =
        ui_nodes::label(Language::Lang(titleKey.c_str()), "fonts/NotoSansCJKkr-Medium.otf", 40, platform::Color3B(247, 245, 235));
    title->setName("title");
    title->enableOutline(platform::Color4B::BLACK, 1);
    title->enableShadow(platform::Color4B::BLACK, platform::Size(0.0f, -2.0f));
    title->setPosition(W / 2.0f, H - 40.0f);
    background->addChild(title);
    // The handler keeps a plain pointer: a counted one would let the popup hold itself through its
    // own button.
    PopupBase* shown = &popup;
    ZubNode::ZubSpriteButton* close =
        ZubNode::ZubSpriteButton::createSprite("res/ui/common/popup/common_popup_x.png", [shown](ZubNode::ZubButtonItem*) {
            SoundManager::SoundEffectStart("sound/ui/ui_button.mp3");
            shown->hidePopup();
        });
    close->setName("close");
    close->actionScale(0.05f, 1.0f, 0.9f, 1.0f);
    close->setPosition(0.94f * W, H - 40.0f);
    // Order 2 draws the button above the title and above content a window adds at the default
    // order.
    background->addChild(close, 2);
    return background;
}

}  // namespace town_window
