/*
 * Answers the dungeon reads and writes over HTTP as FlatBuffers replies. dungeonRead and
 * dungeonWrite wrap a handler, find the player's index and answer 400 without one; the handler
 * then works on the shared PlayerStore and builds its reply through a FlatBufferBuilder. Paid
 * entries and defence clears follow one order: check, charge gems, change the stored counts, then
 * reply, so a refusal leaves the counts as they were. Prices and reward rows are loaded once when
 * the routes are made. Several routes answer a fixed reply and touch no store.
 */
#include "dungeon_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <string>
#include <optional>
#include <utility>
#include <vector>

#include "content_clears_generated.h"
#include "dungeon_count_store.h"
#include "dungeon_entries_generated.h"
#include "dungeon_generated.h"
#include "event_generated.h"
#include "gem_purse.h"
#include "progress_store.h"
#include "relic_defence_routes.h"
#include "route_body.h"
#include "sql_statement.h"
#include "table_rows.h"
#include "town_rewards.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using dungeon_counts::DungeonCountRow;
using dungeon_counts::storedCounts;
using dungeon_counts::storeCounts;

constexpr std::int32_t kDungeonSucceeded = 127;
constexpr std::int64_t kRelicDefenceContent = dungeon_counts::kRelicDefenceContent;

// The world-map dungeons' entries, all of them or the one asked for.
RouteReply dungeonEntries(PlayerStore& players, std::uint32_t user, std::optional<std::int64_t> only) {
    // The reply is built after the store call, so if either statement is not ready the client
    // still gets a reply, with an empty list and zero counts.
    flatbuffers::FlatBufferBuilder fbb(256);
    std::vector<flatbuffers::Offset<proto::proto_dungeonEntry>> entries;
    std::int64_t freeCount = 0;
    std::int64_t paidCount = 0;
    players.run([&](sqlite3* db) {
        // SQLite treats an unbound parameter as NULL. With no dungeon asked for, parameters 2 and
        // 3 stay unbound and the first test lets every row of the player through. Asked for
        // dungeon 7, both hold 7, the NULL test fails and only row 7 is left.
        Statement select(db, "SELECT dungeon, state, cleared, kills FROM dungeon_entries"
                             " WHERE user_index = ? AND (? IS NULL OR dungeon = ?) ORDER BY dungeon");
        // The two counts belong to the player, not to a dungeon, so they are read once beside the
        // list, also when one dungeon is asked for.
        Statement counts(db, "SELECT dungeon_free_count, dungeon_paid_count FROM player_resources WHERE user_index = ?");
        if (!select.ready() || !counts.ready()) return false;
        select.bind(1, static_cast<std::int64_t>(user));
        if (only) {
            select.bind(2, *only);
            select.bind(3, *only);
        }
        while (select.step() == SQLITE_ROW) {
            // The kills are raw bytes and may hold zeros, so they are copied by size, not as a C
            // string. Their vector must be complete before the entry table starts, because
            // FlatBuffers does not allow one object to be built inside another.
            const std::string kills = select.text(3);
            const auto killList =
                fbb.CreateVector(reinterpret_cast<const std::uint8_t*>(kills.data()), kills.size());
            entries.push_back(proto::Createproto_dungeonEntry(fbb, static_cast<std::int32_t>(select.integer(0)),
                                                              static_cast<std::int32_t>(select.integer(1)),
                                                              select.integer(2) != 0, killList));
        }
        counts.bind(1, static_cast<std::int64_t>(user));
        // A player without a resources row keeps both counts at 0.
        if (counts.step() == SQLITE_ROW) {
            freeCount = counts.integer(0);
            paidCount = counts.integer(1);
        }
        return true;
    });
    const auto list = fbb.CreateVector(entries);
    fbb.Finish(proto::Createproto_readDungeonReply(fbb, list, static_cast<std::uint32_t>(freeCount),
                                                   static_cast<std::uint32_t>(paidCount)));
    return route_body::reply(fbb);
}

// A read of the player whose reply `answer(user)` builds.
template <class Answer>
Route dungeonRead(const char* path, Answer answer, std::size_t parameters = 1) {
    // The handler is copied into the route and runs long after this call returns, so it must not
    // capture locals by reference.
    return {"GET",
            path,
            "",
            [answer](const RouteRequest& request) -> std::optional<RouteReply> {
                const std::optional<std::uint32_t> user = route_body::userOfPath(request);
                if (!user) return RouteReply::text(400, "the user index is not a number");
                return answer(request, *user);
            },
            parameters,
            parameters};
}

