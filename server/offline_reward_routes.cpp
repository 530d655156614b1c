/*
 * Pays a player for time spent away: a claim for the minutes since log-out, a grant for a watched
 * advert, and the kills of an offline hunt. The handlers work out an amount from table rows,
 * counters and the clock, add gold and experience to the account, store it, and then write the
 * counters that limit the next claim. That order matters: a refused store returns before a counter
 * moves, so the reward stays claimable. The two claims measured in minutes share payMinutes, while
 * the hunt does its own sums. They run on one OfflineState, made in add and held by the route
 * lambdas.
 */
#include "offline_reward_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "counter_store.h"
#include "log_out_routes.h"
#include "offline_reward_generated.h"
#include "progress_store.h"
#include "player_account.h"
#include "player_route.h"
#include "route_body.h"
#include "table_rows.h"
#include "world_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// When the last away reward was claimed; key 0.
constexpr const char* kAwayClaimedAt = "away_claimed_at";
// Adverts watched, keyed by the day; and when the next one is allowed, key 0.
constexpr const char* kOvertimeAds = "overtime_ads";
// One timestamp for all days, so a cool-down that starts shortly before midnight still holds after
// the daily count has moved to a new key.
constexpr const char* kOvertimeAdsNext = "overtime_ads_next";

struct AwayRates {
    double goldPerMinute = 0.0;
    double expPerMinute = 0.0;
};

// A level without a table row gets zero rates, so the claim goes through and pays nothing instead
// of failing.
AwayRates ratesOf(const TableRows& levels, std::int64_t level) {
    const rapidjson::Value* row = levels.first("level", level);
    if (row == nullptr) return {};
    return {TableRows::number(*row, "offline_gold_min"), TableRows::number(*row, "offline_exp_min")};
}

// What one grant paid, with the account as it was stored. The replies take level and experience
// from this copy, so they show the state after the grant.
struct AwayPay {
    std::int32_t gold = 0;
    std::int32_t exp = 0;
    player_account::Account account;
};

// Bounds the double before the cast, because converting a value outside the int range is undefined
// in C++. A negative product becomes 0, 3e9 becomes 2147483647, and fractions are cut: 12.9 gives
// 12.
std::int32_t clampToInt(double value) { return static_cast<std::int32_t>(std::clamp(value, 0.0, 2147483647.0)); }

// Pays the minutes at the rates of the player's level; empty when the player has no record or the
// store refused.
std::optional<AwayPay> payMinutes(PlayerStore& players, const TableRows& levels, std::uint32_t user,
                                  std::int64_t minutes) {
    std::optional<player_account::Account> account = player_account::find(players, user);
    if (!account) return std::nullopt;
    // Read before raise can change the level, so the whole grant is paid at the level the player
    // had on entry. 90 minutes at 2.5 gold per minute give 225.
    const AwayRates rates = ratesOf(levels, account->level);
    AwayPay pay;
    pay.gold = clampToInt(static_cast<double>(minutes) * rates.goldPerMinute);
    pay.exp = clampToInt(static_cast<double>(minutes) * rates.expPerMinute);
    account->gold += pay.gold;
    player_account::raise(*account, pay.exp, levels);
    // Gold and experience go out in one store call. On a refusal the empty result makes the
    // callers return before they touch their counters.
    if (!player_account::store(players, user, *account)) return std::nullopt;
    pay.account = *account;
    return pay;
}

// The four tables have the same type and are filled by position in add, so the order of the
// members must match that initialiser. A swap would compile and read the wrong table.
struct OfflineState {
    PlayerStore& players;
    TableRows levels;
    TableRows settings;
    TableRows fields;
    TableRows patterns;
    ServerClock clock;
};

// When the last offline-hunt reward was paid; key 0.
constexpr const char* kHuntPaidAt = "offline_hunt_paid_at";
// Nothing to pay: no field chosen, no log-out reported, or this absence is paid.
constexpr std::int32_t kNoHuntReward = 8;
// In seconds. A shorter span leaves kHuntPaidAt as it was, so it still counts towards a later call
// unless a newer log-out is reported.
constexpr std::int64_t kShortestHunt = 60;

