#include "features/event_games/indiana_bormic_popup.h"

#include "net/messages/packet_manager.h"
#include "state/user_info.h"
#include "ui/hud_shared_popup.h"

namespace {

// The board replies reach an open board through the message layer's screen entries.
const bool indianaBormicPopupRegistered = [] {
    MessageScreens& screens = PacketManager::screens();
    screens.indianaDrawGoblin = [](int buffIdx) {
        if (IndianaBormicPopup* popup = IndianaBormicPopup::getOpen()) popup->drawGoblin(buffIdx);
    };
    screens.indianaUpdateGoblinCount = [] {
        if (IndianaBormicPopup* popup = IndianaBormicPopup::getOpen()) popup->updateGoblinCount();
    };
    return true;
}();

}  // namespace

IndianaBormicPopup* IndianaBormicPopup::create() {
    auto* popup = new IndianaBormicPopup;
    if (!popup->init()) {
        delete popup;
        return nullptr;
    }
    popup->setName(kName);
    popup->autorelease();
    return popup;
}

IndianaBormicPopup* IndianaBormicPopup::getOpen() { return hudSharedPopup<IndianaBormicPopup>(); }

void IndianaBormicPopup::drawGoblin(int buffIdx) {
    if (buffIdx > 0) goblinLines.push_back(buffIdx);
}

void IndianaBormicPopup::updateGoblinCount() { shownGoblinCount = UserInfo::getInstance().getIndianaGoblinCount(); }