// A write of a signed-in player whose reply `answer(body, user)` builds.
template <class Body, class Answer>
Route dungeonWrite(const char* path, const char* table, Answer answer) {
    return {"POST", path, table, [answer](const RouteRequest& request) -> std::optional<RouteReply> {
                // The pointer is used without a test, so the table name given to the route must
                // name the same message as Body.
                const Body& body = *route_body::of<Body>(request);
                const std::uint32_t user = route_body::userOf(body);
                // Index 0 stands for a body without a user, so no player can have it.
                if (user == 0) return RouteReply::text(400, "the request carries no user index");
                return answer(body, user);
            }};
}

// Finishes a reply from the root table offset that build returns. Strings, vectors and nested
// tables have to be created inside build before it starts that root table.
template <class Build>
RouteReply builtReply(Build build) {
    flatbuffers::FlatBufferBuilder fbb(64);
    fbb.Finish(build(fbb));
    return route_body::reply(fbb);
}

// A reply with its fields left at their defaults. The tile clear route answers it without looking
// at its body, and nothing is stored.
RouteReply unreadDungeonReply() {
    return builtReply([](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_unreadReply(fbb); });
}

// What a dungeon entry beyond the free ones costs, from the "setting" rows.
struct PaidEntryRule {
    // The price of the next entry is baseGems + gemsPerEntry * entries already made; paidEntry
    // works it out from the stored count at each request.
    std::int64_t baseGems = 0;
    std::int64_t gemsPerEntry = 0;
    // Advert entries a day: the use count of the advert-entry timer may reach it.
    std::int64_t advertEntries = 0;
};

constexpr std::int32_t kAdvertEntryTimer = 30;
constexpr std::uint8_t kTooFewGems = 2;
constexpr std::uint8_t kAdvertRefused = 21;

// The gem field is 0 in a refusal and is not the player's balance; the code has to be looked at
// first.
RouteReply refusedEntry(std::uint8_t code) {
    return builtReply([code](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_resetUserDungeonReply(fbb, code, 0);
    });
}

// A paid entry starts the dungeon again: its kills go back to 0. Gems pay for it, or an advert
// the player reported watching (the report counted it on the advert-entry timer).
RouteReply paidEntry(PlayerStore& players, const PaidEntryRule& rule, std::uint32_t user, std::int64_t dungeon,
                     bool byAd) {
    if (byAd) {
        // The timer is only read here. With advertEntries at 2, use counts 1 and 2 pass, while 0,
        // 3 or a missing timer is refused with 21.
        const std::optional<ProgressStore::Timer> timer = ProgressStore(players).timer(user, kAdvertEntryTimer);
        if (!timer || timer->useCount < 1 || timer->useCount > rule.advertEntries) return refusedEntry(kAdvertRefused);
    } else {
        // Stays 0 when the player has no resources row, which makes the price the base price.
        std::int64_t paidCount = 0;
        players.run([&](sqlite3* db) {
            Statement select(db, "SELECT dungeon_paid_count FROM player_resources WHERE user_index = ?");
            if (!select.ready()) return false;
            select.bind(1, static_cast<std::int64_t>(user));
            if (select.step() == SQLITE_ROW) paidCount = select.integer(0);
            return true;
        });
        // With a base of 100 and a step of 50, the first entry costs 100 and the third, at a count
        // of 2, costs 200. A negative price is refused before the cast, which would turn it into a
        // huge unsigned number.
        const std::int64_t price = rule.baseGems + rule.gemsPerEntry * paidCount;
        if (price < 0 || !GemPurse::charge(players, user, static_cast<std::uint32_t>(price))) return refusedEntry(kTooFewGems);
    }
    players.run([&](sqlite3* db) {
        // Entries by advert raise this count as well, so they also make the next gem entry dearer.
        Statement count(db, "UPDATE player_resources SET dungeon_paid_count = dungeon_paid_count + 1"
                            " WHERE user_index = ?");
        // Zeroes the bytes but keeps the length: a 5-byte list becomes 5 zero bytes, so the client
        // still gets a list of the same size.
        Statement reset(db, "UPDATE dungeon_entries SET kills = zeroblob(length(kills)) WHERE user_index = ?"
                            " AND dungeon = ?");
        // Both statements must be ready before either runs, so that an unusable one does not leave
        // the entry counted with its kills still standing.
        if (!count.ready() || !reset.ready()) return false;
        count.bind(1, static_cast<std::int64_t>(user));
        reset.bind(1, static_cast<std::int64_t>(user));
        reset.bind(2, dungeon);
        return count.step() == SQLITE_DONE && reset.step() == SQLITE_DONE;
    });
    // Read after the charge, so the reply shows what is left. Code 0 means success in this
    // message, unlike the 127 of the clear replies.
    const std::uint32_t gems = GemPurse::held(players, user).value_or(0);
    return builtReply([gems](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_resetUserDungeonReply(fbb, 0, static_cast<std::int32_t>(gems));
    });
}