// Scans the rows because a field is identified by two columns together; the first match wins. The
// pointer leads into the loaded table and is valid only while that table lives.
const rapidjson::Value* fieldRow(const TableRows& fields, std::int32_t x, std::int32_t y) {
    for (const rapidjson::Value& row : fields.rows()) {
        if (row.IsObject() && TableRows::integer(row, "x") == x && TableRows::integer(row, "y") == y) return &row;
    }
    return nullptr;
}

// Rows sharing an idx are the monsters of one pattern: five rows with idx 12 mean 5 kills per lap.
// An idx without rows gives 0, and the hunt then pays nothing.
std::int64_t patternSize(const TableRows& patterns, std::int64_t idx) {
    std::int64_t count = 0;
    for (const rapidjson::Value& row : patterns.rows())
        if (row.IsObject() && TableRows::integer(row, "idx") == idx) ++count;
    return count;
}

// Only the result is written. FlatBuffers leaves the other fields out of the buffer, and a reader
// gets their defaults.
RouteReply noHuntReward() {
    flatbuffers::FlatBufferBuilder fbb(32);
    proto::proto_rewardUserOfflineHuntReplyBuilder reply(fbb);
    reply.add_result(kNoHuntReward);
    fbb.Finish(reply.Finish());
    return route_body::reply(fbb);
}

// The kills of the absence on the chosen field, at its best lap (counted as at least the
// "offline_laptime_minimum_time" setting) per run of its monsters, up to "offline_maximum_time"
// seconds; gold and account experience go to the resource record at once.
RouteReply huntReward(OfflineState& state, std::uint32_t user) {
    CounterStore counters(state.players);
    ProgressStore progress(state.players);
    const auto [x, y] = progress.offlineHunt(user);
    const std::optional<std::int64_t> logOut = counters.find(user, LogOutRoutes::kLogOutTime, 0);
    const std::optional<ProgressStore::Tile> tile = progress.tile(user, x, y);
    const rapidjson::Value* field = fieldRow(state.fields, x, y);
    // Position 0,0 counts as no choice. The tile supplies the lap time for the division below, and
    // the field row supplies gold, experience and the pattern.
    if ((x == 0 && y == 0) || !logOut || !tile || tile->lapTime <= 0 || field == nullptr) return noHuntReward();
    const std::int64_t now = state.clock();
    // Starts at the later of log-out and last payment, so seconds already paid are not paid twice.
    // With a log-out at 1000, a payment at 4000 and now at 9000, 5000 seconds remain before the
    // cap.
    const std::int64_t since = std::max(*logOut, counters.value(user, kHuntPaidAt, 0, 0));
    const std::int64_t longest = std::max<std::int64_t>(0, state.settings.setting("offline_maximum_time", 0));
    const std::int64_t seconds = std::clamp<std::int64_t>(now - since, 0, longest);
    if (seconds < kShortestHunt) return noHuntReward();
    // The tile's lap time is in thousandths of the setting's unit, hence the division. A lap time
    // of 20000 with a minimum of 30 counts as 30.
    const double lap = std::max(static_cast<double>(tile->lapTime) / 1000.0,
                                static_cast<double>(state.settings.setting("offline_laptime_minimum_time", 0)));
    // Only whole laps count, as the cast comes before the multiplication. 3600 seconds at a lap of
    // 45 give 80 laps, and with a pattern of 12 rows 960 kills; 100 seconds give 2 laps and the
    // last 10 earn nothing.
    const std::int64_t kills = lap > 0.0 ? static_cast<std::int64_t>(static_cast<double>(seconds) / lap) *
                                               patternSize(state.patterns, TableRows::integer(*field, "f_idx"))
                                         : 0;
    std::optional<player_account::Account> account = player_account::find(state.players, user);
    if (!account) return RouteReply::text(404, "no resource record for the user");
    // Capped before the account is changed, so the amount credited is the same one the reply's
    // 32-bit fields report.
    const std::int64_t gold = std::clamp<std::int64_t>(TableRows::integer(*field, "d_gold") * kills, 0, INT32_MAX);
    const std::int64_t exp = std::clamp<std::int64_t>(TableRows::integer(*field, "d_exp") * kills, 0, INT32_MAX);
    account->gold += gold;
    player_account::raise(*account, exp, state.levels);
    if (!player_account::store(state.players, user, *account)) return RouteReply::text(500, "the store refused");
    // Stores now and not the end of the paid span, so time above the maximum and the rest of an
    // unfinished lap do not carry over.
    counters.set(user, kHuntPaidAt, 0, now);
    flatbuffers::FlatBufferBuilder fbb(128);
    const auto rewards = fbb.CreateVector(std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>>());
    const auto after = proto::Createproto_offlineHuntAccount(fbb, static_cast<std::int32_t>(account->level),
                                                             static_cast<std::int32_t>(account->exp));
    fbb.Finish(proto::Createproto_rewardUserOfflineHuntReply(
        fbb, static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), static_cast<std::int32_t>(seconds),
        static_cast<std::uint32_t>(gold), static_cast<std::int32_t>(exp), 0, rewards, after, OfflineRewardRoutes::kSucceeded));
    return route_body::reply(fbb);
}

