/*
 * Answers two posts: sweeping a cleared dungeon for the drops of all its floors, and spending a
 * ticket item that gives back free sweeps or credits a tower reward. A sweep reads the player's
 * counts and the cleared flag, settles one of three payments (advert, free sweep or gems), adds up
 * the floor rows, stores the account, and only then pays the rewards other than gold. The settings
 * and the floor table are loaded once at registration and shared by later requests. Everything
 * about a player is read from the store for each request, so the handlers keep no player state in
 * memory.
 */
#include "dungeon_sweep_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "collection_store.h"
#include "counter_store.h"
#include "dungeon_count_store.h"
#include "dungeon_run_routes.h"
#include "dungeon_entries_generated.h"
#include "gem_purse.h"
#include "player_route.h"
#include "progress_store.h"
#include "route_body.h"
#include "sql_statement.h"
#include "table_rows.h"
#include "timers_generated.h"
#include "town_rewards.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Results sent as the first field of the sweep reply. The refusals carry no drops, only the gems
// held.
constexpr std::int32_t kSweepDone = 127;
constexpr std::int32_t kSweepGemsShort = 2;
// The dungeon is not cleared for the player, or the store could not count the sweep.
constexpr std::int32_t kSweepRefused = 3;
// An advert sweep without a counted advert left to pay for it.
constexpr std::int32_t kAdvertSweepRefused = 21;
// The use count of this timer is the number of adverts counted for the player; sweep compares it
// with the advert sweeps already made.
constexpr std::int32_t kAdvertSweepTimer = 30;
// The advert sweeps made, kept beside the other dungeon contents' counts.
constexpr std::int64_t kAdvertSweepContent = 5;
// Results of the ticket reply. 2 covers an empty stock as well as a store write that did not go
// through.
constexpr std::int32_t kTicketUsed = 127;
constexpr std::int32_t kNoTicket = 2;
// An item that is no sweep ticket: nothing is taken.
constexpr std::int32_t kNotATicket = 3;
// Each of these items has its row in kSweepTickets, which ties it to the function that carries out
// its effect.
constexpr std::int32_t kSweepTicketItem = 1103;
constexpr std::int32_t kRelicSweepTicketItem = 1107;
constexpr std::int32_t kTowerTicketItem = 1106;
constexpr std::int32_t kEggTicketItem = 1104;
constexpr std::int32_t kCarrotTicketItem = 1105;
// A floor row has its drops in numbered columns, d_type1, d_idx1, d_cnt1 up to d_type10, d_idx10,
// d_cnt10.
constexpr int kSweepDropSlots = 10;
// A drop of type 1 with index 1 is gold. It is stored together with the sweep counts instead of
// going through the rewards.
constexpr std::int32_t kSweepGoods = 1;
constexpr std::int32_t kSweepGold = 1;

// The prices and limits from the "setting" table. With freeSweeps at 0 the first sweep already
// costs gems; with advertSweeps at 0 every advert sweep is refused.
struct SweepRule {
    std::int64_t freeSweeps = 0;
    double firstGems = 0.0;
    double gemsPerSweep = 0.0;
    std::int64_t advertSweeps = 0;
};

// A working copy of the player's row. sweep changes the counts and the experience here and
// storeSweep writes them back; the level is only read and sent on.
struct SweepAccount {
    std::int64_t freeCount = 0;
    std::int64_t paidCount = 0;
    std::int64_t level = 1;
    std::int64_t exp = 0;
    bool cleared = false;
};

// Empty when the player has no resources row or a statement cannot be prepared. A dungeon without
// an entry row is not an error: it leaves cleared false, which sweep refuses in the same way.
std::optional<SweepAccount> sweepAccount(PlayerStore& players, std::uint32_t user, std::int64_t dungeon) {
    std::optional<SweepAccount> found;
    players.run([&](sqlite3* db) {
        Statement counts(db, "SELECT dungeon_free_count, dungeon_paid_count, account_level, account_exp"
                             " FROM player_resources WHERE user_index = ?");
        Statement entry(db, "SELECT cleared FROM dungeon_entries WHERE user_index = ? AND dungeon = ?");
        if (!counts.ready() || !entry.ready()) return false;
        counts.bind(1, static_cast<std::int64_t>(user));
        if (counts.step() != SQLITE_ROW) return true;
        SweepAccount account{counts.integer(0), counts.integer(1), counts.integer(2), counts.integer(3), false};
        entry.bind(1, static_cast<std::int64_t>(user));
        entry.bind(2, dungeon);
        account.cleared = entry.step() == SQLITE_ROW && entry.integer(0) != 0;
        found = account;
        return true;
    });
    return found;
}

