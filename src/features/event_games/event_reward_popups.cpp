#include "features/event_games/event_reward_popups.h"

#include "ui/hud_shared_popup.h"

MirrorMapRewardPopup* MirrorMapRewardPopup::create() { return initSharedPopup(new MirrorMapRewardPopup); }

HalloweenDungeonRewardPopup* HalloweenDungeonRewardPopup::create() {
    return initSharedPopup(new HalloweenDungeonRewardPopup);
}
