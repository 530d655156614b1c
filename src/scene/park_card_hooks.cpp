/*
 * Forwards requests for park cards to one installed set of functions. Until setHooks() runs the
 * slots are empty, and a request that depends on them returns null or does nothing. cardOf() and
 * touchOf() read the button directly and need no hooks.
 */
#include "scene/park_card_hooks.h"

#include <utility>

#include "platform/scene/node.h"
#include "toolkit/zub_sprite_button.h"

namespace park_cards {

void setHooks(Hooks hooks) { installedHooks<Hooks>() = std::move(hooks); }

void listHooks(HookSlots& into) {
    Hooks& hooks = installedHooks<Hooks>();
    addHookSlot(into, "park_cards", "make", hooks.make);
    addHookSlot(into, "park_cards", "setBan", hooks.setBan);
    addHookSlot(into, "park_cards", "setCoolTime", hooks.setCoolTime);
    addHookSlot(into, "park_cards", "creature", hooks.creature);
    // Adding a fifth function to Hooks stops the build here until the count is raised, a reminder
    // to list it above as well.
    static_assert(sizeof(Hooks) == 4 * sizeof(std::function<void()>), "a hook is missing above");
}

platform::Node* cardOf(const ZubNode::ZubButtonItem* button) {
    // The cast is unchecked: the user data must have been stored as a platform::Node pointer, or
    // be null.
    return button != nullptr ? static_cast<platform::Node*>(button->getUserData()) : nullptr;
}

platform::Touch* touchOf(const ZubNode::ZubButtonItem* button) {
    // A null button also ends as null, since dynamic_cast passes null through.
    const auto* touchButton = dynamic_cast<const ZubNode::ZubSpriteButton*>(button);
    return touchButton != nullptr ? touchButton->getTouch() : nullptr;
}

platform::Node* make(InfoMonster* creature, const Handler& began, const Handler& moved, const Handler& ended) {
    return installedHooks<Hooks>().make ? installedHooks<Hooks>().make(creature, began, moved, ended) : nullptr;
}

void setBan(platform::Node* card, bool banned) {
    if (installedHooks<Hooks>().setBan && card != nullptr) installedHooks<Hooks>().setBan(card, banned);
}

void startCoolTime(platform::Node* card, float seconds) {
    if (installedHooks<Hooks>().setCoolTime && card != nullptr) installedHooks<Hooks>().setCoolTime(card, seconds);
}

InfoUnit* creatureOf(const platform::Node* card) {
    return installedHooks<Hooks>().creature && card != nullptr ? installedHooks<Hooks>().creature(card) : nullptr;
}

}  // namespace park_cards