// The counts and the experience overwrite the row with the values worked out by the caller, while
// gold is an amount to add. The sum stops at 4294967295, the largest unsigned 32-bit value:
// 4294967000 held plus 500 is stored as 4294967295.
bool storeSweep(PlayerStore& players, std::uint32_t user, const SweepAccount& account, std::int64_t gold) {
    return players.run([&](sqlite3* db) {
        Statement update(db, "UPDATE player_resources SET dungeon_free_count = ?2, dungeon_paid_count = ?3,"
                             " account_exp = ?4, gold = min(gold + ?5, 4294967295) WHERE user_index = ?1");
        if (!update.ready()) return false;
        update.bind(1, static_cast<std::int64_t>(user));
        update.bind(2, account.freeCount);
        update.bind(3, account.paidCount);
        update.bind(4, account.exp);
        update.bind(5, gold);
        return update.step() == SQLITE_DONE;
    });
}

// Advert sweeps made so far, against the adverts the timer has counted.
std::int64_t advertSweepsMade(PlayerStore& players, std::uint32_t user) {
    // Stays 0 for a player without a row, who has made no advert sweep yet.
    std::int64_t made = 0;
    players.run([&](sqlite3* db) {
        Statement select(db, "SELECT free_used FROM dungeon_counts WHERE user_index = ? AND content = ?");
        if (!select.ready()) return false;
        select.bind(1, static_cast<std::int64_t>(user));
        select.bind(2, kAdvertSweepContent);
        if (select.step() == SQLITE_ROW) made = select.integer(0);
        return true;
    });
    return made;
}

// made is the new total, not a step. The first sweep inserts a row with 0 in its last column;
// later ones replace free_used alone and leave that last column as it is.
bool countAdvertSweep(PlayerStore& players, std::uint32_t user, std::int64_t made) {
    return players.run([&](sqlite3* db) {
        Statement upsert(db, "INSERT INTO dungeon_counts VALUES (?, ?, ?, 0) ON CONFLICT (user_index, content)"
                             " DO UPDATE SET free_used = excluded.free_used");
        if (!upsert.ready()) return false;
        upsert.bind(1, static_cast<std::int64_t>(user));
        upsert.bind(2, kAdvertSweepContent);
        upsert.bind(3, made);
        return upsert.step() == SQLITE_DONE;
    });
}

// Gold is sent as 0, and gems is the balance the caller read at the start of the request.
RouteReply refusedSweep(std::int32_t result, std::uint32_t gems) {
    flatbuffers::FlatBufferBuilder fbb(64);
    fbb.Finish(proto::Createproto_clearAllDungeonReply(fbb, result, 0, static_cast<std::int32_t>(gems)));
    return route_body::reply(fbb);
}

