#pragma once
#include <cstdint>
#include <string>

#include "data_folder.h"
#include "event_store.h"
#include "player_store.h"
#include "route_table.h"

// The ad draw event, answered from the player store: the counted adverts, the draws made on each
// of the three pages and the pages whose big reward was claimed. A draw spends the setting's
// adverts and pays the page's row; a page takes the setting's number of draws at most, and its big
// reward is paid once, after the last of them. players must outlive routes.
struct EventAdsDrawRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error);
    // A watched rewarded advert counts one towards the draws.
    static void countAdvert(EventStore& events, std::uint32_t user);
};
