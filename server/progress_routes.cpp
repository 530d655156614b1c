/*
 * Builds two groups of routes, one for tiles, positions and lap times and one for timers and
 * tutorials, and registers them in the route table. A handler gets the request or its decoded body
 * together with the user index, reads or changes that player's rows through its own copy of
 * ProgressStore, and answers with a FlatBuffers reply. The copies work on one shared PlayerStore,
 * so a change made by one handler is seen by the next. The lap limits and map rows are loaded once
 * at registration and captured by value, so changed settings take effect only when the routes are
 * built again.
 */
#include "progress_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "common_generated.h"
#include "player_route.h"
#include "progress_store.h"
#include "route_body.h"
#include "table_rows.h"
#include "shop_generated.h"
#include "mail_advert.h"
#include "timers_generated.h"
#include "world_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using Tile = ProgressStore::Tile;

// Answer of a lap-time claim and of an offline-hunt choice that went through.
constexpr std::int32_t kSucceeded = 127;
// "Nothing to claim" of the lap-time claim.
constexpr std::int32_t kNoLapToClaim = 8;
// The level was received before.
constexpr std::int32_t kLapClaimedBefore = 45;
// Levels run from 1 to 3 in messages and are stored at index level - 1, in LapLimits::seconds as
// well as in Tile::tiers.
constexpr int kLapLevels = 3;

// The offline-hunt choice: not an open battle field.
constexpr std::uint32_t kNotHuntable = 50;
constexpr std::int64_t kBattleFieldType = 1;
// An offline hunt compares the tile's state for equality, so a higher state than this is refused
// too.
constexpr std::int32_t kClearedTile = 2;

// The level limits in seconds, from the setting rows.
struct LapLimits {
    // A limit left at 0 can't be reached, because a lap has to be above 0 and below its limit.
    double seconds[kLapLevels] = {0.0, 0.0, 0.0};
    // Offline hunting counts a shorter best lap as this long.
    double huntMinimum = 0.0;

    // Copies the numbers out, so the table handed in may be a temporary.
    explicit LapLimits(const TableRows& settings) {
        seconds[0] = settings.settingNumber("laptime_reward_limit_1");
        seconds[1] = settings.settingNumber("laptime_reward_limit_2");
        seconds[2] = settings.settingNumber("laptime_reward_limit_3");
        huntMinimum = static_cast<double>(settings.setting("offline_laptime_minimum_time", 0));
    }
    // A level received, or reached by the best lap as offline hunting counts it.
    bool huntable(const Tile& tile) const {
        // Has to come before the maximum below: a tile without a lap would otherwise be raised to
        // huntMinimum and could pass as a real lap.
        if (tile.lapTime <= 0) return false;
        // The stored lap is in milliseconds, the limits in seconds. With a minimum of 10, a lap of
        // 4500 is 4.5 s and counts as 10 s: it passes a limit of 12 but not one of 10, as the
        // comparison is strict.
        const double lap = std::max(static_cast<double>(tile.lapTime) / 1000.0, huntMinimum);
        for (int level = 1; level <= kLapLevels; ++level) {
            // A received level is enough by itself. A lap of 4.5 s may have earned a limit of 8
            // that the raised 10 s misses, and the tile stays huntable through its flag.
            if (tile.tiers[level - 1] || (lap > 0.0 && lap < seconds[level - 1])) return true;
        }
        return false;
    }
    // Level 1 to 3 on the stored best lap.
    bool earned(const Tile& tile, int level) const {
        // Takes the lap as stored, without huntMinimum. Under a limit of 60, a lap of 59999 earns
        // the level and 60000 does not. The level indexes the array unchecked, so callers must
        // keep it within 1 to 3.
        const double lap = static_cast<double>(tile.lapTime) / 1000.0;
        return lap > 0.0 && lap < seconds[level - 1];
    }
};

// Refused and granted claims share this reply and differ only in the code; bad requests and store
// failures go out as text with a status instead.
RouteReply lapResult(std::int32_t result) {
    flatbuffers::FlatBufferBuilder fbb(32);
    fbb.Finish(proto::Createproto_getUserTileLapTimeRewardReply(fbb, result));
    return route_body::reply(fbb);
}
// Longer tutorial lists are progressRefused rather than stored.
constexpr std::size_t kLongestTutorialList = 4096;

RouteReply progressUnreadReply() { return route_body::unreadReply(); }

// This server runs one season for every content that ranks by seasons.
constexpr std::int32_t kCurrentSeason = 1;

