#include <string>

#include "net/messages/packet_manager.h"
#include "ui/popup_manager.h"

namespace {

// The message handlers' loading popup and toasts are the system popups.
const bool messagePopupsRegistered = [] {
    MessageScreens& screens = PacketManager::screens();
    screens.showLoading = [] { PopupManager::getInstance()->showLoadingPopup(false, 0.0f); };
    screens.hideLoading = [] {
        PopupManager& popups = *PopupManager::getInstance();
        if (popups.isLoadingPopup()) popups.hideLoadingPopup(false);
    };
    screens.toast = [](const std::string& text) { PopupManager::getInstance()->showToastPopup(text); };
    return true;
}();

}  // namespace
