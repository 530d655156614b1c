#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "route_body.h"
#include "route_table.h"

// The two shapes of a signed-in player's request: a POST whose body's header names the player,
// and a GET whose first path part is the player's user index.
namespace player_route {

// A POST of a signed-in player: `answer(body, user)` runs once the body's header names the player.
template <class Table, class Answer>
Route playerBody(const char* path, const char* table, Answer answer) {
    return {"POST", path, table, [answer](const RouteRequest& request) mutable -> std::optional<RouteReply> {
                const Table& body = *route_body::of<Table>(request);
                if (body.header() == nullptr || body.header()->user_index() == 0)
                    return RouteReply::text(400, "the request carries no user index");
                return answer(body, body.header()->user_index());
            }};
}

// A GET whose first path parameter is the player's user index, with `parameters` parts in all:
// `answer(request, user)` runs once the index is a number.
template <class Answer>
Route playerRead(const char* path, Answer answer, std::size_t parameters = 1) {
    return {"GET",
            path,
            "",
            [answer](const RouteRequest& request) mutable -> std::optional<RouteReply> {
                const std::optional<std::uint32_t> user = route_body::userOfPath(request);
                if (!user) return RouteReply::text(400, "the user index is not a number");
                return answer(request, *user);
            },
            parameters,
            parameters};
}

// The user index the query of a request names (every request carries the header); empty without
// a plain number above 0.
inline std::optional<std::uint32_t> requesterOf(const RouteRequest& request) {
    const std::optional<std::uint32_t> user = route_body::decimal(request.queryValue("useridx"));
    if (!user || *user == 0) return std::nullopt;
    return user;
}

// A playerRead that answers the requester's own index only: a path naming another player is
// refused without data.
template <class Answer>
Route ownRead(const char* path, Answer answer, std::size_t parameters = 1) {
    return playerRead(
        path,
        [answer](const RouteRequest& request, std::uint32_t user) mutable -> RouteReply {
            if (requesterOf(request) != user) return RouteReply::text(403, "the path names another player");
            return answer(request, user);
        },
        parameters);
}

// A read without a user index in its path, answered for the requester its query names.
template <class Answer>
Route requesterRead(const char* path, Answer answer) {
    return {"GET", path, "",
            [answer](const RouteRequest& request) mutable -> std::optional<RouteReply> {
                const std::optional<std::uint32_t> user = requesterOf(request);
                if (!user) return RouteReply::text(400, "the request names no player");
                return answer(request, *user);
            },
            0, 0};
}

}  // namespace player_route
