// What the event coin shop and the newcomer and returning-player check-ins open and redraw.
#include "features/event/event_coin_shop_popup.h"
#include "features/event/event_detail_popup.h"
#include "features/event/return_attendance_popup.h"
#include "net/messages/packet_manager.h"
#include "scene/game_scene_ui.h"
#include "scene/hud_popup_of.h"

namespace {

// The newcomer attendance's screen is the event list's screen of event type 6.
constexpr int kNewbeeAttendanceEvent = 6;
// Ten above the returning-player board, so this one draws in front when both hang under the same
// parent.
constexpr int kNewbeeAttendanceZOrder = 330;
constexpr int kReturnAttendanceZOrder = 320;

// The flag exists for its initialiser, which runs during static initialisation and fills the
// callbacks in PacketManager::screens(). Code that calls them needs none of the popup classes.
const bool eventMessageScreensRegistered = [] {
    MessageScreens& screens = PacketManager::screens();
    screens.drawEventCoinShop = [](bool keepScroll) {
        if (auto* shop = hudPopupOf<EventCoinShopPopup>()) shop->drawInfo(keepScroll);
    };
    screens.openNewbeeAttendance = [](bool rewardMarked) {
        GameSceneUI* hud = GameSceneUI::getInstance();
        // A missing HUD and a failed create both end as a null popup, so one check covers the two.
        EventDetailPopup* popup = hud != nullptr ? EventDetailPopup::create() : nullptr;
        if (popup == nullptr) return;
        hud->addPopup(popup, true);
        // Set before showPopup, which takes only the event type here; the returning-player popup
        // gets the same mark as its argument.
        popup->setIsReward(rewardMarked);
        popup->showPopup(static_cast<E_EVENTPOPUPTYPE>(kNewbeeAttendanceEvent));
        popup->setLocalZOrder(kNewbeeAttendanceZOrder);
    };
    screens.openReturnAttendance = [](bool rewardMarked) {
        GameSceneUI* hud = GameSceneUI::getInstance();
        ReturnAttendancePopup* popup = hud != nullptr ? ReturnAttendancePopup::create() : nullptr;
        if (popup == nullptr) return;
        hud->addPopup(popup, true);
        popup->showPopup(rewardMarked);
        popup->setLocalZOrder(kReturnAttendanceZOrder);
    };
    return true;
}();

}  // namespace
