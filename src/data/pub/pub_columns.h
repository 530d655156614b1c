#pragma once
#include <string>

#include "data/game_manager.h"
#include "platform/core/geometry.h"

// Columns the pub tables read in a form of their own.
namespace pub_columns {

// "120_340": x, an underscore, y.
struct UnderscorePosition {
    using Read = std::string;
    static platform::Vec2 to(const std::string& text) {
        return GameManager::ConvertStringPosition(text, '_');
    }
};

}  // namespace pub_columns
