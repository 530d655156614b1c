/*
 * Makes the content entry popups on demand and keeps them. The factories sit in one table shared
 * by the whole program, while each manager holds its own popups. getDeck runs a slot's factory
 * when it finds the slot empty, so a screen has to register its factory before its deck is first
 * asked for.
 */
#include "scene/content_deck/content_deck_manager.h"

#include <string>
#include <utility>

#include "platform/core/log.h"
#include "scene/game_scene_ui.h"
#include "scene/initialised_node.h"
#include "scene/popup_base.h"

namespace {

std::array<ContentDeckManager::DeckFactory, ContentDeckManager::DECK_COUNT> deckFactories{};

}  // namespace

ContentDeckManager::DeckFactory ContentDeckManager::SetDeckFactory(Deck deck, DeckFactory factory) {
    if (deck < 0 || deck >= DECK_COUNT) return nullptr;
    // Hands back the factory it replaces, so that a caller can put it back later.
    return std::exchange(deckFactories[static_cast<std::size_t>(deck)], factory);
}

ContentDeckManager* ContentDeckManager::create() { return initialisedNode(new ContentDeckManager); }

bool ContentDeckManager::init() { return Node::init(); }

ContentDeckManager::~ContentDeckManager() {
    for (PopupBase*& popup : decks) {
        if (popup != nullptr) popup->release();
        popup = nullptr;
    }
}

PopupBase* ContentDeckManager::findDeck(Deck deck) const {
    if (deck < 0 || deck >= DECK_COUNT) return nullptr;
    return decks[static_cast<std::size_t>(deck)];
}

PopupBase* ContentDeckManager::getDeck(Deck deck) {
    const auto slot = static_cast<std::size_t>(deck);
    if (decks[slot] != nullptr) return decks[slot];
    const DeckFactory factory = deckFactories[slot];
    PopupBase* popup = factory != nullptr ? factory() : nullptr;
    if (popup == nullptr) {
        // The failure is not remembered: the slot stays null and the next request tries the
        // factory again.
        platform::Log::warning("content decks: no deck popup " + std::to_string(deck) + " could be made");
        return nullptr;
    }
    // `decks` caches the popup for the run (hidden, never removed); not a request hold.
    popup->retain();
    // Stored before the HUD gets the popup, so a getDeck call from within addPopup would find it
    // instead of making a second.
    decks[slot] = popup;
    if (GameSceneUI* hud = GameSceneUI::getInstance()) hud->addPopup(popup, false);
    // A cached deck is hidden, never removed, on close.
    popup->setRemove(false);
    return popup;
}