// One code answers a lost run, a floor that is not playable and too few gems; the client cannot
// tell them apart.
constexpr std::int32_t kDefenceRefused = 2;

// A won defense run: free until the free clears are used, then priced by the paid clears made.
RouteReply defenceClear(PlayerStore& players, const TableRows& settings, const TableRows& levels,
                        const proto::proto_clearDungeonDefence& body, std::uint32_t user) {
    const auto refused = [] {
        return builtReply([](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_clearDungeonDefenceReply(fbb, kDefenceRefused);
        });
    };
    // A floor past the next one to play was never open to the player: its win is not taken.
    if (body.success() == 0 || !RelicDefenceRoutes::playable(players, user, body.weekday(), body.level_index()))
        return refused();
    // The counts cover the relic defence as a whole: weekday and level are not part of their key,
    // so clears on different floors use up the same free ones.
    DungeonCountRow counts = storedCounts(players, user, kRelicDefenceContent);
    // With 2 free clears, a gem price of 50 and an increment of 10, clears one and two are free,
    // the third costs 50 and the fourth 60. freeUsed stops at 2 and paidMade counts on from there.
    if (counts.freeUsed < settings.setting("def_dungeon_respawn_count", 0)) {
        ++counts.freeUsed;
    } else {
        const std::int64_t price = settings.setting("def_dungeon_respawn_gem", 0) +
                                   settings.setting("def_dungeon_respawn_increment", 0) * counts.paidMade;
        // A price of 0 or less skips the purse, yet the clear still counts as a paid one. The
        // charge comes before anything is stored, so a player short of gems keeps the counts and
        // the floor unchanged.
        if (price > 0 && !GemPurse::charge(players, user, static_cast<std::uint32_t>(price))) return refused();
        ++counts.paidMade;
    }
    storeCounts(players, user, kRelicDefenceContent, counts);
    // Recorded only after the checks and the charge have passed, with the same weekday and level
    // that playable was asked about.
    RelicDefenceRoutes::recordWin(players, user, body.weekday(), body.level_index());
    std::vector<TownStore::Reward> rewards;
    // Without a row for this level the reward list stays empty and the clear still succeeds.
    if (const rapidjson::Value* level = levels.first("idx", body.level_index())) {
        for (int slot = 1; slot <= 2; ++slot) {
            // Slots are numbered from 1 in the column names, so slot 2 reads r_type2, r_idx2 and
            // r_cnt2.
            const std::string n = std::to_string(slot);
            const TownStore::Reward reward{static_cast<std::int32_t>(TableRows::integer(*level, ("r_type" + n).c_str())),
                                           static_cast<std::int32_t>(TableRows::integer(*level, ("r_idx" + n).c_str())),
                                           static_cast<std::int32_t>(TableRows::integer(*level, ("r_cnt" + n).c_str()))};
            // A type of 0 or a count below 1 marks an unused slot, which is left out of the
            // payment.
            if (reward.type != 0 && reward.count > 0) rewards.push_back(reward);
        }
    }
    return builtReply([&](flatbuffers::FlatBufferBuilder& fbb) {
        // payAll works in the same builder, so it has to be done before the reply table is
        // started.
        const auto paid = town_rewards::payAll(fbb, players, user, rewards);
        return proto::Createproto_clearDungeonDefenceReply(fbb, kDungeonSucceeded, paid);
    });
}

