#include "scene/hud/hud_buttons.h"

#include <utility>

#include "platform/core/geometry.h"

namespace hud_buttons {

namespace {

Hooks& registered() {
    static Hooks hooks;
    return hooks;
}

}  // namespace

void setHooks(Hooks hooks) { registered() = std::move(hooks); }

void listHooks(HookSlots& into) {
    Hooks& hooks = registered();
    addHookSlot(into, "hud_buttons", "make", hooks.make);
    addHookSlot(into, "hud_buttons", "showAdvertFree", hooks.showAdvertFree);
    static_assert(sizeof(Hooks) == 2 * sizeof(std::function<void()>), "a hook is missing above");
}

bool canMake() { return static_cast<bool>(registered().make); }

ZubNode::ZubSpriteButton* make(Kind kind, const platform::Size& size, ZubNode::ZubButtonItem::Listener clicked) {
    return registered().make ? registered().make(kind, size, std::move(clicked)) : nullptr;
}

void showAdvertFree(ZubNode::ZubSpriteButton* button) {
    if (button != nullptr && registered().showAdvertFree) registered().showAdvertFree(button);
}

}  // namespace hud_buttons
