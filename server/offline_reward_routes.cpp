#include "offline_reward_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "counter_store.h"
#include "log_out_routes.h"
#include "offline_reward_generated.h"
#include "player_account.h"
#include "player_route.h"
#include "route_body.h"
#include "table_rows.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// When the last away reward was claimed; key 0.
constexpr const char* kAwayClaimedAt = "away_claimed_at";
// Adverts watched, keyed by the day; and when the next one is allowed, key 0.
constexpr const char* kOvertimeAds = "overtime_ads";
constexpr const char* kOvertimeAdsNext = "overtime_ads_next";

struct AwayRates {
    double goldPerMinute = 0.0;
    double expPerMinute = 0.0;
};

AwayRates ratesOf(const TableRows& levels, std::int64_t level) {
    const rapidjson::Value* row = levels.first("level", level);
    if (row == nullptr) return {};
    return {TableRows::number(*row, "offline_gold_min"), TableRows::number(*row, "offline_exp_min")};
}

struct AwayPay {
    std::int32_t gold = 0;
    std::int32_t exp = 0;
    player_account::Account account;
};

std::int32_t clampToInt(double value) { return static_cast<std::int32_t>(std::clamp(value, 0.0, 2147483647.0)); }

// Pays the minutes at the rates of the player's level; empty when the player has no record or the
// store refused.
std::optional<AwayPay> payMinutes(PlayerStore& players, const TableRows& levels, std::uint32_t user,
                                  std::int64_t minutes) {
    std::optional<player_account::Account> account = player_account::find(players, user);
    if (!account) return std::nullopt;
    const AwayRates rates = ratesOf(levels, account->level);
    AwayPay pay;
    pay.gold = clampToInt(static_cast<double>(minutes) * rates.goldPerMinute);
    pay.exp = clampToInt(static_cast<double>(minutes) * rates.expPerMinute);
    account->gold += pay.gold;
    player_account::raise(*account, pay.exp, levels);
    if (!player_account::store(players, user, *account)) return std::nullopt;
    pay.account = *account;
    return pay;
}

struct OfflineState {
    PlayerStore& players;
    TableRows levels;
    TableRows settings;
    ServerClock clock;
};

RouteReply awayClaim(OfflineState& state, std::uint32_t user) {
    CounterStore counters(state.players);
    const std::int64_t now = state.clock();
    const std::optional<std::int64_t> logOut = counters.find(user, LogOutRoutes::kLogOutTime, 0);
    std::int64_t minutes = 0;
    if (logOut) {
        const std::int64_t since = std::max(*logOut, counters.value(user, kAwayClaimedAt, 0, 0));
        const std::int64_t limit = std::max<std::int64_t>(0, state.settings.setting("offline_reward_limit_time", 0));
        minutes = std::clamp<std::int64_t>((now - since) / 60, 0, limit);
    }
    const std::optional<AwayPay> pay = payMinutes(state.players, state.levels, user, minutes);
    if (!pay) return RouteReply::text(404, "no resource record for the user");
    counters.set(user, kAwayClaimedAt, 0, now);
    flatbuffers::FlatBufferBuilder fbb(128);
    const auto none = fbb.CreateVectorOfStructs(std::vector<proto::proto_resourceInfo>());
    fbb.Finish(proto::Createproto_rewardOfflineReply(
        fbb, OfflineRewardRoutes::kSucceeded, static_cast<std::int32_t>(minutes), pay->exp, pay->gold, 0,
        static_cast<std::int32_t>(pay->account.level), static_cast<std::int32_t>(pay->account.exp), none));
    return route_body::reply(fbb);
}

RouteReply advertRefused() {
    flatbuffers::FlatBufferBuilder fbb(32);
    proto::proto_adsRewardOfflineReplyBuilder reply(fbb);
    reply.add_result(OfflineRewardRoutes::kAdvertRefused);
    fbb.Finish(reply.Finish());
    return route_body::reply(fbb);
}

RouteReply advertClaim(OfflineState& state, std::uint32_t user) {
    CounterStore counters(state.players);
    const std::int64_t now = state.clock();
    const std::int64_t day = server_clock::dayOf(now);
    const std::int64_t watched = counters.value(user, kOvertimeAds, day, 0);
    if (watched >= state.settings.setting("overtime_ads_daily_limit", 0) ||
        now < counters.value(user, kOvertimeAdsNext, 0, 0))
        return advertRefused();
    const std::int64_t minutes = std::max<std::int64_t>(0, state.settings.setting("overtime_ads_reward", 0)) / 60;
    const std::optional<AwayPay> pay = payMinutes(state.players, state.levels, user, minutes);
    if (!pay) return RouteReply::text(404, "no resource record for the user");
    const std::int64_t coolDown = std::max<std::int64_t>(0, state.settings.setting("overtime_ads_cooltime", 0));
    counters.set(user, kOvertimeAds, day, watched + 1);
    counters.set(user, kOvertimeAdsNext, 0, now + coolDown);
    flatbuffers::FlatBufferBuilder fbb(128);
    const auto none = fbb.CreateVectorOfStructs(std::vector<proto::proto_resourceInfo>());
    fbb.Finish(proto::Createproto_adsRewardOfflineReply(
        fbb, OfflineRewardRoutes::kSucceeded, static_cast<std::int32_t>(minutes), pay->exp, pay->gold,
        static_cast<std::int32_t>(pay->account.level), static_cast<std::int32_t>(pay->account.exp),
        static_cast<std::int32_t>(watched + 1), static_cast<std::int32_t>(coolDown), none));
    return route_body::reply(fbb);
}

}  // namespace

bool OfflineRewardRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players,
                              const ServerClock& clock, std::string& error) {
    auto state = std::make_shared<OfflineState>(
        OfflineState{players, TableRows::load(data, "account"), TableRows::load(data, "setting"), clock});
    return routes.add(player_route::playerBody<proto::proto_rewardOffline>(
                          "v1/user/resource/rewardOffline", "proto_rewardOffline",
                          [state](const proto::proto_rewardOffline&, std::uint32_t user) { return awayClaim(*state, user); }),
                      error) &&
           routes.add(player_route::playerBody<proto::proto_adsRewardOffline>(
                          "v1/user/resource/adsRewardOffline", "proto_adsRewardOffline",
                          [state](const proto::proto_adsRewardOffline&, std::uint32_t user) {
                              return advertClaim(*state, user);
                          }),
                      error);
}
