#include "features/passes/event_pass_popups.h"

#include <new>

#include "scene/game_scene_ui.h"
#include "ui/hud_shared_popup.h"

namespace {

const bool eventPassScreensRegistered = [] {
    GameSceneUI::SetScreenFactory(EventPassPopup::kName, []() -> platform::Node* { return EventPassPopup::create(); });
    GameSceneUI::SetScreenFactory(PremiumPassPopup::kName,
                                  []() -> platform::Node* { return PremiumPassPopup::create(); });
    return true;
}();

}  // namespace

EventPassPopup* EventPassPopup::create() { return initSharedPopup(new (std::nothrow) EventPassPopup); }

PremiumPassPopup* PremiumPassPopup::create() { return initSharedPopup(new (std::nothrow) PremiumPassPopup); }