RouteReply currentSeasonReply() {
    flatbuffers::FlatBufferBuilder fbb(32);
    fbb.Finish(proto::Createproto_readUserSeasonReply(fbb, kCurrentSeason));
    return route_body::reply(fbb);
}

constexpr std::int32_t kProgressSaved = 127;
// The position save of a dungeon closed to the player: nothing is saved.
constexpr std::int32_t kDungeonClosed = 107;

RouteReply progressRefused(const char* why) { return RouteReply::text(400, why); }

// Message fields are unsigned while the store takes signed values. The cast keeps the bits, so
// 4294967295 becomes -1, and casting back on the way out restores the number the client sent.
std::int32_t progressSigned(std::uint32_t value) { return static_cast<std::int32_t>(value); }

using player_route::playerBody;
using player_route::playerRead;

// For routes whose answer depends on neither the request nor the player. The function is called
// again for each request, so no reply buffer is shared between them.
Route fixedReply(const char* method, const char* path, const char* table, RouteReply (*answer)(),
                 std::size_t mostParameters = 0) {
    return {method, path,
            table,  [answer](const RouteRequest&) -> std::optional<RouteReply> { return answer(); },
            0,      mostParameters};
}

// Reply is the generated table type to fill; it needs a Builder with add_tiles, which lets the
// tile read and the tile-open reply share this code. An empty list still yields a reply with an
// empty vector.
template <class Reply>
RouteReply tileList(const std::vector<Tile>& tiles) {
    flatbuffers::FlatBufferBuilder fbb(256);
    std::vector<proto::proto_userTileInfo> entries;
    entries.reserve(tiles.size());
    for (const Tile& tile : tiles) {
        entries.emplace_back(
            tile.x, tile.y, tile.state, tile.lapTime, static_cast<std::uint8_t>(tile.tiers[0]),
            static_cast<std::uint8_t>(tile.tiers[1]), static_cast<std::uint8_t>(tile.tiers[2]));
    }
    // The vector must be complete before the table builder starts, because FlatBuffers does not
    // allow a vector to be built inside an open table.
    const auto vector = fbb.CreateVectorOfStructs(entries);
    typename Reply::Builder reply(fbb);
    reply.add_tiles(vector);
    fbb.Finish(reply.Finish());
    return route_body::reply(fbb);
}

// The local server's content locks open no tiles: the reply says nothing was opened.
RouteReply noTileOpened() { return tileList<proto::proto_contentLockTileOpenReply>({}); }

// The type travels as one byte, so timer types have to stay within 0 to 255 to reach the client
// unchanged.
proto::proto_contentsTimerInfo timerEntry(const ProgressStore::Timer& timer) {
    return {static_cast<std::uint8_t>(timer.type), timer.useCount, timer.coolTime, timer.totalTime};
}

// Walks the rows in order, and the first one at these coordinates decides, whatever a later
// duplicate says. Coordinates without a row are no battle field.
bool isBattleField(const TableRows& fields, std::int32_t x, std::int32_t y) {
    for (const rapidjson::Value& row : fields.rows()) {
        if (row.IsObject() && TableRows::integer(row, "x") == x && TableRows::integer(row, "y") == y)
            return TableRows::integer(row, "f_type") == kBattleFieldType;
    }
    return false;
}

// On success x and y echo the chosen tile; the refusals pass 0, 0.
RouteReply huntChoice(std::uint32_t result, std::uint32_t x, std::uint32_t y) {
    flatbuffers::FlatBufferBuilder fbb(32);
    fbb.Finish(proto::Createproto_updateUserOfflineHuntReply(fbb, result, x, y));
    return route_body::reply(fbb);
}

