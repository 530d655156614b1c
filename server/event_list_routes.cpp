/*
 * Answers two GET routes with one handler, built twice with a different store key: one for the
 * running events and one for the next ones. A request names its player in the query; the handler
 * gathers event types and their seconds in an ordered map, looks up the row index of each type in
 * the event table and writes the list as a flatbuffer. Both routes share one state object with the
 * counter store and the two tables.
 */
#include "event_list_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <climits>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "counter_store.h"
#include "event_generated.h"
#include "route_body.h"
#include "table_rows.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Both names are keys the player's counters are listed under; this one also decides whether the
// standing events are added.
constexpr const char* kRunningEvents = "running_event";
constexpr const char* kNextEvents = "next_event";

struct EventListRoutesState {
    EventListRoutesState(PlayerStore& players, TableRows events, TableRows standing)
        : counters(players), events(std::move(events)), standing(std::move(standing)) {}
    CounterStore counters;
    TableRows events;
    TableRows standing;  // "standing_event": the events that run for every player
};

// The events of a kind, by type: (type, seconds). The running ones also hold every standing event
// the player's own store does not time, by type order.
Route eventList(const char* path, const char* kind, std::shared_ptr<EventListRoutesState> state) {
    // The lambda keeps the bare kind pointer, so it must point to text that outlives the route, as
    // the two constants do.
    return {"GET", path, "", [kind, state](const RouteRequest& request) -> std::optional<RouteReply> {
                const std::optional<std::uint32_t> user = route_body::decimal(request.queryValue("useridx"));
                if (!user || *user == 0) return RouteReply::text(400, "the user index is not a number");
                flatbuffers::FlatBufferBuilder fbb(256);
                std::vector<flatbuffers::Offset<proto::proto_eventInfo>> listed;
                std::map<std::int64_t, std::int64_t> running;
                if (std::string_view(kind) == kRunningEvents) {
                    for (const rapidjson::Value& row : state->standing.rows()) {
                        const std::int64_t type = TableRows::integer(row, "eventidx");
                        const std::int64_t seconds = TableRows::integer(row, "seconds");
                        // Both values are cast to 32 bits for the reply, so a row outside these
                        // ranges, or with zero seconds, is left out.
                        if (type > 0 && type <= INT32_MAX && seconds > 0 && seconds <= UINT32_MAX) running[type] = seconds;
                    }
                }
                // Runs after the standing rows so that the player's own time wins: a standing 500
                // seconds for type 7 and a stored 90 give one entry of 90.
                for (const auto& [type, seconds] : state->counters.list(*user, kind)) running[type] = seconds;
                for (const auto& [type, seconds] : running) {
                    const rapidjson::Value* row = state->events.first("eventidx", type);
                    // A type without a row in the event table is still listed, with index 0.
                    const auto index = static_cast<std::int32_t>(row != nullptr ? TableRows::integer(*row, "idx") : 0);
                    listed.push_back(proto::Createproto_eventInfo(fbb, false, index, static_cast<std::int32_t>(type),
                                                                  static_cast<std::uint32_t>(seconds)));
                }
                const auto events = fbb.CreateVector(listed);
                fbb.Finish(proto::Createproto_eventListReply(fbb, events));
                return route_body::reply(fbb);
            },
            0,
            1};
}

}  // namespace

bool EventListRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error) {
    auto state = std::make_shared<EventListRoutesState>(players, TableRows::load(data, "event"),
                                                        TableRows::load(data, "standing_event"));
    return routes.add(eventList("v4/user/event", kRunningEvents, state), error) &&
           routes.add(eventList("v0/user/event/readNoticeEventList", kNextEvents, state), error);
}
