/*
 * Switches a crafting view's bottom bar between idle and selecting, and empties the reservation
 * map in UserInfo on both changes so that one selection's choices cannot reach the next. The kind
 * of selection lives in the go button's tag, which begin() writes and isCraftMode() reads.
 */
#include "features/crafting/making_selection_bar.h"

#include "features/crafting/item_grid_popup.h"
#include "scene/game_scene_ui.h"
#include "state/user_info.h"
#include "toolkit/language.h"
#include "toolkit/zub_sprite_button.h"
#include "ui/text_button.h"

namespace making_selection {

namespace {

void showSelectionControl(ZubNode::ZubSpriteButton* button, bool shown, bool enabled) {
    if (button == nullptr) return;
    button->setVisible(shown);
    button->setEnabled(enabled);
}

}  // namespace

void begin(const Bar& bar, int kind, const char* text) {
    if (bar.goMake != nullptr) {
        bar.goMake->setTag(kind);
        bar.goMake->setText(Language::Lang(text), 0);
    }
    UserInfo::getInstance().makingCheckMap.clear();
    if (bar.goMake != nullptr) bar.goMake->setVisible(true);
    if (bar.cancel != nullptr) bar.cancel->setVisible(true);
    showSelectionControl(bar.toggle, false, false);
}

void end(const Bar& bar) {
    UserInfo::getInstance().makingCheckMap.clear();
    showSelectionControl(bar.goMake, false, false);
    if (bar.cancel != nullptr) bar.cancel->setVisible(false);
    showSelectionControl(bar.toggle, true, true);
}

bool isCraftMode(const TextButton* goMake) {
    // end() hides the button but leaves its tag, so visibility must be tested too: a hidden button
    // with tag 0 is not a craft selection.
    return goMake != nullptr && goMake->isVisible() && goMake->getTag() == 0;
}

void openMaterialGrid() {
    GameSceneUI* hud = GameSceneUI::getInstance();
    ItemGridPopup* popup = ItemGridPopup::create(ItemGridPopup::TYPE_EQUIPMENT_MAKING);
    if (hud != nullptr && popup != nullptr) hud->addPopup(popup, true);
}

}  // namespace making_selection
