#include "features/gifts/attend_popup.h"

#include "scene/game_scene.h"
#include "ui/hud_shared_popup.h"

namespace {

const bool attendPopupForMainScene = [] {
    GameScene::SetAttendPopupFactory([]() -> PopupBase* { return AttendPopup::create(); },
                                     [](PopupBase* popup, unsigned int seconds) {
                                         if (auto* attend = dynamic_cast<AttendPopup*>(popup)) attend->setRestTime(seconds);
                                     });
    return true;
}();

}  // namespace

AttendPopup* AttendPopup::create() { return initSharedPopup(new AttendPopup); }
