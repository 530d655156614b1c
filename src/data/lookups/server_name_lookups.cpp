/*
 * Puts a server's name together from an optional leading text and the text of its number. For
 * server 0 the stored "SERVER" number is used; numbers without a case leave just the leading text,
 * or nothing.
 */
#include <string>

#include "data/game_manager.h"
#include "toolkit/language.h"
#include "toolkit/zub_utils.h"

std::string GameManager::GetServerName(int server, bool prefix) {
    if (server == 0) server = ZubUtils::UserDefaultInt("SERVER", 0, false);
    std::string name = prefix ? Language::Lang("common_2373") : std::string();
    switch (server) {
        case 1:
            name += Language::Lang("common_2374");
            break;
        case 2:
            name += Language::Lang("common_2375");
            break;
        case 3:
            name += Language::Lang("common_2712");
            break;
        default:
            break;
    }
    return name;
}
