#include "features/arena/rank_popup.h"

#include <algorithm>
#include <utility>

#include "features/arena/arena_season_popup.h"
#include "net/messages/packet_manager_arena.h"
#include "platform/core/ref_ptr.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "ui/hud_shared_popup.h"
#include "ui/popup_manager.h"

namespace {

// The rankings of contents with a season: the arenas, the pet dungeons and the park.
constexpr int kSeasonKinds[] = {1, 2, 3, 6, 9, 10};

void hideLoadingRank() { PopupManager::getInstance()->hideLoadingPopup(false); }

}  // namespace

RankPopup* RankPopup::create(int kind) {
    RankPopup* popup = initSharedPopup(new RankPopup);
    if (popup != nullptr) popup->kind = kind;
    return popup;
}

void RankPopup::showPopup() {
    PopupBase::showPopup();
    if (std::find(std::begin(kSeasonKinds), std::end(kSeasonKinds), kind) == std::end(kSeasonKinds)) return;
    PopupManager::getInstance()->showLoadingPopup(false, 0.0f);
    checkShowingSeasonPopup(hideLoadingRank);
}

void RankPopup::checkShowingSeasonPopup(std::function<void()> continuation) {
    // A reply after the popup has gone stores the values and opens nothing.
    const platform::RefPtr<RankPopup> self(this);
    PacketManager::Arena::readRankContent(
        [self, continuation = std::move(continuation)](const char*) {
            GameSceneUI* hud = GameSceneUI::getInstance();
            if (hud == nullptr || hud->getPopup(kName) != self.get()) {
                hideLoadingRank();
                return;
            }
            if (UserInfo::getInstance().getShowLastSeaonContent()) {
                if (continuation) continuation();
                return;
            }
            self->hidePopup();
            hideLoadingRank();
            if (ArenaSeasonPopup* season = ArenaSeasonPopup::create()) hud->addPopup(season, true);
        },
        hideLoadingRank);
}