// Every floor of the dungeon pays its drops: gold is counted apart, the rest paid as rewards; the
// floors' "exp" goes to the account.
RouteReply sweep(PlayerStore& players, const SweepRule& rule, const TableRows& floors, std::uint32_t user,
                 const proto::proto_clearAllDungeon& body) {
    const std::int64_t dungeon = body.dungeon_index();
    const std::uint32_t held = GemPurse::held(players, user).value_or(0);
    std::optional<SweepAccount> account = sweepAccount(players, user, dungeon);
    if (!account || !account->cleared) return refusedSweep(kSweepRefused, held);
    // An advert sweep needs an advert that was counted and not yet used up, within the limit from
    // the settings. With a limit of 3, two adverts counted and one sweep made, this sweep goes
    // through and made becomes 2; the next is refused until a third advert is counted.
    if (body.by_ad()) {
        const std::optional<ProgressStore::Timer> timer = ProgressStore(players).timer(user, kAdvertSweepTimer);
        const std::int64_t made = advertSweepsMade(players, user);
        if (!timer || timer->useCount > rule.advertSweeps || made >= timer->useCount)
            return refusedSweep(kAdvertSweepRefused, held);
        // Counted before any drop is paid, so a sweep whose count cannot be stored pays nothing.
        if (!countAdvertSweep(players, user, made + 1)) return refusedSweep(kSweepRefused, held);
    } else if (account->freeCount < rule.freeSweeps) {
        // Changed only in the working copy; storeSweep makes it last.
        ++account->freeCount;
    } else {
        // The price rises with the paid sweeps already made, and the fraction is dropped last.
        // With 10 gems first, 2.5 more per sweep and 3 paid sweeps, 17.5 becomes 17.
        const double price = std::floor(rule.firstGems + rule.gemsPerSweep * static_cast<double>(account->paidCount));
        // Checked before the cast, because converting a double outside the range of the unsigned
        // type is undefined behaviour.
        if (price < 0.0 || price > static_cast<double>(UINT32_MAX)) return refusedSweep(kSweepRefused, held);
        if (!GemPurse::charge(players, user, static_cast<std::uint32_t>(price))) return refusedSweep(kSweepGemsShort, held);
        ++account->paidCount;
    }
    std::int64_t gold = 0;
    std::int64_t exp = 0;
    std::vector<TownStore::Reward> rewards;
    // A dungeon has one row per floor under the same "idx", so the whole table is walked and the
    // matching rows are added up.
    for (const rapidjson::Value& row : floors.rows()) {
        if (TableRows::integer(row, "idx") != dungeon) continue;
        // A negative value counts as 0, so no floor can lower the total.
        exp += std::max<std::int64_t>(0, TableRows::integer(row, "exp"));
        for (int slot = 1; slot <= kSweepDropSlots; ++slot) {
            const std::string n = std::to_string(slot);
            const auto type = static_cast<std::int32_t>(TableRows::integer(row, ("d_type" + n).c_str()));
            const auto index = static_cast<std::int32_t>(TableRows::integer(row, ("d_idx" + n).c_str()));
            const auto count = static_cast<std::int32_t>(TableRows::integer(row, ("d_cnt" + n).c_str()));
            // Type 0 or a count below 1 marks an unused slot. The slots after it are still read,
            // so a gap between drops does no harm.
            if (type == 0 || count <= 0) continue;
            if (type == kSweepGoods && index == kSweepGold) {
                gold += count;
            } else {
                rewards.push_back({type, index, count});
            }
        }
    }
    // Only the experience moves here; the level goes into the reply as it was read.
    account->exp += exp;
    // One statement stores the counts, the experience and the gold together, ahead of the other
    // rewards. When it fails, none of those are paid.
    if (!storeSweep(players, user, *account, gold)) return refusedSweep(kSweepRefused, held);
    flatbuffers::FlatBufferBuilder fbb(256);
    // The rewards and the level are built before the reply that holds them, since FlatBuffers does
    // not allow one table to be started inside another.
    const auto paid = town_rewards::payAll(fbb, players, user, rewards);
    const auto level = proto::Createproto_accountResource(fbb, static_cast<std::int32_t>(account->level),
                                                          static_cast<std::int32_t>(account->exp));
    // Read again, because held is the balance from before the charge and the rewards.
    const std::uint32_t gems = GemPurse::held(players, user).value_or(0);
    fbb.Finish(proto::Createproto_clearAllDungeonReply(
        fbb, kSweepDone, static_cast<std::int32_t>(gold), static_cast<std::int32_t>(gems),
        static_cast<std::int32_t>(account->paidCount), static_cast<std::int32_t>(exp), paid, level,
        fbb.CreateVector(std::vector<std::int32_t>{})));
    return route_body::reply(fbb);
}

RouteReply ticketReply(std::int32_t result) {
    flatbuffers::FlatBufferBuilder fbb(32);
    fbb.Finish(proto::Createproto_useTicketReply(fbb, result));
    return route_body::reply(fbb);
}

// Only the free count goes back to 0, so sweep allows freeSweeps free ones again. The paid count
// stays, and with it the gem price reached so far.
bool resetWorldMapSweeps(PlayerStore& players, std::uint32_t user) {
    return players.run([&](sqlite3* db) {
        Statement update(db, "UPDATE player_resources SET dungeon_free_count = 0 WHERE user_index = ?");
        if (!update.ready()) return false;
        update.bind(1, static_cast<std::int64_t>(user));
        return update.step() == SQLITE_DONE;
    });
}

