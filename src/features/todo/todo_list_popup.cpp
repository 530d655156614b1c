#include "features/todo/todo_list_popup.h"

#include "scene/game_scene_ui.h"
#include "ui/hud_shared_popup.h"

namespace {

const bool todoListPopupSlot = [] {
    GameSceneUI::SetPrebuiltFactory(TodoListPopup::kName, []() -> platform::Node* { return TodoListPopup::create(); });
    return true;
}();

}  // namespace

TodoListPopup* TodoListPopup::create() { return initSharedPopup(new TodoListPopup); }
