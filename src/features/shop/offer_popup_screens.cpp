// The offer, pass, package-shop, monthly-card pick, purchase-reward and daily-event popups the
// message handlers and the HUD open, registered once at start.
#include <string>
#include <vector>

#include "features/gifts/daily_event_popup.h"
#include "features/passes/pass_buy_popups.h"
#include "features/shop/monthly_pick_up_popup.h"
#include "features/shop/package_popup.h"
#include "features/shop/purchase_reward_event_popup.h"
#include "features/shop/ruby_back_package_popup.h"
#include "features/shop/timing_package_popup.h"
#include "net/messages/packet_manager.h"
#include "platform/scene/sprite.h"
#include "scene/game_scene.h"
#include "scene/game_scene_ui.h"

namespace {

// A kind without a case of its own, such as 3, gets the general PassBuyPopup.
PopupBase* passBuyPopupOf(int passKind) {
    switch (passKind) {
        case 2:
            return NewPassBuyPopup::create();
        case 5:
            return ZuvuvorPassBuyPopup::create();
        case 56:
            return PremiumPassBuyPopup::create();
        default:
            return PassBuyPopup::create();
    }
}

// Does nothing when there is no HUD or the popup could not be made, so callers pass a create
// result straight in.
void showOnHud(PopupBase* popup) {
    GameSceneUI* hud = GameSceneUI::getInstance();
    if (hud != nullptr && popup != nullptr) hud->addPopup(popup, true);
}

// The lambda runs during static initialisation and the bool exists only to trigger it. It just
// stores callbacks; popups are made when one is called. Nothing outside can refer to this
// constant, so a linker may leave the object file out if it sits in a static library.
const bool offerPopupScreensRegistered = [] {
    GameScene::SetTimingPackagePopupFactory(
        [](int packageId, bool isAutoOpen) -> PopupBase* { return TimingPackagePopup::create(packageId, isAutoOpen); });
    GameSceneUI::SetValueScreenFactory(
        "PackagePopup", [](int tab, bool fromShortage) -> PopupBase* { return PackagePopup::create(tab, fromShortage); });
    // The int carries a SHOW_TYPE here, not a tab, and the bool is ignored.
    GameSceneUI::SetValueScreenFactory("PurchaseRewardEventPopup", [](int showType, bool) -> PopupBase* {
        return PurchaseRewardEventPopup::create(static_cast<PurchaseRewardEventPopup::SHOW_TYPE>(showType));
    });
    GameSceneUI::SetScreenFactory("MonthlyCardsPickUpPopup",
                                  []() -> platform::Node* { return MonthlyCardsPickUpPopup::create(); });
    GameSceneUI::SetScreenFactory("MonthlyEquipmentPickUpPopup",
                                  []() -> platform::Node* { return MonthlyEquipmentPickUpPopup::create(); });
    // Unlike the factories above, which return the popup to their caller, the show callbacks here
    // put it on the HUD themselves.
    MessageScreens& screens = PacketManager::screens();
    screens.showPassBuyPopup = [](int passKind) { showOnHud(passBuyPopupOf(passKind)); };
    screens.showDailyEventPopup = [](int day, const std::vector<int>& schedule) {
        showOnHud(DailyEventPopup::create(day, schedule));
    };
    // The popup is given the record's address, so the record must live as long as the popup uses
    // it.
    screens.showRubyBackPopup = [](InfoRubyPayBack& record) { showOnHud(RubyBackPackagePopup::create(&record)); };
    screens.dailyEventButton = []() -> platform::Node* {
        GameSceneUI* hud = GameSceneUI::getInstance();
        return hud != nullptr ? hud->getDailyBuffBackground() : nullptr;
    };
    return true;
}();

}  // namespace