RouteReply awayClaim(OfflineState& state, std::uint32_t user) {
    CounterStore counters(state.players);
    const std::int64_t now = state.clock();
    const std::optional<std::int64_t> logOut = counters.find(user, LogOutRoutes::kLogOutTime, 0);
    // Without a reported log-out this stays 0: the claim still succeeds, pays nothing and records
    // its time.
    std::int64_t minutes = 0;
    if (logOut) {
        const std::int64_t since = std::max(*logOut, counters.value(user, kAwayClaimedAt, 0, 0));
        const std::int64_t limit = std::max<std::int64_t>(0, state.settings.setting("offline_reward_limit_time", 0));
        // A started minute is dropped: 7199 seconds give 119 minutes, and a limit of 60 cuts that
        // to 60. A stored time later than now gives 0 instead of a negative span.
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
    // The count sits under the day's number, so a new day starts from 0 without a reset.
    const std::int64_t watched = counters.value(user, kOvertimeAds, day, 0);
    // With a limit of 3, counts 0 to 2 pass; a limit of 0 refuses every advert. The cool-down is
    // over at the stored second itself.
    if (watched >= state.settings.setting("overtime_ads_daily_limit", 0) ||
        now < counters.value(user, kOvertimeAdsNext, 0, 0))
        return advertRefused();
    // The setting is in seconds but the rates are per minute: 7200 gives 120 minutes, and 90 gives
    // 1.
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
        OfflineState{players, TableRows::load(data, "account"), TableRows::load(data, "setting"),
                     TableRows::load(data, "worldmap"), TableRows::load(data, "worldmap_pattern"), clock});
    // The chain stops at the first route the table refuses, and its error goes back to the caller.
    // Routes added before it are not taken out again.
    return routes.add(player_route::playerBody<proto::proto_rewardOffline>(
                          "v1/user/resource/rewardOffline", "proto_rewardOffline",
                          [state](const proto::proto_rewardOffline&, std::uint32_t user) { return awayClaim(*state, user); }),
                      error) &&
           routes.add(player_route::playerBody<proto::proto_adsRewardOffline>(
                          "v1/user/resource/adsRewardOffline", "proto_adsRewardOffline",
                          [state](const proto::proto_adsRewardOffline&, std::uint32_t user) {
                              return advertClaim(*state, user);
                          }),
                      error) &&
           routes.add(player_route::playerRead("v0/user/tile/rewardUserOfflineHunt",
                                               [state](const RouteRequest&, std::uint32_t user) {
                                                   return huntReward(*state, user);
                                               }),
                      error);
}
