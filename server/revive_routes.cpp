/*
 * Registers the route that revives a defeated party and picks between the two ways of paying for
 * it. A body with by_ads set spends an advert reported earlier; any other body is charged the gem
 * price from the setting table. Both ways end in the same small reply, a result code and the
 * player's gem balance. The settings and stores are built once in add and shared with the handler.
 */
#include "revive_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "counted_advert.h"
#include "counter_store.h"
#include "gem_purse.h"
#include "hero_generated.h"
#include "player_route.h"
#include "progress_store.h"
#include "route_body.h"
#include "table_rows.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr std::uint8_t kReviveDone = 0;
constexpr std::uint8_t kReviveRefused = 2;
// The advert kind the defeat popup reports before an advert revive.
constexpr std::int32_t kReviveAdvertType = 31;
constexpr const char* kReviveAdvertKind = "revive_advert";

// An advert revive needs a revive advert reported since the last one.
bool takeReviveAdvert(ProgressStore& progress, CounterStore& counters, std::uint32_t user) {
    // The type must stay equal to the timer number that finishAdvert counts in shop_routes.cpp, or
    // the reported advert and the revive no longer meet.
    return counted_advert::take(progress, counters, user, kReviveAdvertType, kReviveAdvertKind, 0);
}

// An absent balance goes out as -1, which keeps it apart from a real balance of 0.
RouteReply reviveReply(std::uint8_t result, std::optional<std::uint32_t> gems) {
    flatbuffers::FlatBufferBuilder fbb(32);
    fbb.Finish(proto::Createproto_reviveHeroInBattleReply(fbb, result,
                                                          gems ? static_cast<std::int32_t>(*gems) : -1));
    return route_body::reply(fbb);
}

}  // namespace

bool ReviveRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error) {
    auto settings = std::make_shared<TableRows>(TableRows::load(data, "setting"));
    struct Adverts {
        explicit Adverts(PlayerStore& store) : progress(store), counters(store) {}
        ProgressStore progress;
        CounterStore counters;
    };
    // A RouteHandler is a std::function and may be copied; through the shared pointer all copies
    // use this one pair of stores.
    auto adverts = std::make_shared<Adverts>(players);
    return routes.add(
        player_route::playerBody<proto::proto_reviveHeroInBattle>(
            "v1/user/hero/reviveHeroInBattle", "proto_reviveHeroInBattle",
            [&players, settings, adverts](const proto::proto_reviveHeroInBattle& body, std::uint32_t user) {
                // The advert was counted when it was reported; a gem revive pays here.
                if (body.by_ads()) {
                    const bool watched = takeReviveAdvert(adverts->progress, adverts->counters, user);
                    return std::optional<RouteReply>(
                        reviveReply(watched ? kReviveDone : kReviveRefused, GemPurse::held(players, user)));
                }
                // A price of 0 or less skips the charge, so the revive is free and only the
                // balance is read.
                const std::int64_t price = settings->setting("hero_revive_gem", 0);
                const std::optional<std::uint32_t> left =
                    price > 0 ? GemPurse::charge(players, user, static_cast<std::uint32_t>(price))
                              : GemPurse::held(players, user);
                // After a failed charge left is empty, so the balance is read again for the
                // refusal.
                return std::optional<RouteReply>(
                    left ? reviveReply(kReviveDone, left) : reviveReply(kReviveRefused, GemPurse::held(players, user)));
            }),
        error);
}
