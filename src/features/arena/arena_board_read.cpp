/*
 * Holds back a screen's opening until the arena board has been asked for, unless the player state
 * already has entries for that kind.
 */
#include "features/arena/arena_board_read.h"

#include <utility>

#include "net/messages/packet_manager_arena.h"
#include "state/user_info.h"
#include "ui/popup_manager.h"

void openWithArenaBoard(int kind, std::function<void()> open) {
    if (!UserInfo::getInstance().getArenaLocations(kind).empty()) {
        if (open) open();
        return;
    }
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    // The callback takes over `open`, since this function may return before the reply comes.
    PacketManager::Arena::readArenaLocation(kind, [open = std::move(open)](const char*) {
        PopupManager::getInstance()->hideLoadingPopup(false);
        if (open) open();
    });
}
