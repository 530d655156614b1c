// The tutorial's actions on the shop tab and the pick-up summon: its banner, its ranking, confirm,
// summon and close buttons, and the summon's confirmation alert, which the step lifts over the
// popup it asks about.
#include "features/shop/layer_shop.h"
#include "features/summons/pickup_gacha_popup.h"
#include "platform/core/ref_ptr.h"
#include "scene/game_scene_ui.h"
#include "scene/menu/e_menu.h"
#include "scene/tutorial/tutorial_action_codes.h"
#include "scene/tutorial/tutorial_layer.h"
#include "toolkit/p_layer_color.h"
#include "toolkit/zub_button_item.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/popup_manager.h"
#include "ui/price_button.h"
#include "ui/text_button.h"

namespace {

constexpr int kShopMenuButton = 5;
// The shop's section of the summon banners.
constexpr int kSummonSection = 3;
// Where the alert goes back to among its scene's system popups.
constexpr int kAlertZOrder = PopupManager::kPopupZOrder;

PickupGachaPopup* pickupSummon() {
    const GameSceneUI* hud = GameSceneUI::getInstance();
    return hud != nullptr ? dynamic_cast<PickupGachaPopup*>(hud->getPopup(PickupGachaPopup::kName)) : nullptr;
}

// The summon popup's control a step points at, or null without the popup.
template <class Control>
Control* summonControl(Control* SummonBar::*control) {
    const PickupGachaPopup* popup = pickupSummon();
    return popup != nullptr ? popup->getBar().*control : nullptr;
}

void liftAlertAndPointAtYes(TutorialLayer& layer) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    PopupManager* popups = PopupManager::getInstance();
    const PickupGachaPopup* summon = pickupSummon();
    platform::RefPtr<platform::Node> alert(popups->getAlertLayer());
    platform::RefPtr<platform::Node> home(alert ? alert->getParent() : nullptr);
    if (hud != nullptr && summon != nullptr && alert && home) {
        alert->removeFromParent();
        hud->addChild(alert.get(), summon->getLocalZOrder() + 1);
    }
    ZubNode::ZubButtonItem* yes = popups->getAlertButtonYes();
    layer.showArrow_Scene(yes, [&layer, alert, home, yes] {
        if (alert && home && alert->getParent() != home.get()) {
            alert->removeFromParent();
            home->addChild(alert.get(), kAlertZOrder);
        }
        // The summon's show takes the player's own touches until the cancel step.
        layer.setTouchEnabled(false);
        TutorialLayer::press(yes);
        layer.hideNextButton();
    });
}

const bool summonActionsInstalled = [] {
    using namespace tutorial_actions;
    TutorialLayer::SetActionHandler(kShopmenuSelect, [](TutorialLayer& layer) {
        layer.pointAtMenuButton(kShopMenuButton, [] {
            if (const LayerShop* shop = LayerShop::fromHud()) TutorialLayer::press(shop->getTabButton(kSummonSection));
        });
    });
    TutorialLayer::SetActionHandler(kPickmeSelect, [](TutorialLayer& layer) {
        const LayerShop* shop = LayerShop::fromHud();
        layer.pointAndPress(shop != nullptr ? shop->getUnitBoxBtn() : nullptr);
    });
    TutorialLayer::SetActionHandler(kRankingSelect,
                                    [](TutorialLayer& layer) { layer.pointAndPress(summonControl(&SummonBar::rank)); });
    TutorialLayer::SetActionHandler(kConfirmSelect,
                                    [](TutorialLayer& layer) { layer.pointAndPress(summonControl(&SummonBar::ready)); });
    TutorialLayer::SetActionHandler(kGachaSelect, [](TutorialLayer& layer) {
        layer.pointAndPress(summonControl(&SummonBar::startOne));
    });
    TutorialLayer::SetActionHandler(kConfirm2Select, liftAlertAndPointAtYes);
    TutorialLayer::SetActionHandler(kCancelSelect, [](TutorialLayer& layer) {
        layer.setTouchEnabled(true);
        const PickupGachaPopup* popup = pickupSummon();
        layer.pointAndPress(popup != nullptr ? popup->getCloseButton() : nullptr);
    });
    return true;
}();

}  // namespace
