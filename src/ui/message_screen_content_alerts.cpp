#include <string>
#include <utility>

#include "net/messages/frame/message_screens.h"
#include "net/messages/packet_manager.h"
#include "ui/popup_manager.h"

namespace {

// The content runs' end alerts lead on to the content's popup through their one button.
const bool contentAlertScreensRegistered = [] {
    PacketManager::screens().alertThen = [](const std::string& title, const std::string& text,
                                            std::function<void()> then) {
        PopupManager::getInstance()->showAlertPopup(PopupManager::TYPE_ONE_BUTTON, title, text, std::move(then), {});
    };
    return true;
}();

}  // namespace
