/*
 * Serves the quest lists, the finishing of quest steps and two ways of counting: a daily event and
 * the community visit. Progress lies in the player store, while the tables say how many steps a
 * quest has, what count each needs and what it pays. Reads and finishes go through dayStarted
 * first, which resets daily progress on a new day and lets the other families pass. A finish finds
 * the quest's rows with stepsOf, loads its progress, lets payReachedStep pay and advance, and
 * stores the result.
 */
#include "quest_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "daily_quest_generated.h"
#include "quest_generated.h"
#include "quest_progress.h"
#include "route_body.h"
#include "reward_generated.h"
#include "sql_statement.h"
#include "table_rewards.h"
#include "table_rows.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Quests reset a day after the read.
constexpr std::int32_t kQuestResetSeconds = 86400;
using quest_progress::kAchievementFamily;

// Lists the stored quests of one family, ordered by quest number. Quests without a row are left
// out, and a statement that is not ready gives an empty list.
std::vector<proto::proto_questProgress> storedQuests(PlayerStore& players, std::uint32_t user, int family) {
    std::vector<proto::proto_questProgress> quests;
    players.run([&](sqlite3* db) {
        Statement select(db, "SELECT quest, step, count FROM quest_progress WHERE user_index = ? AND family = ?"
                             " ORDER BY quest");
        if (!select.ready()) return false;
        select.bind(1, static_cast<std::int64_t>(user));
        select.bind(2, static_cast<std::int64_t>(family));
        while (select.step() == SQLITE_ROW)
            quests.emplace_back(static_cast<std::uint32_t>(select.integer(0)), static_cast<std::uint32_t>(select.integer(1)),
                                static_cast<std::uint32_t>(select.integer(2)));
        return true;
    });
    return quests;
}

// The daily family's day turns before the player's daily progress is read or written.
bool dayStarted(PlayerStore& players, const ServerClock& clock, std::uint32_t user, int family) {
    // Families other than the daily one pass without touching the store. False therefore means
    // that the daily reset or its day mark could not be written, and the handlers answer that with
    // a 500.
    return family != quest_progress::kDailyFamily ||
           quest_progress::startDay(players, user, server_clock::dayOf(clock()));
}

// Builds the read route of one family. The handler keeps its own copy of the clock but only a
// reference to the player store, which must outlive the route.
Route questRead(const char* path, int family, PlayerStore& players, const ServerClock& clock) {
    return {"GET",
            path,
            "",
            [&players, family, clock](const RouteRequest& request) -> std::optional<RouteReply> {
                const std::optional<std::uint32_t> user = route_body::userOfPath(request);
                if (!user) return RouteReply::text(400, "the user index is not a number");
                // Comes before the query, so that the list does not show an earlier day's steps
                // and counts.
                if (!dayStarted(players, clock, *user, family)) return RouteReply::text(500, "the day did not turn");
                const std::vector<proto::proto_questProgress> quests = storedQuests(players, *user, family);
                flatbuffers::FlatBufferBuilder fbb(256);
                const auto list = fbb.CreateVectorOfStructs(quests);
                // Achievements do not start again, so they carry no reset time.
                const std::int32_t reset = family == kAchievementFamily ? 0 : kQuestResetSeconds;
                fbb.Finish(proto::Createproto_readQuestProgressReply(fbb, list, reset));
                return route_body::reply(fbb);
            },
            1,
            1};
}

// The rows of one quest in table order, one per step.
std::vector<const rapidjson::Value*> stepsOf(const TableRows& table, int family, std::int64_t quest) {
    // The pointers lead into the table's rows, so they are valid only as long as the table that
    // was passed in.
    std::vector<const rapidjson::Value*> steps;
    for (const rapidjson::Value& row : table.rows()) {
        if (TableRows::integer(row, "idx") != quest) continue;
        // Daily, weekly and monthly quests share one table and are told apart by daily_type, whose
        // values are the family numbers. The achievements have a table of their own and skip this
        // test.
        if (family != kAchievementFamily && TableRows::integer(row, "daily_type") != family) continue;
        steps.push_back(&row);
    }
    return steps;
}

// A quest step pays up to six rewards.
constexpr int kStepRewardSlots = 6;

