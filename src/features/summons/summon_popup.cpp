/*
 * Gives the summon popups their common frame and behaviour. buildFrame lays out the panel, has the
 * bar built on it and routes the bar's clicks to the subclass's onClick_Button. After a state read
 * the popup is drawn through drawAfterRead, while restartCountdown turns on per-frame updates and
 * countDown expects to be fed each frame's time.
 */
#include "features/summons/summon_popup.h"

#include "features/shop/layer_shop.h"
#include "features/summons/summon_layout.h"
#include "net/sound_manager.h"
#include "platform/scene/scale9_sprite.h"
#include "toolkit/language.h"
#include "toolkit/node_makers.h"
#include "toolkit/zub_label.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/popup_manager.h"
#include "ui/system_popup_parts.h"

void SummonPopup::hidePopup() {
    if (PopupManager::getInstance()->isLoadingPopup()) return;
    PopupBase::hidePopup();
}

void SummonPopup::removePopup() {
    if (PopupManager::getInstance()->isLoadingPopup()) return;
    PopupBase::removePopup();
}

void SummonPopup::onClick_Close(ZubNode::ZubButtonItem* /*sender*/) {
    SoundManager::SoundEffectStart(system_popup::kButtonSound);
    hidePopup();
}

platform::Scale9Sprite* SummonPopup::buildFrame(const char* name, GameButton::Type adsType) {
    using namespace summon_layout;
    setName(name);
    platform::Scale9Sprite* panel =
        ui_nodes::panel("res/ui/common/popup/common_popup_bg_1.png", platform::Size(kPanelWidth, kPanelHeight), name);
    panel->setPosition(visibleSize.width / 2.0f, visibleSize.height / 2.0f);
    addChild(panel);
    ZubNode::ZubLabel* title = ui_nodes::label(Language::Lang("common_575"), Language::CommonFont(), 32.0f, kTitle);
    title->setPosition(kPanelWidth / 2.0f, kPanelHeight - 40.0f);
    panel->addChild(title);
    if (ZubNode::ZubSpriteButton* close = ZubNode::ZubSpriteButton::create(
            "res/ui/common/popup/common_popup_x.png", [this](ZubNode::ZubButtonItem* sender) { onClick_Close(sender); })) {
        close->setName("CLOSE");
        close->setPosition(kPanelWidth - 40.0f, kPanelHeight - 40.0f);
        panel->addChild(close);
        closeButton = close;
    }
    bar.build(panel, kPanelWidth, adsType, [this](ZubNode::ZubButtonItem* sender) { onClick_Button(sender); });
    return panel;
}

void SummonPopup::drawAfterRead(const std::function<void(bool madeVisible)>& draw) {
    // Lowered first and on both paths: while the cover shows, hidePopup and removePopup refuse, so
    // the player could not leave.
    PopupManager::getInstance()->hideLoadingPopup(false);
    if (getParent() == nullptr) return;
    // Taken before the show, which would change the answer.
    const bool madeVisible = !isVisible();
    if (madeVisible) PopupBase::showPopup();
    draw(madeVisible);
    if (LayerShop* shop = LayerShop::fromHud()) shop->drawTapInfo();
}

void SummonPopup::restartCountdown() {
    scheduleUpdate();
    elapsed = 0.0f;
}

void SummonPopup::countDown(float dt, const RewardedAdvert& advert) {
    elapsed += dt;
    // Frames of 0.4 s add up to 0.4, 0.8, 1.2: the third refreshes, and the count starts again
    // from 0, dropping the extra 0.2.
    if (elapsed <= 1.0f) return;
    bar.refreshAdvert(advert);
    elapsed = 0.0f;
}
