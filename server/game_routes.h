#pragma once
#include <string>

#include "data_folder.h"

namespace httplib {
class Server;
}

// The routes of the game server. Unmatched paths get the server library's 404.
struct GameRoutes {
    // data must outlive server; baseUrl is this server's own address, ending with "/".
    static void install(httplib::Server& server, const DataFolder& data, std::string baseUrl);
};
