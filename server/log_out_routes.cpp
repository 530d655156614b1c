#include "log_out_routes.h"

#include "counter_store.h"
#include "player_route.h"
#include "route_body.h"

namespace {

// One value per player: how many reports came, the last one standing for the log-out time.
constexpr const char* kLogOutReports = "log_out_reports";

}  // namespace

bool LogOutRoutes::add(RouteTable& routes, PlayerStore& players, std::string& error) {
    CounterStore counters(players);
    return routes.add(player_route::playerRead("v0/user/resource/updateLogOutTime",
                                               [counters](const RouteRequest&, std::uint32_t user) mutable {
                                                   counters.add(user, kLogOutReports, 0, 1);
                                                   return route_body::unreadReply();
                                               }),
                      error);
}
