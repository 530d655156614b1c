#include "battle/game_effect.h"

#include "scene/initialised_node.h"

GameEffect* GameEffect::create() { return initialisedNode(new GameEffect); }

bool GameEffect::init() {
    if (!Layer::init()) return false;
    setVisible(false);
    return true;
}
