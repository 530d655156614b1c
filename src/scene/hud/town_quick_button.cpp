#include "scene/hud/town_quick_button.h"

namespace {

constexpr const char* kQuickButtonFrame = "battle_btn_bg_0.png";

}  // namespace

TownQuickButton* TownQuickButton::create(int index) {
    auto* button = new TownQuickButton;
    button->index = index;
    button->useSpriteFrame = true;
    if (!button->initWithSprite(true, nullptr, kQuickButtonFrame, kQuickButtonFrame, kQuickButtonFrame, {})) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}
