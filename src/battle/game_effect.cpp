#include "battle/game_effect.h"

#include <utility>

#include "scene/initialised_node.h"

GameEffect* GameEffect::create() { return initialisedNode(new GameEffect); }

bool GameEffect::init() {
    if (!Layer::init()) return false;
    setVisible(false);
    return true;
}

void GameEffect::showPopup(int type, std::function<void()> onClose) {
    queue.push_back({type, std::move(onClose)});
    setVisible(true);
}

void GameEffect::hidePopup() {
    queue.clear();
    setVisible(false);
}

void GameEffect::closeEffect() {
    if (queue.empty()) return;
    // Taken off first: the callback may queue the next page.
    StructEffect ended = std::move(queue.front());
    queue.pop_front();
    if (queue.empty()) setVisible(false);
    if (ended.onClose) ended.onClose();
}
