/*
 * Hosts a DeckView in a menu layer and passes showing and closing on to it. Each show sets the
 * change mode, clears the changed flag and opens the view on the current battle's slot type, or 0
 * without a battle. If the view could not be made, the layer still shows and hides without it.
 */
#include "ui/deck/layer_deck.h"

#include "battle/battle.h"
#include "scene/game_scene.h"
#include "ui/deck/deck_view.h"

namespace {

constexpr int kLayerDeckTownField = 2;
constexpr int kLayerDeckFieldTeam = 0;

}  // namespace

LayerDeck* LayerDeck::create() {
    auto* layer = new LayerDeck;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

void LayerDeck::initUI() {
    MenuLayer::initUI();
    deckView = DeckView::create(getContentSize());
    if (!deckView) return;
    deckView->changeDeckCallback = [this](bool changed) { onDeckChanged(changed); };
    // Runs the whole show again, so the mode and slot type are worked out afresh and the changed
    // flag is cleared.
    deckView->setGoTownCallback([this] { showMenuLayer(); });
    addChild(deckView);
}

void LayerDeck::onDeckChanged(bool changed) {
    // A later report of false must not wipe out an earlier change, so the flag is only raised here
    // and showMenuLayer clears it.
    if (changed) deckChanged = true;
}

void LayerDeck::setDeckChangeMode(bool on) {
    if (deckView) deckView->deckChangeMode = on;
}

void LayerDeck::showMenuLayer() {
    const GameScene* scene = GameScene::getInstance();
    // Set before the view is shown, so the view already has its mode when it opens.
    setDeckChangeMode(scene != nullptr && scene->getCurrentFieldType() == kLayerDeckTownField);
    deckChanged = false;
    if (deckView) {
        const Battle* battle = Battle::getInstance();
        deckView->show(battle != nullptr ? battle->getSlotType() : kLayerDeckFieldTeam, true);
    }
    MenuLayer::showMenuLayer();
}

void LayerDeck::hideMenuLayer() {
    if (deckView) deckView->close();
    MenuLayer::hideMenuLayer();
}