// Each handler captures its own copies, so none depends on these parameters after the return. The
// lambdas are mutable because the store's methods are not const.
std::vector<Route> worldRoutes(ProgressStore store, const LapLimits limits, const TableRows fields) {
    return {
        playerRead("v1/user/tile",
                   [store](const RouteRequest&, std::uint32_t user) mutable {
                       return tileList<proto::proto_readTileInfoReply>(store.tiles(user));
                   }),
        playerBody<proto::proto_saveCurrentPosition>(
            "v0/user/resource/saveCurrentPosition", "proto_saveCurrentPosition",
            [store](const proto::proto_saveCurrentPosition& body, std::uint32_t user) mutable {
                const std::int32_t dungeon = progressSigned(body.dungeon_index());
                // Asked before anything is written, so a refusal leaves both the stored position
                // and the tiles untouched. Index 0 is the world map and skips the lookup.
                if (dungeon > 0 && store.isDungeonClosed(user, dungeon)) {
                    flatbuffers::FlatBufferBuilder closed(32);
                    closed.Finish(proto::Createproto_saveCurrentPositionReply(closed, kDungeonClosed));
                    return route_body::reply(closed);
                }
                store.savePosition(user, progressSigned(body.dungeon_index()), progressSigned(body.x()),
                                   progressSigned(body.y()));
                // Tiles of the world map only: a dungeon floor is no tile.
                if (body.tile_state() != 0 && body.dungeon_index() == 0)
                    store.enterTile(user, progressSigned(body.x()), progressSigned(body.y()),
                                    progressSigned(body.tile_state()));
                flatbuffers::FlatBufferBuilder fbb(32);
                fbb.Finish(proto::Createproto_saveCurrentPositionReply(fbb, kProgressSaved));
                return route_body::reply(fbb);
            }),
        playerBody<proto::proto_updateUserTileLapTime>(
            "v0/user/tile/updateUserTileLapTime", "proto_updateUserTileLapTime",
            [store](const proto::proto_updateUserTileLapTime& body, std::uint32_t user) mutable {
                // The store keeps the best lap itself: a report that is slower, or not above 0,
                // changes no stored time, so the handler needn't compare.
                store.recordLap(user, progressSigned(body.x()), progressSigned(body.y()),
                                progressSigned(body.lap_time_ms()));
                return progressUnreadReply();
            }),
        playerBody<proto::proto_getUserTileLapTimeReward>(
            "v0/user/tile/getUserTileLapTimeReward", "proto_getUserTileLapTimeReward",
            [store, limits](const proto::proto_getUserTileLapTimeReward& body, std::uint32_t user) mutable {
                // Checked on the raw field before it is used as an index: level 0 would reach
                // index -1, and level 4 would run past the three entries.
                if (body.level() < 1 || body.level() > 3) return progressRefused("the tier is not 1 to 3");
                const int level = static_cast<int>(body.level());
                const std::optional<Tile> tile = store.tile(user, progressSigned(body.x()), progressSigned(body.y()));
                // Earned is asked before received. If the limits were tightened after a level was
                // received, that level answers kNoLapToClaim here, not kLapClaimedBefore.
                if (!tile || !limits.earned(*tile, level)) return lapResult(kNoLapToClaim);
                if (tile->tiers[level - 1]) return lapResult(kLapClaimedBefore);
                // The flag is stored before success is answered, so a repeated claim finds it set
                // and gets kLapClaimedBefore.
                if (!store.markTier(user, tile->x, tile->y, level)) return RouteReply::text(500, "the store refused");
                return lapResult(kSucceeded);
            }),
        playerBody<proto::proto_rewardUserTileLapTime>(
            "v1/user/tile/rewardUserTileLapTime", "proto_rewardUserTileLapTime",
            [store, limits](const proto::proto_rewardUserTileLapTime& body, std::uint32_t user) mutable {
                const std::optional<Tile> tile =
                    store.tile(user, progressSigned(body.x()), progressSigned(body.y()));
                // Stands when the tile has no row or its lap earns no level.
                std::int32_t result = kNoLapToClaim;
                // Claims all earned levels at once. With limits of 60, 40 and 20 and a lap of 30
                // s, levels 1 and 2 are earned and level 3 is skipped. If level 1 was received
                // before, the result goes to kLapClaimedBefore and then, once level 2 is marked,
                // to kSucceeded.
                for (int level = 1; tile && level <= kLapLevels; ++level) {
                    if (!limits.earned(*tile, level)) continue;
                    if (tile->tiers[level - 1]) {
                        // A success from an earlier level must not be overwritten: one newly
                        // marked level makes the whole claim succeed.
                        if (result != kSucceeded) result = kLapClaimedBefore;
                        continue;
                    }
                    if (!store.markTier(user, tile->x, tile->y, level)) return RouteReply::text(500, "the store refused");
                    result = kSucceeded;
                }
                flatbuffers::FlatBufferBuilder fbb(32);
                fbb.Finish(proto::Createproto_rewardTileLapTimeReply(fbb, result));
                return route_body::reply(fbb);
            }),
        playerRead("v0/user/tile/readUserOfflineHunt",
                   [store](const RouteRequest&, std::uint32_t user) mutable {
                       // A player without a stored choice gets 0, 0, which is passed on as it is.
                       const auto [x, y] = store.offlineHunt(user);
                       flatbuffers::FlatBufferBuilder fbb(32);
                       fbb.Finish(proto::Createproto_readUserOfflineHuntReply(fbb, static_cast<std::uint32_t>(x),
                                                                             static_cast<std::uint32_t>(y)));
                       return route_body::reply(fbb);
                   }),
        playerBody<proto::proto_updateUserOfflineHunt>(
            "v1/user/tile/updateUserOfflineHunt", "proto_updateUserOfflineHunt",
            [store, limits, fields](const proto::proto_updateUserOfflineHunt& body, std::uint32_t user) mutable {
                const std::int32_t x = progressSigned(body.x());
                const std::int32_t y = progressSigned(body.y());
                const std::optional<Tile> tile = store.tile(user, x, y);
                // The order matters: the tile is tested before it is dereferenced, and the walk
                // over the map rows comes last, so it runs only for a cleared tile.
                if (!tile || tile->state != kClearedTile || !isBattleField(fields, x, y))
                    return huntChoice(kNotHuntable, 0, 0);
                // The tile qualifies by state and type but has neither a received level nor a lap
                // below a limit, so the claim's code for that case is reused.
                if (!limits.huntable(*tile)) return huntChoice(static_cast<std::uint32_t>(kNoLapToClaim), 0, 0);
                if (!store.saveOfflineHunt(user, x, y)) return RouteReply::text(500, "the store refused");
                return huntChoice(static_cast<std::uint32_t>(kSucceeded), body.x(), body.y());
            }),
        fixedReply("POST", "v0/user/tile/contentLockTileOpen", "proto_contentLockTileOpen", noTileOpened),
    };
}

