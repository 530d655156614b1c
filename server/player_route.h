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

}  // namespace player_route
