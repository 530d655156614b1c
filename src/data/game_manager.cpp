#include "data/game_manager.h"

GameManager& GameManager::getInstance() {
    // Leaked on purpose: the detached loading thread may still use it while the process exits.
    static GameManager* const instance = new GameManager();
    return *instance;
}
