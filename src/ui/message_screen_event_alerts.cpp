/*
 * Registers one alert hook during static initialisation. The hook picks between two forms of the
 * shared alert: an empty red text takes the form without a third line, and other text is passed on
 * in red. In both cases `ok` becomes the callback of the single button.
 */
#include <string>
#include <utility>

#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "ui/popup_manager.h"

namespace {

// The event dungeons' one-button alerts, whose button leads back to the event's board.
const bool eventAlertsRegistered = [] {
    PacketManager::screens().redAlertThen = [](const std::string& title, const std::string& text,
                                            const std::string& redText, std::function<void()> ok) {
        PopupManager* popups = PopupManager::getInstance();
        if (redText.empty()) {
            popups->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, title, text, std::move(ok), {});
        } else {
            popups->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, title, text, redText, platform::Color3B::RED,
                                   std::move(ok), {});
        }
    };
    return true;
}();

}  // namespace
