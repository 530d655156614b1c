/*
 * Registers two alert hooks during static initialisation, both ending in the shared alert. One
 * asks a question and runs `yes` when accepted, with optional button texts; the other only
 * informs, so it passes no callbacks.
 */
#include <string>
#include <utility>

#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "ui/popup_manager.h"

namespace {

// The HUD's two-button questions whose third line is red, and its alerts with a coloured third line.
const bool hudAlertScreensRegistered = [] {
    PacketManager::screens().confirmRed = [](const std::string& title, const std::string& text,
                                             const std::string& yesText, const std::string& noText,
                                             std::function<void()> yes) {
        PopupManager* popups = PopupManager::getInstance();
        popups->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, title, text, std::string(), platform::Color3B::RED,
                               std::move(yes), {});
        // The texts are changed once the alert has been shown; an empty one skips its call and
        // leaves that button as the alert set it up.
        if (!yesText.empty()) popups->setAlertButtonYes(yesText, E_GOODS::NONE, 0);
        if (!noText.empty()) popups->setAlertButtonNo(noText);
    };
    PacketManager::screens().alertWithSubText = [](int buttons, const std::string& title, const std::string& text,
                                                   const std::string& subText, const platform::Color3B& subTextColor) {
        // Only exactly 2 gives two buttons; 0, 1 or 3 give one.
        const auto type = buttons == 2 ? PopupManager::TYPE_TWO_BUTTON : PopupManager::TYPE_ONE_BUTTON;
        PopupManager::getInstance()->showAlertPopup(type, title, text, subText, subTextColor, {}, {});
    };
    return true;
}();

}  // namespace