// The stored timers, the mail advert's as of now.
std::vector<ProgressStore::Timer> timersOf(ProgressStore& store, MailAdvert& mailAdvert, std::uint32_t user) {
    std::vector<ProgressStore::Timer> timers = store.timers(user);
    // A stored row of the advert's type would give the client two entries for one type. It is
    // dropped, and the current one goes to the end, so the list is no longer sorted by type
    // throughout.
    std::erase_if(timers, [](const ProgressStore::Timer& timer) { return timer.type == MailAdvert::kTimer; });
    timers.push_back(mailAdvert.timer(user));
    return timers;
}

// The handlers share one MailAdvert through the pointer, which also keeps it alive as long as a
// route holds it; the store and clock are copied.
std::vector<Route> timerRoutes(ProgressStore store, std::shared_ptr<MailAdvert> mailAdvert, ServerClock clock) {
    return {
        // The resync carries the daily reset's countdown with the stored timers, so that the client
        // turns its day at the server's.
        playerBody<proto::proto_getSecondOfAllUpdateDate>(
            "v0/user/resource/getSecondOfAllUpdateDate", "proto_getSecondOfAllUpdateDate",
            [store, mailAdvert, clock](const proto::proto_getSecondOfAllUpdateDate&, std::uint32_t user) mutable {
                std::vector<proto::proto_timerSecondsInfo> entries;
                for (const ProgressStore::Timer& timer : timersOf(store, *mailAdvert, user))
                    entries.emplace_back(static_cast<std::uint8_t>(timer.type), timer.coolTime);
                // Worked out from the clock at each request and added after the stored timers; it
                // does not come from the store.
                entries.emplace_back(static_cast<std::uint8_t>(server_clock::kDailyResetTimer),
                                     server_clock::dailyResetLeft(clock()));
                flatbuffers::FlatBufferBuilder fbb(128);
                const auto timers = fbb.CreateVectorOfStructs(entries);
                proto::proto_getSecondOfAllUpdateDateReplyBuilder reply(fbb);
                reply.add_timers(timers);
                fbb.Finish(reply.Finish());
                return route_body::reply(fbb);
            }),
        playerRead("v1/user/resource/beforeAdsAll",
                   [store, mailAdvert](const RouteRequest&, std::uint32_t user) mutable {
                       std::vector<proto::proto_contentsTimerInfo> entries;
                       for (const ProgressStore::Timer& timer : timersOf(store, *mailAdvert, user))
                           entries.push_back(timerEntry(timer));
                       flatbuffers::FlatBufferBuilder fbb(128);
                       // The vector is finished while the arguments are evaluated, before the
                       // table is started, so both fit in one call.
                       fbb.Finish(
                           proto::Createproto_beforeAdsAllReply(fbb, fbb.CreateVectorOfStructs(entries)));
                       return route_body::reply(fbb);
                   }),
        playerBody<proto::proto_beforeAds>(
            "v1/user/resource/beforeAds", "proto_beforeAds",
            [store, mailAdvert](const proto::proto_beforeAds& body, std::uint32_t user) mutable {
                // The advert's timer comes from MailAdvert, as in timersOf, so the single read and
                // the list agree on its source. Other types come from the store and may be absent.
                const std::optional<ProgressStore::Timer> timer =
                    body.resource_time_type() == MailAdvert::kTimer ? std::optional(mailAdvert->timer(user))
                                                                    : store.timer(user, body.resource_time_type());
                // The reply builder takes the struct by pointer, so the entry needs a variable
                // that lives until it has been added.
                std::optional<proto::proto_contentsTimerInfo> entry;
                if (timer) entry = timerEntry(*timer);
                flatbuffers::FlatBufferBuilder fbb(64);
                proto::proto_beforeAdsReplyBuilder reply(fbb);
                // A timer never set leaves the field out, which a FlatBuffers reader sees as a
                // null struct rather than a timer full of zeros.
                if (entry) reply.add_timer(&*entry);
                fbb.Finish(reply.Finish());
                return route_body::reply(fbb);
            }),
        // The server keeps no class-lab passives yet: every player has none in either lab.
        playerRead("v0/user/resource/readUserTutorialInfo",
                   [store](const RouteRequest&, std::uint32_t user) mutable {
                       // The string returned by the store is a temporary, but it lives until the
                       // whole call ends, and by then its text is copied into the buffer.
                       flatbuffers::FlatBufferBuilder fbb(128);
                       fbb.Finish(proto::Createproto_readUserTutorialInfoReplyDirect(
                           fbb, store.tutorials(user).c_str()));
                       return route_body::reply(fbb);
                   }),
        playerBody<proto::proto_updateUserTutorialInfo>(
            "v0/user/resource/updateUserTutorialInfo", "proto_updateUserTutorialInfo",
            [store](const proto::proto_updateUserTutorialInfo& body, std::uint32_t user) mutable {
                // A missing list is stored as the same empty list that the store answers for a
                // player without a row.
                const std::string_view list =
                    body.tutorials() != nullptr ? body.tutorials()->string_view() : "[]";
                // The limit counts bytes, not entries: 4096 bytes are stored, 4097 are refused,
                // and the old list then stays.
                if (list.size() > kLongestTutorialList)
                    return progressRefused("the tutorial list is too long");
                store.setTutorials(user, list);
                return progressUnreadReply();
            }),
        fixedReply("GET", "v0/user/season", "", currentSeasonReply),
        fixedReply("POST", "v0/user/push", "proto_push", progressUnreadReply),
        // How far the tutorial went, as the player-data read returns it; an absent field is 0.
        playerBody<proto::proto_tutorialProgress>(
            "v0/user/resource/tutorial", "proto_tutorialProgress",
            [store](const proto::proto_tutorialProgress& body, std::uint32_t user) mutable {
                if (!store.setTutorialProgress(user, body.progress()))
                    return progressRefused("the tutorial progress was not stored");
                return progressUnreadReply();
            }),
        fixedReply("GET", "v0/updateLogClientData", "", progressUnreadReply, 1),
        playerRead(
            "v0/user/resource/systemNotice",
            [](const RouteRequest&, std::uint32_t) { return progressUnreadReply(); }, 2),
        playerRead(
            "v0/user/resource/updateUserTutorialSkip",
            [](const RouteRequest&, std::uint32_t) { return progressUnreadReply(); }, 2),
    };
}

}  // namespace

// Stops at the first route the table refuses and returns false with error passed through from it.
// Routes added before that one stay in the table.
bool ProgressRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, ServerClock clock,
                         std::string& error) {
    const ProgressStore store(players);
    auto mailAdvert = std::make_shared<MailAdvert>(players, data, clock);
    const LapLimits limits(TableRows::load(data, "setting"));
    // The elements of a braced list are const, so area is taken by value; that copy is what allows
    // its routes to be moved out below.
    for (std::vector<Route> area :
         {worldRoutes(store, limits, TableRows::load(data, "worldmap")), timerRoutes(store, mailAdvert, clock)}) {
        for (Route& route : area) {
            if (!routes.add(std::move(route), error)) return false;
        }
    }
    return true;
}
