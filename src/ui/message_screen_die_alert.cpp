/*
 * Connects the message handlers to the shared alert by filling hooks on the message screens object
 * during static initialisation. The popup manager is fetched inside the hooks, when one is called,
 * and not while they are registered. Most hooks show the alert and pass the callbacks on;
 * hideAlert closes it and alertShowing tells whether a given text is up.
 */
#include <string>
#include <utility>

#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "toolkit/zub_label.h"
#include "ui/popup_manager.h"

namespace {

// The alerts the battle's defeat choices and the quest auto play show and test, through the shared
// alert.
const bool dieAlertScreensRegistered = [] {
    MessageScreens& screens = PacketManager::screens();
    screens.confirm = [](const std::string& title, const std::string& text, std::function<void()> yes) {
        // The empty last argument is the "no" callback, so declining runs nothing; confirmEither
        // is the variant that reports it.
        PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, title, text, std::move(yes), {});
    };
    screens.confirmEither = [](const std::string& title, const std::string& text, std::function<void()> yes,
                               std::function<void()> no) {
        PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_TWO_BUTTON, title, text, std::move(yes),
                                                    std::move(no));
    };
    screens.alertWithButton = [](const std::string& title, const std::string& text, const std::string& button,
                                 std::function<void()> pressed) {
        PopupManager& popups = *PopupManager::getInstance();
        popups.showAlertPopup(PopupManager::TYPE_ONE_BUTTON, title, text, std::move(pressed), {});
        // The button's text is replaced after the alert is shown, and is left as it was when there
        // is no label.
        if (ZubNode::ZubLabel* label = popups.getAlertButtonYesLable()) label->setString(button);
    };
    screens.hideAlert = [] { PopupManager::getInstance()->hideAlertPopup(); };
    screens.alertShowing = [](const std::string& text) {
        PopupManager* popups = PopupManager::getInstance();
        if (!popups->isAlertPopup()) return false;
        const ZubNode::ZubLabel* body = popups->getAlertContentLable();
        // Only the body is compared, and exactly: two alerts with different titles but the same
        // text count as the same one.
        return body != nullptr && body->getString() == text;
    };
    // The content alerts register this same hook with the same call. Which registration runs last
    // is not fixed across source files, so the two have to stay alike.
    screens.alertThen = [](const std::string& title, const std::string& text, std::function<void()> closed) {
        PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, title, text, std::move(closed), {});
    };
    screens.alertHeld = [](const std::string& title, const std::string& text, std::function<void()> pressed) {
        PopupManager* popups = PopupManager::getInstance();
        // Once pressed, the alert closes as any other again: it must not stay over the next screen.
        popups->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, title, text,
                               [pressed = std::move(pressed)] {
                                   if (pressed) pressed();
                                   PopupManager* shown = PopupManager::getInstance();
                                   // The setting sits on the shared popup manager and would
                                   // outlast this alert, so the press turns it back on before
                                   // hiding.
                                   shown->setAlertAutoClose(true);
                                   shown->hideAlertPopup();
                               },
                               {});
        // With automatic closing off, the alert is closed by the press handler above, after
        // `pressed` has run.
        popups->setAlertAutoClose(false);
    };
    return true;
}();

}  // namespace
