#include <utility>

#include "scene/game_scene_ui.h"
#include "scene/hud/die_popup_view.h"
#include "scene/menu/e_menu.h"
#include "ui/layer_deck.h"
#include "ui/popup_manager.h"
#include "ui/rewarded_video.h"

namespace {

// The defeat popup's timed loading cover and rewarded video are the system popups' and this
// layer's; its hero shortcut lets the heroes tab change the team.
const bool diePopupPartsInstalled = [] {
    DiePopupView::Parts parts;
    parts.showLoading = [](float timeout) { PopupManager::getInstance()->showLoadingPopup(false, timeout); };
    parts.playVideo = [](std::function<void(int)> done) { rewarded_video::show(std::move(done)); };
    parts.checkWatched = [](int result) { return rewarded_video::checkWatched(result, rewarded_video::FailedToast::Plain); };
    parts.allowTeamChange = [] {
        GameSceneUI* hud = GameSceneUI::getInstance();
        if (auto* deck = hud ? dynamic_cast<LayerDeck*>(hud->getMenuLayer(static_cast<int>(E_MENU::HEROES))) : nullptr)
            deck->setDeckChangeMode(true);
    };
    DiePopupView::SetParts(std::move(parts));
    return true;
}();

}  // namespace
