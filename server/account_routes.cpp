#include "account_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <optional>

#include "account_generated.h"
#include "route_body.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Longer texts are refused rather than stored.
constexpr std::size_t kLongestAccountId = 128;
constexpr std::size_t kLongestNickname = 64;
constexpr std::uint32_t kDefaultServer = 1;

constexpr char kHasCharacter = 'g';
constexpr char kNoCharacter = 'f';
constexpr char kNoAccount = 'e';

RouteReply membership(char letter, std::uint32_t server) {
    flatbuffers::FlatBufferBuilder fbb(64);
    fbb.Finish(proto::Createproto_userMembership(fbb, static_cast<std::int8_t>(letter), server));
    return route_body::reply(fbb);
}

RouteReply standing(const std::optional<PlayerAccount>& account, std::uint32_t server) {
    if (!account) return membership(kNoAccount, server);
    return membership(account->nickname.empty() ? kNoCharacter : kHasCharacter, account->server);
}

// The "server" of the query string; the default server when it is absent or not a number.
std::uint32_t serverOf(const RouteRequest& request) {
    return route_body::decimal(request.queryValue("server")).value_or(kDefaultServer);
}

std::string_view textOf(const flatbuffers::String* text) {
    return text == nullptr ? std::string_view() : text->string_view();
}

bool usableAccountId(std::string_view id) { return !id.empty() && id.size() <= kLongestAccountId; }

}  // namespace

bool AccountRoutes::add(RouteTable& routes, PlayerStore& players, std::string& error) {
    const auto refused = [](const char* why) { return RouteReply::text(400, why); };
    return routes.add({"POST", "v1/user/account/isMembership", "proto_checkUserMembership",
                       [&players, refused](const RouteRequest& request) -> std::optional<RouteReply> {
                           const std::string_view id =
                               textOf(route_body::of<proto::proto_checkUserMembership>(request)->user_id());
                           if (!usableAccountId(id)) return refused("the account id is empty or too long");
                           return standing(players.find(id), serverOf(request));
                       }},
                      error) &&
           routes.add({"POST", "v0/user/account", "proto_createUserAccount",
                       [&players, refused](const RouteRequest& request) -> std::optional<RouteReply> {
                           const std::string_view id =
                               textOf(route_body::of<proto::proto_createUserAccount>(request)->account_id());
                           if (!usableAccountId(id)) return refused("the account id is empty or too long");
                           const std::optional<PlayerAccount> account =
                               players.createAccount(id, serverOf(request));
                           if (!account) return RouteReply::text(500, "the player store refused the account");
                           return standing(account, account->server);
                       }},
                      error) &&
           routes.add({"POST", "v0/user/resource", "proto_createUserNickname",
                       [&players, refused](const RouteRequest& request) -> std::optional<RouteReply> {
                           const auto* body = route_body::of<proto::proto_createUserNickname>(request);
                           const std::string_view id = textOf(body->account_id());
                           const std::string_view nickname = textOf(body->nickname());
                           if (!usableAccountId(id)) return refused("the account id is empty or too long");
                           if (nickname.empty() || nickname.size() > kLongestNickname)
                               return refused("the nickname is empty or too long");
                           players.setNickname(id, nickname);
                           return standing(players.find(id), serverOf(request));
                       }},
                      error);
}
