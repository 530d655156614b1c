#include "features/event_games/event_game_popups.h"

#include "net/messages/packet_manager_event_dungeons.h"
#include "state/user_info.h"
#include "ui/hud_shared_popup.h"

HalloweenDungeonPopup* HalloweenDungeonPopup::create() { return initSharedPopup(new HalloweenDungeonPopup); }

MinimapEventPopup* MinimapEventPopup::create() { return initSharedPopup(new MinimapEventPopup); }

RuinsExpeditionEventPopup* RuinsExpeditionEventPopup::create(int expedition) {
    return initSharedPopup(new RuinsExpeditionEventPopup(expedition));
}

MirrorMapPopup* MirrorMapPopup::create() { return initSharedPopup(new MirrorMapPopup); }

void MirrorMapPopup::showPopup(MIRROR_LEVEL shown) {
    level = shown;
    UserInfo& user = UserInfo::getInstance();
    user.setMirrorMapContinuousBattle(false);
    user.setMirrorMapContinuousBattleOn(false);
    user.setMirrorMapBattleLevel(shown);
    PopupBase::showPopup();
    PacketManager::EventDungeons::readMirrorEvent({});
}

void MirrorMapPopup::startContinuousRun(MIRROR_LEVEL runLevel, const std::vector<std::pair<int, int>>& tiles) {
    UserInfo& user = UserInfo::getInstance();
    user.removeAllMirrorMapBattleXYAfterIdx(0);
    for (const auto& [x, y] : tiles) user.pushMirrorMapBattleXY(x, y);
    user.setMirrorMapBattleLevel(runLevel);
    user.setMirrorMapContinuousBattle(!tiles.empty());
    user.setMirrorMapContinuousBattleOn(!tiles.empty());
}
