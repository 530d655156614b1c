/*
 * Registers the route by which a player enters the lab, free at first and then for gems. The
 * prices are read once, at registration, and copied into the handler, while the number of entries
 * made is kept per player in the counter store. A request passes the boss and opening check, then
 * the payment, and is counted last.
 */
#include "content_entry_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "counter_store.h"
#include "dungeon_generated.h"
#include "gem_purse.h"
#include "lab_routes.h"
#include "player_route.h"
#include "route_body.h"
#include "table_rows.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr std::int32_t kEntryDone = 127;
constexpr std::int32_t kLabClosedResult = 50;
constexpr std::int32_t kLabTooFewGems = 2;
constexpr std::uint32_t kLabBosses = 5;
// Shares the counter kind of LabRoutes, so code reading that kind sees the entries counted here.
constexpr const char* kLabEntries = LabRoutes::kEntriesKind;

// labGems is the price of the first paid entry, and labGemsPerEntry is added once more for each
// paid entry after it.
struct EntryPrices {
    std::int64_t labFree = 0;
    std::int64_t labGems = 0;
    std::int64_t labGemsPerEntry = 0;
};

RouteReply labReply(std::int32_t result) {
    flatbuffers::FlatBufferBuilder fbb(64);
    // FlatBuffers can't build a vector while a table is open, so the empty reward list must exist
    // before the reply builder starts.
    const auto rewards = fbb.CreateVectorOfStructs(std::vector<proto::proto_resourceInfo>{});
    proto::proto_enterUserDungeonLabReplyBuilder reply(fbb);
    reply.add_result(result);
    reply.add_rewards(rewards);
    fbb.Finish(reply.Finish());
    return route_body::reply(fbb);
}

}  // namespace

bool ContentEntryRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error) {
    const TableRows settings = TableRows::load(data, "setting");
    const EntryPrices prices{settings.setting("lab_free_count", 0), settings.setting("lab_gem", 0),
                             settings.setting("lab_gem_increment", 0)};
    PlayerStore* store = &players;
    std::vector<Route> added{
        player_route::playerBody<proto::proto_enterUserDungeonLab>(
            "v0/user/dungeon/lab/enterUserDungeonLab", "proto_enterUserDungeonLab",
            [store, prices](const proto::proto_enterUserDungeonLab& body,
                            std::uint32_t user) -> std::optional<RouteReply> {
                // Bosses 1 to 5 stand in the lab; any other is a lab that is not open.
                if (body.boss() < 1 || body.boss() > kLabBosses || !LabRoutes::isOpen(*store, user))
                    return labReply(kLabClosedResult);
                CounterStore counters(*store);
                const std::int64_t made = counters.value(user, kLabEntries, 0);
                if (made >= prices.labFree) {
                    // With 2 free entries, a price of 30 and a step of 10, the third entry (made =
                    // 2) costs 30 and the fifth (made = 4) costs 50.
                    const std::int64_t price = prices.labGems + prices.labGemsPerEntry * (made - prices.labFree);
                    // The sign is tested before the cast, because -1 would turn into a charge of
                    // 4294967295.
                    if (price < 0 || !GemPurse::charge(*store, user, static_cast<std::uint32_t>(price)))
                        return labReply(kLabTooFewGems);
                }
                // Counting after the charge means a refused entry neither uses up a free one nor
                // raises the next price.
                counters.add(user, kLabEntries, 0, 1);
                return labReply(kEntryDone);
            }),
    };
    for (Route& route : added) {
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}