// Pays the current step when its count is reached and moves to the next; false when not reached.
bool payReachedStep(flatbuffers::FlatBufferBuilder& fbb, PlayerStore& players, std::uint32_t user,
                    const std::vector<const rapidjson::Value*>& steps, quest_progress::Stored& progress,
                    table_rewards::Offsets& paid) {
    // Steps count from 1 and the rows from 0, so a stored step below 1 is lifted to keep step - 1
    // a valid index.
    const std::int64_t step = std::max<std::int64_t>(progress.step, 1);
    // The bound is tested before the row is read: a quest with three rows stands at step 4 once it
    // is finished, and then nothing more is reached.
    const bool reached = step <= static_cast<std::int64_t>(steps.size()) &&
                         progress.count >= TableRows::integer(*steps[step - 1], "quest_count");
    if (!reached) return false;
    table_rewards::payKept(fbb, players, user, *steps[step - 1], kStepRewardSlots, paid);
    // The count is not reduced. If the steps need 10 and 30, a count of 12 pays the first and
    // stays 12 toward the second. The new step is set only in the caller's progress, and the
    // caller has to store it.
    progress.step = step + 1;
    return true;
}

// Builds the finish route of one family. The table is taken by value and moved into the handler,
// so the row pointers used during a request lead into data the handler owns.
Route questFinish(const char* path, int family, TableRows table, PlayerStore& players, const ServerClock& clock) {
    return {"POST", path, "proto_finishUserQuestSteps",
            [&players, family, table = std::move(table), clock](const RouteRequest& request) -> std::optional<RouteReply> {
                const auto& body = *route_body::of<proto::proto_finishUserQuestSteps>(request);
                const std::uint32_t user = route_body::userOf(body);
                if (user == 0) return RouteReply::text(400, "the request carries no user index");
                if (!dayStarted(players, clock, user, family)) return RouteReply::text(500, "the day did not turn");
                // The one builder for the whole request: the rewards are written into it while
                // quests are paid, and the reply refers to them by offset.
                flatbuffers::FlatBufferBuilder fbb(256);
                std::vector<proto::proto_finishedQuestProgress> finished;
                table_rewards::Offsets paid;
                if (const auto* ids = body.quest_indexes()) {
                    for (const std::uint32_t id : *ids) {
                        const std::vector<const rapidjson::Value*> steps = stepsOf(table, family, id);
                        // A quest the table does not hold for this family is passed over and does
                        // not appear in the reply.
                        if (steps.empty()) continue;
                        // Progress is loaded anew for each number, so a quest listed twice is
                        // weighed the second time against the step after the one just paid.
                        quest_progress::Stored progress = quest_progress::find(players, user, family, id);
                        // At most one step is paid per listed number, and the store is written
                        // only when the step has moved.
                        if (payReachedStep(fbb, players, user, steps, progress, paid)) quest_progress::store(players, user, family, id, progress);
                        // Reported whether or not a step was paid, so the game learns the stored
                        // step and count either way.
                        finished.emplace_back(static_cast<std::uint32_t>(progress.step),
                                              static_cast<std::uint64_t>(progress.count), id);
                    }
                }
                // Both vectors must be complete before the reply table is begun, as FlatBuffers
                // does not allow one to be built inside the other.
                const auto quests = fbb.CreateVectorOfStructs(finished);
                const auto rewards = fbb.CreateVector(paid);
                fbb.Finish(proto::Createproto_finishUserQuestStepsReply(fbb, 0, quests, rewards));
                return route_body::reply(fbb);
            }};
}

// The daily event is counted by the daily quest of its index.
Route dailyQuestUpdate(PlayerStore& players, const ServerClock& clock) {
    // Each message adds one to a daily quest; the step stays, and paying is left to the finish
    // route.
    return {"POST", "v0/user/dailyQuest/updateUserDailyQuest", "proto_updateUserDailyQuest",
            [&players, clock](const RouteRequest& request) -> std::optional<RouteReply> {
                const auto& body = *route_body::of<proto::proto_updateUserDailyQuest>(request);
                const std::uint32_t user = route_body::userOf(body);
                if (user == 0) return RouteReply::text(400, "the request carries no user index");
                // The day turns before the count is added, or the new event would be wiped with
                // the earlier day's progress.
                if (!dayStarted(players, clock, user, quest_progress::kDailyFamily))
                    return RouteReply::text(500, "the day did not turn");
                quest_progress::addCount(players, user, quest_progress::kDailyFamily, body.quest_type(), 1);
                flatbuffers::FlatBufferBuilder fbb(32);
                fbb.Finish(proto::Createproto_updateUserDailyQuestReply(fbb, 1));
                return route_body::reply(fbb);
            }};
}

