#pragma once
#include <string>

#include "request_log.h"
#include "route_table.h"

// A player's report of a chat message: logged with the reporter's user index, the sender and the
// text, for the operators to read. Nothing is stored and the reply is empty.
struct ChatReportRoutes {
    static bool add(RouteTable& routes, RequestLog& log, std::string& error);
};
