#include <string>

#include "data/game_manager.h"

std::string GameManager::GetGoodsIconPath(E_GOODS goods, bool small) {
    const char* base = nullptr;
    switch (goods) {
        case E_GOODS::UNUSED:
        case E_GOODS::GOLD:
            base = "res/icon/goods/gold";
            break;
        case E_GOODS::GEM:
            base = "res/icon/goods/crystal";
            break;
        case E_GOODS::ARENA_BADGE:
            base = "res/icon/goods/arena_badge";
            break;
        case E_GOODS::ARENA_TICKET:
            base = "res/icon/goods/arena_ticket";
            break;
        default:
            return {};
    }
    return std::string(base) + (small ? "_s.png" : ".png");
}
