#include "features/dev_tools/character_view_popup.h"

#include "scene/game_scene_ui.h"
#include "ui/hud_shared_popup.h"

namespace {

const bool characterViewPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory(CharacterViewPopup::kName, []() -> platform::Node* { return CharacterViewPopup::create(); });
    return true;
}();

}  // namespace

CharacterViewPopup* CharacterViewPopup::create() { return initSharedPopup(new CharacterViewPopup); }
