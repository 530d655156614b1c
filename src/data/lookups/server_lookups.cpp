/*
 * Builds a server's display name from language texts, with an optional text in front. Server 0
 * stands for the number stored under "SERVER", and a number outside 1 to 3 adds no name of its
 * own.
 */
#include <string>

#include "data/game_manager.h"
#include "data/language.h"
#include "toolkit/zub_utils.h"

std::string GameManager::GetServerName(int server, bool prefix) const {
    if (server == 0) server = ZubUtils::UserDefaultInt("SERVER", 0, false);
    std::string name = prefix ? Language::Lang("common_2373") : std::string();
    switch (server) {
        case 1:
            return name + Language::Lang("common_2374");
        case 2:
            return name + Language::Lang("common_2375");
        case 3:
            return name + Language::Lang("common_2712");
        default:
            return name;
    }
}
