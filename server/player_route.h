#pragma once
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

#include "route_body.h"
#include "route_table.h"

// The two shapes of a signed-in player's request: a POST whose body's header names the player,
// and a GET whose first path part is the player's user index.
namespace player_route {

// A path part in decimal; empty for anything else.
inline std::optional<std::uint32_t> decimalOf(const std::string& text) {
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The user index of a read: its first path parameter, in decimal and not 0.
inline std::optional<std::uint32_t> userOfPath(const RouteRequest& request) {
    if (request.parameters.empty()) return std::nullopt;
    const std::optional<std::uint32_t> user = decimalOf(request.parameters[0]);
    if (!user || *user == 0) return std::nullopt;
    return user;
}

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
                const std::optional<std::uint32_t> user = userOfPath(request);
                if (!user) return RouteReply::text(400, "the user index is not a number");
                return answer(request, *user);
            },
            parameters,
            parameters};
}

}  // namespace player_route
