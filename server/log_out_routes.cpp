/*
 * Counts each log-out report and overwrites the player's stored time with the server clock's,
 * taking nothing from the request but the player it belongs to.
 */
#include "log_out_routes.h"

#include "counter_store.h"
#include "player_route.h"
#include "route_body.h"

namespace {

// One value per player: how many reports came.
constexpr const char* kLogOutReports = "log_out_reports";

}  // namespace

bool LogOutRoutes::add(RouteTable& routes, PlayerStore& players, const ServerClock& clock, std::string& error) {
    CounterStore counters(players);
    return routes.add(player_route::playerRead("v0/user/resource/updateLogOutTime",
                                               [counters, clock](const RouteRequest&, std::uint32_t user) mutable {
                                                   // Both values sit under key 0 and differ by kind
                                                   // alone: the count grows by one a report, the time
                                                   // keeps just the latest.
                                                   counters.add(user, kLogOutReports, 0, 1);
                                                   counters.set(user, kLogOutTime, 0, clock());
                                                   return route_body::unreadReply();
                                               }),
                      error);
}
