/*
 * Checks routes as they are added and finds the one that answers a request. The search compares
 * method, path and number of trailing segments, then verifies the body before the handler sees it.
 * A handler that returns nothing passes the request on, so the order of adding decides between
 * routes that both match. The schema is held by reference and must outlive the table.
 */
#include "route_table.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 4> kMethods = {"GET", "POST", "PUT", "DELETE"};

// The segments after the route's path, or none when the path is not the route's or holds an empty
// segment.
std::optional<std::vector<std::string>> parametersAfter(std::string_view route, std::string_view path) {
    if (!path.starts_with(route)) return std::nullopt;
    std::string_view rest = path.substr(route.size());
    if (rest.empty()) return std::vector<std::string>{};
    // For route "a/b", "a/b/7/x" gives {"7", "x"} and "a/b" an empty list, while "a/bc" stops
    // here.
    if (rest.front() != '/') return std::nullopt;
    std::vector<std::string> parameters;
    while (!rest.empty()) {
        rest.remove_prefix(1);
        const std::size_t slash = rest.find('/');
        // A slash at 0 is the gap in "a/b//x"; an empty rest is the trailing slash of "a/b/".
        if (slash == 0 || rest.empty()) return std::nullopt;
        parameters.emplace_back(rest.substr(0, slash));
        // The slash stays in rest, because the next round begins by removing it.
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
    }
    return parameters;
}

}  // namespace

std::string RouteRequest::queryValue(std::string_view key) const {
    const auto found = query.find(std::string(key));
    return found == query.end() ? std::string() : found->second;
}

RouteReply RouteReply::text(int status, std::string message) {
    return {status, std::move(message), "text/plain"};
}

bool RouteTable::add(Route route, std::string& error) {
    bool known = false;
    for (const std::string_view method : kMethods) known = known || method == route.method;
    if (!known) {
        error = "route " + route.path + ": unknown method \"" + route.method + "\"";
        return false;
    }
    // Checked at registration, so a mistyped table name shows up before any request arrives.
    if (!route.requestTable.empty() && !schema_.hasTable(route.requestTable)) {
        error = "route " + route.path + ": no request table " + route.requestTable;
        return false;
    }
    routes_.push_back(std::move(route));
    return true;
}

RouteReply RouteTable::answer(std::string_view method, std::string_view path,
                              const std::multimap<std::string, std::string>& query,
                              std::string_view body) const {
    if (path.starts_with("/")) path.remove_prefix(1);
    for (const Route& route : routes_) {
        if (route.method != method) continue;
        std::optional<std::vector<std::string>> parameters = parametersAfter(route.path, path);
        // A wrong segment count only moves on, so routes may share a path and differ in their
        // parameters.
        if (!parameters || parameters->size() < route.fewestParameters ||
            parameters->size() > route.mostParameters)
            continue;
        // A failed check ends the search. Handlers read the body through GetRoot, which verifies
        // nothing itself.
        if (!route.requestTable.empty() && !schema_.verify(route.requestTable, body))
            return RouteReply::text(400, "the body is not a " + route.requestTable);
        // The body stays a view of the caller's buffer, so a handler must not keep it.
        const RouteRequest request{std::string(method), std::move(*parameters), query, body};
        if (std::optional<RouteReply> reply = route.handler(request)) return std::move(*reply);
    }
    return RouteReply::text(404, "no route");
}