// The day's free sweeps of one content of the dungeon counts, given back.
template <std::int64_t Content>
bool resetContentSweeps(PlayerStore& players, std::uint32_t user) {
    // The stored row is read first and written back whole, so that its other counts survive the
    // reset. Content is a template argument so that each instance fits the plain function pointer
    // in SweepTicket.
    dungeon_counts::DungeonCountRow counts = dungeon_counts::storedCounts(players, user, Content);
    counts.freeUsed = 0;
    return dungeon_counts::storeCounts(players, user, Content, counts);
}

// The sweep tickets, each giving back the day's free sweeps of one dungeon.
struct SweepTicket {
    std::int32_t item;
    // Carries out the ticket's effect; the result decides which code useTicket answers.
    bool (*reset)(PlayerStore& players, std::uint32_t user);
};
// A tower ticket pays one of the tower's daily clear rewards, which its claim takes.
bool creditTowerClear(PlayerStore& players, std::uint32_t user) {
    // This adds to a counter where the other tickets reset one, so two tickets used are worth two
    // clear rewards.
    CounterStore counters(players);
    counters.add(user, kTowerTicketKind, 0, 1);
    return true;
}

// A new ticket needs only a row here. Items must not repeat, since the search in useTicket keeps
// the last match.
constexpr SweepTicket kSweepTickets[] = {{kSweepTicketItem, resetWorldMapSweeps},
                                         {kRelicSweepTicketItem, resetContentSweeps<dungeon_counts::kRelicDefenceContent>},
                                         {kEggTicketItem, resetContentSweeps<dungeon_counts::kEggContent>},
                                         {kCarrotTicketItem, resetContentSweeps<dungeon_counts::kCarrotContent>},
                                         {kTowerTicketItem, creditTowerClear}};

// A sweep ticket is taken from the player's items and gives the day's free sweeps back (the tower's
// pays a clear reward); any other item is refused and left where it is.
RouteReply useTicket(PlayerStore& players, std::uint32_t user, const proto::proto_useTicket& body) {
    const auto item = static_cast<std::int32_t>(body.item_index());
    const SweepTicket* ticket = nullptr;
    for (const SweepTicket& known : kSweepTickets) {
        if (known.item == item) ticket = &known;
    }
    // Decided before the store is touched, so an unknown item costs nothing.
    if (ticket == nullptr) return ticketReply(kNotATicket);
    CollectionStore items(players);
    const std::int64_t held = items.itemCount(user, item);
    if (held < 1) return ticketReply(kNoTicket);
    // The item is taken before its effect is carried out, so a ticket that could not be taken
    // resets nothing.
    if (!items.setItemCount(user, item, held - 1)) return ticketReply(kNoTicket);
    return ticketReply(ticket->reset(players, user) ? kTicketUsed : kNoTicket);
}

}  // namespace

bool DungeonSweepRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error) {
    PlayerStore* store = &players;
    const TableRows settings = TableRows::load(data, "setting");
    const SweepRule rule{settings.setting("boss_respawn_count", 0), settings.settingNumber("boss_respawn_gem"),
                         settings.settingNumber("boss_respawn_gem_increment"), settings.setting("ad_free_enter", 0)};
    // Held by a shared pointer, so that copies of the handler use one table instead of each
    // copying all its rows.
    const auto floors = std::make_shared<TableRows>(TableRows::load(data, "dungeon"));
    // The ticket route is registered only when the sweep route was accepted.
    return routes.add(player_route::playerBody<proto::proto_clearAllDungeon>(
                          "v4/user/dungeon/clearAllDungeon", "proto_clearAllDungeon",
                          [store, rule, floors](const proto::proto_clearAllDungeon& body, std::uint32_t user) {
                              return std::optional<RouteReply>(sweep(*store, rule, *floors, user, body));
                          }),
                      error) &&
           routes.add(player_route::playerBody<proto::proto_useTicket>(
                          "v0/user/item/useTicket", "proto_useTicket",
                          [store](const proto::proto_useTicket& body, std::uint32_t user) {
                              return std::optional<RouteReply>(useTicket(*store, user, body));
                          }),
                      error);
}
