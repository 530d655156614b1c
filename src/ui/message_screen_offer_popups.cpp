/*
 * Registers two reward toasts and one alert during static initialisation. The toasts hand over
 * parallel lists, where one position in kinds, indexes and counts describes one reward, and both
 * pass on a callback for when they close.
 */
#include <string>
#include <utility>
#include <vector>

#include "net/messages/packet_manager.h"
#include "ui/popup_manager.h"

namespace {

// The main quest's reward toast waits for a tap; a red second text sits below an alert's text.
const bool offerPopupsRegistered = [] {
    MessageScreens& screens = PacketManager::screens();
    screens.touchRewardToast = [](const std::string& title, const std::vector<int>& kinds,
                                  const std::vector<int>& indexes, const std::vector<int>& counts, bool chapter,
                                  std::function<void()> closed) {
        // The same popup call as the plain rewardToast hook, but with the last flag set, the
        // caller's chapter flag and a closing callback.
        PopupManager::getInstance()->showTouchToastRewardPopup(title, kinds, indexes, counts, chapter, false, true,
                                                               std::move(closed));
    };
    screens.dungeonRewardToast = [](const std::string& title, const std::vector<int>& kinds,
                                    const std::vector<int>& indexes, const std::vector<int>& counts,
                                    std::function<void()> closed) {
        PopupManager::getInstance()->showTouchToastRewardPopupForDungeon(title, kinds, indexes, counts,
                                                                         std::move(closed));
    };
    screens.alertWithRedText = [](const std::string& title, const std::string& text, const std::string& redText) {
        // The red text is passed on even when empty, and the button has no callback.
        PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, title, text, redText,
                                                    platform::Color3B::RED, {}, {});
    };
    return true;
}();

}  // namespace
