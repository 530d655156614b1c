#pragma once
#include <flatbuffers/flatbuffers.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "message_schema.h"

// One message request as a route sees it: its body already verified against the route's table.
struct RouteRequest {
    std::string method;
    // The path segments after the route's own path, percent-decoded.
    std::vector<std::string> parameters;
    // The query string's values by key.
    std::multimap<std::string, std::string> query;
    std::string_view body;

    // The first value of a query key; empty when absent.
    std::string queryValue(std::string_view key) const;
};

struct RouteReply {
    int status = 200;
    std::string body;
    std::string contentType = "application/octet-stream";

    static RouteReply text(int status, std::string message);
};

// A route answers, or passes the request on to the routes after it.
using RouteHandler = std::function<std::optional<RouteReply>(const RouteRequest&)>;

struct Route {
    std::string method;  // "GET", "POST", "PUT" or "DELETE"
    std::string path;    // without the leading "/"; matches itself and itself followed by "/..."
    // The request table its body must verify as; empty for a request without a body.
    std::string requestTable;
    RouteHandler handler;
    // How many path segments may follow the path.
    std::size_t fewestParameters = 0;
    std::size_t mostParameters = 0;
};

// The message routes of the server, tried in the order they were added. A request no route
// answers gets 404; a body that is not of its route's request table gets 400.
class RouteTable {
public:
    explicit RouteTable(const MessageSchema& schema) : schema_(schema) {}

    // False, with the reason in error, for an unknown method or request table.
    bool add(Route route, std::string& error);

    // Called from the server's worker threads; the table does not change once serving starts.
    RouteReply answer(std::string_view method, std::string_view path,
                      const std::multimap<std::string, std::string>& query, std::string_view body) const;

private:
    const MessageSchema& schema_;
    std::vector<Route> routes_;
};
