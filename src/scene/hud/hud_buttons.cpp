/*
 * Passes the popups' calls for shared buttons on to functions another layer installs. setHooks
 * replaces the whole set and each call looks its hook up afresh, so one not installed yields null
 * or does nothing.
 */
#include "scene/hud/hud_buttons.h"

#include <utility>

#include "platform/core/geometry.h"

namespace hud_buttons {

void setHooks(Hooks hooks) { installedHooks<Hooks>() = std::move(hooks); }

void listHooks(HookSlots& into) {
    Hooks& hooks = installedHooks<Hooks>();
    addHookSlot(into, "hud_buttons", "make", hooks.make);
    addHookSlot(into, "hud_buttons", "showAdvertFree", hooks.showAdvertFree);
    // Counts hooks by size: a third std::function in Hooks stops the build until this function is
    // brought up to date.
    static_assert(sizeof(Hooks) == 2 * sizeof(std::function<void()>), "a hook is missing above");
}

bool canMake() { return static_cast<bool>(installedHooks<Hooks>().make); }

ZubNode::ZubSpriteButton* make(Kind kind, const platform::Size& size, ZubNode::ZubButtonItem::Listener clicked) {
    return installedHooks<Hooks>().make ? installedHooks<Hooks>().make(kind, size, std::move(clicked)) : nullptr;
}

void showAdvertFree(ZubNode::ZubSpriteButton* button) {
    if (button != nullptr && installedHooks<Hooks>().showAdvertFree) installedHooks<Hooks>().showAdvertFree(button);
}

}  // namespace hud_buttons
