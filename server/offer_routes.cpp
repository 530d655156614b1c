#include "offer_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <charconv>
#include <cstdint>
#include <optional>
#include <vector>

#include "route_body.h"
#include "shop_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

std::optional<std::uint32_t> offerUserOf(const RouteRequest& request) {
    if (request.parameters.size() != 1) return std::nullopt;
    const std::string& text = request.parameters[0];
    std::uint32_t user = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), user);
    if (error != std::errc() || end != text.data() + text.size() || user == 0) return std::nullopt;
    return user;
}

}  // namespace

bool OfferRoutes::add(RouteTable& routes, PlayerStore& players, std::string& error) {
    // The local server opens no timed offer: a known player's list is empty.
    Route limitPackages{"GET",
                        "v0/limitpackagelist",
                        "",
                        [&players](const RouteRequest& request) -> std::optional<RouteReply> {
                            const std::optional<std::uint32_t> user = offerUserOf(request);
                            if (!user) return RouteReply::text(400, "the user index is not a number");
                            if (!players.hasUser(*user)) return RouteReply::text(400, "no such player");
                            flatbuffers::FlatBufferBuilder fbb(64);
                            fbb.Finish(proto::Createproto_readLimitPackageReply(
                                fbb, fbb.CreateVectorOfStructs(std::vector<proto::proto_limitPackageInfo>())));
                            return route_body::reply(fbb);
                        },
                        1,
                        1};
    return routes.add(std::move(limitPackages), error);
}
