#include "data/game_manager.h"

#include <vector>

#include "toolkit/zub_utils.h"

GameManager& GameManager::getInstance() {
    // Leaked on purpose: the detached loading thread may still use it while the process exits.
    static GameManager* const instance = new GameManager();
    return *instance;
}

platform::Vec2 GameManager::ConvertStringPosition(const std::string& text, char separator) {
    const std::vector<std::string> parts = ZubUtils::split(text, separator);
    const auto part = [&parts](std::size_t n) {
        return n < parts.size() ? static_cast<float>(ZubUtils::toInt(parts[n])) : 0.0f;
    };
    return {part(0), part(1)};
}
