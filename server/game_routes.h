#pragma once
#include <string>

#include "data_folder.h"
#include "player_store.h"
#include "request_log.h"
#include "route_table.h"
#include "server_clock.h"

namespace httplib {
class Server;
}

// The routes of the game server.
struct GameRoutes {
    // The message routes: the data folder's fixtures first, so they can stand in for the others,
    // then the table queries and the account routes. data and players must outlive routes;
    // baseUrl is this server's own address, ending with "/"; clock gives the routes that count days
    // their time.
    // log takes the lines routes write of their own.
    static bool build(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string baseUrl,
                      const ServerClock& clock, RequestLog& log, std::string& error);
    // Serves the table files and hands every other request to the message routes. data and routes
    // must outlive server.
    static void install(httplib::Server& server, const DataFolder& data, const RouteTable& routes);
};
