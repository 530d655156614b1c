/*
 * Reads, counts and finishes the player's current story quest through three routes that share one
 * state object. The state joins the quest table with two counters of the player, the quest and the
 * progress on it. Count requests raise the progress; a finish compares it with the quest's row,
 * moves the player to the next row, clears the progress and then pays the finished row. Progress
 * is not tied to a quest number, so the two counters have to change together.
 */
#include "main_quest_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "counter_store.h"
#include "main_quest_generated.h"
#include "player_route.h"
#include "route_body.h"
#include "table_rewards.h"
#include "table_rows.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// One counter kind holds both values, told apart by key: 0 for the quest, 1 for its count.
constexpr const char* kMainQuest = "main_quest";
constexpr std::int64_t kQuestKey = 0;
constexpr std::int64_t kCountKey = 1;
constexpr int kQuestRewardSlots = 3;
constexpr std::uint8_t kFinished = 0;
// Also the answer when the quest's row is not in the table or no row follows it.
constexpr std::uint8_t kNotReached = 8;

// Held by shared pointer in each handler, so the table and the row pointers taken from it last as
// long as a route uses them.
struct MainQuestRoutesState {
    MainQuestRoutesState(PlayerStore& players, TableRows quests) : counters(players), quests(std::move(quests)) {}
    CounterStore counters;
    TableRows quests;

    // The start for a player with nothing stored; an empty table gives quest 1.
    std::int64_t firstQuest() const {
        const rapidjson::Value* row = quests.first();
        return row != nullptr ? TableRows::integer(*row, "idx") : 1;
    }
    std::int64_t questOf(std::uint32_t user) { return counters.value(user, kMainQuest, kQuestKey, firstQuest()); }
    std::int64_t countOf(std::uint32_t user) { return counters.value(user, kMainQuest, kCountKey); }
    // The row after that quest's, in table order; null for the last quest or one the table lacks.
    const rapidjson::Value* nextRow(std::int64_t quest) const {
        // The flag is set on the matching row and the following object row is returned, so quest
        // numbers need not be consecutive. With rows 10, 20, 40, quest 20 gives 40 and quest 40
        // gives null.
        bool found = false;
        for (const rapidjson::Value& row : quests.rows()) {
            if (!row.IsObject()) continue;
            if (found) return &row;
            found = TableRows::integer(row, "idx") == quest;
        }
        return nullptr;
    }
};

RouteReply finishReply(std::uint8_t result, std::int64_t quest, std::int64_t count,
                       const std::function<void(flatbuffers::FlatBufferBuilder&, table_rewards::Offsets&)>& pay) {
    flatbuffers::FlatBufferBuilder fbb(256);
    table_rewards::Offsets paid;
    // The payment runs before the vector and the reply table are created, because its reward
    // tables must be complete in the buffer by then. Without a payment the reply carries an empty
    // list.
    if (pay) pay(fbb, paid);
    const auto rewards = fbb.CreateVector(paid);
    fbb.Finish(proto::Createproto_finishMainQuestReply(fbb, result, static_cast<std::int32_t>(quest),
                                                       static_cast<std::int32_t>(count), rewards));
    return route_body::reply(fbb);
}

}  // namespace

// Builds a short-lived state over a copy of the rows, so other callers get the same fallback to
// the first quest as the routes.
std::int64_t MainQuestRoutes::currentQuest(PlayerStore& players, const TableRows& quests, std::uint32_t user) {
    return MainQuestRoutesState(players, quests).questOf(user);
}

bool MainQuestRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error) {
    auto state = std::make_shared<MainQuestRoutesState>(players, TableRows::load(data, "quest_main"));
    Route read = player_route::playerRead("v0/user/mainQuest", [state](const RouteRequest&, std::uint32_t user) {
        flatbuffers::FlatBufferBuilder fbb(64);
        fbb.Finish(proto::Createproto_readMainQuestReply(fbb, static_cast<std::int32_t>(state->questOf(user)),
                                                         static_cast<std::int32_t>(state->countOf(user))));
        return std::optional<RouteReply>(route_body::reply(fbb));
    });
    Route count{"PUT", "v0/user/mainQuest/count", "proto_updateMainQuest",
                [state](const RouteRequest& request) -> std::optional<RouteReply> {
                    const auto& body = *route_body::of<proto::proto_updateMainQuest>(request);
                    const std::uint32_t user = route_body::userOf(body);
                    // This route reads the user from the body itself, so it has to turn away user
                    // 0 before a counter is written.
                    if (user == 0) return RouteReply::text(400, "the request carries no user index");
                    state->counters.add(user, kMainQuest, kCountKey, body.increment());
                    return route_body::unreadReply();
                }};
    Route finish = player_route::playerBody<proto::proto_finishMainQuest>(
        "v0/user/mainQuest/finishUserMainQuest", "proto_finishMainQuest",
        [state, &players](const proto::proto_finishMainQuest&, std::uint32_t user) {
            const std::int64_t quest = state->questOf(user);
            const std::int64_t count = state->countOf(user);
            const rapidjson::Value* row = state->quests.first("idx", quest);
            const rapidjson::Value* next = state->nextRow(quest);
            // The null tests come first because the count test reads the row. With a quest_count
            // of 5, a count of 4 is answered with 8 and the unchanged quest and count, while 5
            // goes through. The last quest has no next row and so stays current.
            if (row == nullptr || next == nullptr || count < TableRows::integer(*row, "quest_count"))
                return std::optional<RouteReply>(finishReply(kNotReached, quest, count, {}));
            const std::int64_t nextQuest = TableRows::integer(*next, "idx");
            state->counters.set(user, kMainQuest, kQuestKey, nextQuest);
            // Progress beyond the goal is not carried over: 7 on a quest of 5 still starts the
            // next one at 0.
            state->counters.set(user, kMainQuest, kCountKey, 0);
            // The quest moves on before the reward is paid. The callback runs inside finishReply,
            // while the row and the store it refers to are still there.
            return std::optional<RouteReply>(finishReply(
                kFinished, nextQuest, 0,
                [row, &players, user](flatbuffers::FlatBufferBuilder& fbb, table_rewards::Offsets& paid) {
                    table_rewards::payKept(fbb, players, user, *row, kQuestRewardSlots, paid);
                }));
        });
    for (Route& route : std::vector<Route>{std::move(read), std::move(count), std::move(finish)}) {
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}
