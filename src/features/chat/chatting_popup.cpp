#include "features/chat/chatting_popup.h"

#include "scene/game_scene_ui.h"
#include "ui/hud_shared_popup.h"

namespace {

const bool chattingPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory(ChattingPopup::kName, []() -> platform::Node* { return ChattingPopup::create(); });
    return true;
}();

}  // namespace

ChattingPopup* ChattingPopup::create() { return initSharedPopup(new ChattingPopup); }