std::vector<Route> dungeonRoutes(const DataFolder& data, PlayerStore& players) {
    // Handlers copy this pointer instead of referring to the parameter, which is gone once the
    // function returns.
    PlayerStore* store = &players;
    // The tables are read here once and copied into the handlers that need them, so a changed
    // setting takes effect only when the routes are built again.
    const TableRows settings = TableRows::load(data, "setting");
    const TableRows defences = TableRows::load(data, "dungeon_defense");
    const PaidEntryRule rule{settings.setting("boss_respawn_gem", 0), settings.setting("boss_respawn_gem_increment", 0),
                             settings.setting("ad_free_enter", 0)};
    return {
        dungeonRead("v0/user/dungeon",
                    [store](const RouteRequest&, std::uint32_t user) { return dungeonEntries(*store, user, {}); }),
        dungeonRead(
            "v0/user/dungeonInfo",
            [store](const RouteRequest& request, std::uint32_t user) -> RouteReply {
                std::int64_t dungeon = 0;
                // Index 1 is the dungeon; the 2 passed to dungeonRead below must stay in step with
                // it.
                const std::string& text = request.parameters[1];
                if (std::from_chars(text.data(), text.data() + text.size(), dungeon).ec != std::errc())
                    return RouteReply::text(400, "the dungeon index is not a number");
                // A dungeon the player has no entry for gives an empty list beside the player's
                // counts, not an error.
                return dungeonEntries(*store, user, dungeon);
            },
            2),
        dungeonWrite<proto::proto_resetUserDungeon>(
            "v1/user/dungeon/resetUserDungeon", "proto_resetUserDungeon",
            [store, rule](const proto::proto_resetUserDungeon& body, std::uint32_t user) {
                return paidEntry(*store, rule, user, body.dungeon_index(), body.by_ad());
            }),
        dungeonWrite<proto::proto_clearDungeonTile_v1>(
            "v1/user/dungeon/clearDungeonTile", "proto_clearDungeonTile_v1",
            [](const proto::proto_clearDungeonTile_v1&, std::uint32_t) { return unreadDungeonReply(); }),
        dungeonRead("v0/user/dungeonEvent",
                    [](const RouteRequest&, std::uint32_t) {
                        // The same empty reply goes to each player, but the path must still carry
                        // a valid user index.
                        return builtReply([](flatbuffers::FlatBufferBuilder& fbb) {
                            return proto::Createproto_readDungeonEventReply(fbb);
                        });
                    }),
        dungeonWrite<proto::proto_clearDungeonEvent>(
            "v0/user/dungeonEvent/clear", "proto_clearDungeonEvent",
            [store](const proto::proto_clearDungeonEvent&, std::uint32_t user) {
                // Nothing is stored or paid for an event clear; the reply reports success with the
                // gems the player already holds.
                const std::uint32_t gems = GemPurse::held(*store, user).value_or(0);
                return builtReply([gems](flatbuffers::FlatBufferBuilder& fbb) {
                    return proto::Createproto_clearDungeonEventReply(fbb, kDungeonSucceeded, gems);
                });
            }),
        dungeonRead(
            "v0/user/dungeon/Monster/Ranking",
            [](const RouteRequest&, std::uint32_t) {
                return builtReply([](flatbuffers::FlatBufferBuilder& fbb) {
                    return proto::Createproto_dungeonRankingReply(fbb, kDungeonSucceeded);
                });
            },
            2),
        dungeonRead("v0/user/pet/readUserEggDungeonRanking",
                    [](const RouteRequest&, std::uint32_t) {
                        return builtReply([](flatbuffers::FlatBufferBuilder& fbb) {
                            return proto::Createproto_petDungeonRankReply(fbb);
                        });
                    }),
        dungeonRead("v0/user/pet/readUserCarrotDungeonRanking",
                    [](const RouteRequest&, std::uint32_t) {
                        return builtReply([](flatbuffers::FlatBufferBuilder& fbb) {
                            return proto::Createproto_petDungeonRankReply(fbb);
                        });
                    }),
        dungeonWrite<proto::proto_clearDungeonDefence>(
            "v0/user/dungeonDefence/clear", "proto_clearDungeonDefence",
            [store, settings, defences](const proto::proto_clearDungeonDefence& body, std::uint32_t user) {
                return defenceClear(*store, settings, defences, body, user);
            }),
    };
}

}  // namespace

bool DungeonRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error) {
    // The list is a temporary that lives until the loop ends, so its routes can be moved out. The
    // first one refused stops the loop, and those added before it stay in the table.
    for (Route& route : dungeonRoutes(data, players)) {
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}
