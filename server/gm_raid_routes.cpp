/*
 * Answers the raid's read and update requests from one counter per player, the last stage cleared
 * on the event's day. The read sends that counter with the seconds left until the clock's next
 * midnight. The update moves it one stage at a time, up to the number of stages counted in the
 * raid table when the routes are built.
 */
#include "gm_raid_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "content_clears_generated.h"
#include "counter_store.h"
#include "dungeon_entries_generated.h"
#include "event_generated.h"
#include "player_route.h"
#include "route_body.h"
#include "table_rows.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

constexpr std::int32_t kGmRaidSucceeded = 127;
constexpr std::int32_t kGmRaidFailed = 74;

}  // namespace

bool GmRaidRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, const ServerClock& clock,
                       std::string& error) {
    PlayerStore* store = &players;
    // The stages the event's day has, from the shipped table.
    std::int64_t stages = 0;
    const TableRows raids = TableRows::load(data, "event_GM_raid");
    for (const rapidjson::Value& row : raids.rows()) {
        // Rows of other days and entries that are not objects are passed over. A table without a
        // row for the day leaves the count at 0, and then no win is stored.
        if (row.IsObject() && TableRows::integer(row, "day") == kEventDay) ++stages;
    }
    std::vector<Route> added{
        player_route::playerRead("v0/user/event/readGMRaid",
                                 [store, clock](const RouteRequest&, std::uint32_t user) {
                                     const std::int32_t cleared = CounterStore(*store).number(user, kClearedKind, kEventDay);
                                     const auto left = static_cast<std::uint32_t>(server_clock::secondsToNextDay(clock()));
                                     flatbuffers::FlatBufferBuilder fbb(64);
                                     fbb.Finish(proto::Createproto_readGMRaidReply(fbb, cleared, static_cast<std::int32_t>(kEventDay), left));
                                     return std::optional<RouteReply>(route_body::reply(fbb));
                                 }),
        player_route::playerBody<proto::proto_clearEventGMRaid>(
            "v0/user/event/updateGMRaid", "proto_clearEventGMRaid",
            [store, stages](const proto::proto_clearEventGMRaid& body, std::uint32_t user) -> std::optional<RouteReply> {
                // The result follows the body's success flag alone. Whether the stage is stored is
                // decided separately below, so replaying a cleared stage still answers success.
                const std::int32_t result = body.success() ? kGmRaidSucceeded : kGmRaidFailed;
                // Only a won run of the day's next stage counts: a stage skipped is not stored.
                CounterStore counters(*store);
                const std::int64_t cleared = counters.value(user, kClearedKind, kEventDay);
                // With stage 2 cleared and five stages in the table, only stage 3 is stored: a
                // repeat of 2 or a jump to 4 leaves the counter as it is. Once 5 is stored, the
                // last test stops a 6.
                if (body.success() && body.day() == kEventDay && body.stage() == cleared + 1 && body.stage() <= stages)
                    counters.set(user, kClearedKind, kEventDay, body.stage());
                flatbuffers::FlatBufferBuilder fbb(32);
                fbb.Finish(proto::Createproto_clearEventGMRaidReply(fbb, result));
                return route_body::reply(fbb);
            }),
    };
    for (Route& route : added) {
        // The first route refused ends the registration with its error; the routes added before it
        // are not taken out again.
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}
