#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "route_table.h"
#include "server_clock.h"

// The Santa shop of chance: the lines of "event_santa_shop" (shop lines and the daily line), each
// attempt paid in the item of the "unlucky_event_item" setting and won with the line's "chance"
// percent (a server-side draw); a win takes one off the line's count, kept per player in the
// event numbers. The daily window ends at the next UTC midnight. A new player is given 20 of the
// currency with the first item read. players must outlive routes.
struct EventSantaRoutes {
    static bool add(RouteTable& routes, const DataFolder& data, PlayerStore& players, const ServerClock& clock,
                    std::string& error);

    static constexpr int kStartCurrency = 20;
};