// --- An achievement counted from outside the game (the community prompt's visit) ---
// The count is added; a step it reaches is paid at once, so the reply carries its rewards. Only the
// visit's achievement is counted this way, one visit a message: any other the game counts itself.
constexpr std::int64_t kVisitAchievement = 18;
// A message with a different count is refused as a whole, not cut down to this number.
constexpr std::uint32_t kVisitsPerMessage = 1;

// Counts one visit and pays in the same request, unlike the daily event, which waits for a finish.
// It takes no clock, since achievements have no day to turn.
Route achievementCountUpdate(TableRows table, PlayerStore& players) {
    return {"POST", "v2/user/achievement/updateUserAchievementCount", "proto_updateUserAchievement_count",
            [&players, table = std::move(table)](const RouteRequest& request) -> std::optional<RouteReply> {
                const auto& body = *route_body::of<proto::proto_updateUserAchievement_count>(request);
                const std::uint32_t user = route_body::userOf(body);
                if (user == 0) return RouteReply::text(400, "the request carries no user index");
                flatbuffers::FlatBufferBuilder fbb(256);
                const std::int64_t id = body.achievement_index();
                // Anything else leaves steps empty, which skips the counting below and gives the
                // refusal result.
                const bool visit = id == kVisitAchievement && body.count() == kVisitsPerMessage;
                const std::vector<const rapidjson::Value*> steps =
                    visit ? stepsOf(table, kAchievementFamily, id) : std::vector<const rapidjson::Value*>{};
                std::vector<proto::proto_achievementCountProgress> counted;
                table_rewards::Offsets paid;
                if (!steps.empty()) {
                    quest_progress::Stored progress = quest_progress::find(players, user, kAchievementFamily, id);
                    progress.step = std::max<std::int64_t>(progress.step, 1);
                    // Added before the payment, so that the visit that completes a step is also
                    // the one that pays it.
                    progress.count += body.count();
                    payReachedStep(fbb, players, user, steps, progress, paid);
                    // Stored even when no step was reached, because the count has changed in
                    // either case.
                    quest_progress::store(players, user, kAchievementFamily, id, progress);
                    counted.emplace_back(static_cast<std::int32_t>(progress.step), progress.count,
                                         static_cast<std::int32_t>(id));
                }
                const auto quests = fbb.CreateVectorOfStructs(counted);
                const auto rewards = fbb.CreateVector(paid);
                // Another achievement or count, or one the tables do not know, is refused with 1.
                fbb.Finish(proto::Createproto_updateUserAchievementCountReply(fbb, steps.empty() ? 1 : 0, quests, rewards));
                return route_body::reply(fbb);
            }};
}

}  // namespace

// Loads the two quest tables once and adds the routes of the four families. The daily, weekly and
// monthly finishes each receive a copy of the same table and differ in the family number. The
// first route that is not accepted ends the loop with false.
bool QuestRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, const ServerClock& clock,
                      std::string& error) {
    const TableRows daily = TableRows::load(data, "quest_daily");
    const TableRows achievements = TableRows::load(data, "achievement");
    // The temporary vector lives until the loop ends, and its elements are not const, so each
    // route can be moved into the route table.
    for (Route& route : std::vector<Route>{questRead("v0/user/dailyQuest", 0, players, clock),
                                           questFinish("v1/user/dailyQuest/finishUserDailyQuest", 0, daily, players, clock),
                                           questFinish("v1/user/weeklyQuest/finsihUserWeeklyQuest", 1, daily, players, clock),
                                           questFinish("v0/user/monthlyQuest/finsihUserMonthlyQuest", 2, daily, players, clock),
                                           questFinish("v3/user/achievement/finishUserAchievement",
                                                       kAchievementFamily, achievements, players, clock),
                                           questRead("v0/user/weeklyQuest", 1, players, clock),
                                           questRead("v0/user/monthlyQuest", 2, players, clock),
                                           questRead("v0/user/achievement", kAchievementFamily, players, clock),
                                           dailyQuestUpdate(players, clock),
                                           achievementCountUpdate(achievements, players)}) {
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}
