/*
 * Splits "x_y" texts into a whole-number tile and a position that keeps its fractions.
 */
#include "data/story/info_main_object.h"

#include "data/game_manager.h"

void InfoMainObject::setTileText(const std::string& text) {
    const platform::Vec2 tile = GameManager::ConvertStringPosition(text, '_');
    // The casts drop any fraction toward zero, so the tile key is built from whole numbers.
    x = static_cast<int>(tile.x);
    y = static_cast<int>(tile.y);
}

void InfoMainObject::setPosText(const std::string& text) {
    const platform::Vec2 position = GameManager::ConvertStringPosition(text, '_');
    posX = position.x;
    posY = position.y;
}
