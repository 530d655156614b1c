#pragma once
#include <cstdint>
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"

// The move of one owned piece's reinforce level onto another of the same grade and main type
// whose level is lower, paid in gems by the source level's "equipment_reinforce" row
// ("grade%d_r_cost" of the source's grade). data and players must outlive the routes.
struct EquipmentTransferRoutes {
    static constexpr std::int32_t kDone = 127;
    static constexpr std::int32_t kTooFewGems = 5;
    static constexpr std::int32_t kNoPiece = 20;
    // Different grades or main types, or a target not below the source.
    static constexpr std::int32_t kMismatch = 21;
    static constexpr std::int32_t kGiftPieceIndex = 3110601;
    static constexpr std::int32_t kGiftLevel = 5;

    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
    // Before the equipment read: a new player gets, once, two grade-6 pieces of one main type, one
    // at reinforce level 5 and one at 0, and the gems the transfer between them costs.
    static bool addStartGift(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
};
