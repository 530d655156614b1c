/*
 * Answers the reads of the season, creature, event and chapter passes and the weekly missions, and
 * the writes that claim, skip or buy progress. The tables and the two gem prices are loaded once,
 * when the routes are added, and the handlers keep them beside a pointer to the player store. Per
 * request, stored progress is looked up by user, pass kind and pass index, then matched to table
 * rows by "order". A write checks the request first, charges gems where there is a price, and then
 * stores. The table's row order matters, because it decides which mission or level is current.
 */
#include "pass_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <map>
#include <optional>
#include <climits>
#include <cstdint>
#include <utility>
#include <vector>

#include "event_generated.h"
#include "gem_purse.h"
#include "counter_store.h"
#include "main_quest_routes.h"
#include "pass_generated.h"
#include "reward_generated.h"
#include "player_route.h"
#include "route_body.h"
#include "season_progress_store.h"
#include "table_pictures.h"
#include "table_rows.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using player_route::playerBody;
using player_route::playerRead;

// The success result of the claim, skip, level purchase and chapter reward replies. Refusals
// travel as other result codes in the same reply type; a text reply with status 500 is kept for a
// failed store.
constexpr std::int32_t kPassDone = 127;
constexpr std::int32_t kPassTooFewGems = 2;
constexpr std::int32_t kChapterMissionTaken = 8;
constexpr std::int32_t kChapterMissionNotReady = 10;
// The season pass every player of this server is in.
constexpr std::uint8_t kSeasonPassKind = 1;
// Matched against "idx" in the mission table, so this picks the rows that make up the season pass.
constexpr std::int32_t kSeasonPassIndex = 1;
constexpr std::int32_t kSeasonPassSeason = 1;
// 2,592,000 seconds, sent unchanged on each read of a season or creature pass, so the time left
// does not count down between reads.
constexpr std::uint32_t kSeasonSeconds = 30 * 24 * 60 * 60;
constexpr std::uint8_t kCreaturePassKind = 5;
// The creature pass's missions are the table's rows of this index.
constexpr std::int32_t kCreaturePassIndex = 5;
// A claim of a mission not complete, claimed already, missing from the table, or of the pass
// track of a pass not held.
constexpr std::int32_t kPassNotClaimable = 5;
// A skip of a mission not the pass's current one, and of one that cannot be skipped (complete,
// missing, or a main-quest mission, which the story completes).
constexpr std::int32_t kSkipNotCurrent = 11;
constexpr std::int32_t kSkipRefused = 102;
constexpr std::int64_t kMainQuestMission = 1006;
// The event pass and the premium pass: each runs while its event does, and its levels are the
// table's rows of the same index.
constexpr std::uint8_t kEventPassKinds[] = {36, 56};
// Serves as event type, pass kind and pass index at once, so the event, the stored progress and
// the table rows all have to use this number.
constexpr std::uint8_t kPremiumPassKind = 56;
constexpr std::int32_t kLevelsRefused = 10;
constexpr std::int32_t kFirstWeek = 1;

// The player's progress on each mission of the pass's table rows, in table order.
std::vector<flatbuffers::Offset<proto::proto_passMissionInfo>> missionList(flatbuffers::FlatBufferBuilder& fbb, PlayerStore& players,
                                                                           const TableRows& missions, std::uint32_t user,
                                                                           std::uint8_t kind, std::int32_t index) {
    // Progress is read once, as a map keyed by mission order, and the loop below looks each row up
    // in it instead of going back to the store.
    const auto progress = SeasonProgressStore::missions(players, user, kind, index);
    std::vector<flatbuffers::Offset<proto::proto_passMissionInfo>> list;
    for (const rapidjson::Value& row : missions.rows()) {
        if (TableRows::integer(row, "idx") != index) continue;
        const auto order = static_cast<std::int32_t>(TableRows::integer(row, "order"));
        const auto kept = progress.find(order);
        // A mission with nothing stored is still listed, with a default MissionProgress, so the
        // client gets one entry for each table row of the pass.
        const SeasonProgressStore::MissionProgress mission =
            kept != progress.end() ? kept->second : SeasonProgressStore::MissionProgress{};
        list.push_back(proto::Createproto_passMissionInfo(fbb, order, mission.current, mission.rewarded, mission.passRewarded));
    }
    return list;
}

// A pass of one kind and index, with the player's progress on each mission of the table.
RouteReply passReply(PlayerStore& players, const TableRows& missions, std::uint32_t user, std::uint8_t kind,
                     std::int32_t index) {
    return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
        // Built before the reply table is begun, because FlatBuffers does not allow one table to
        // be created while another is still open.
        const auto list = missionList(fbb, players, missions, user, kind, index);
        return proto::Createproto_readSeasonPassReplyDirect(fbb, kind, index, kSeasonPassSeason, false, kSeasonSeconds,
                                                            &list);
    });
}

RouteReply seasonPassReply(PlayerStore& players, const TableRows& missions, std::uint32_t user) {
    return passReply(players, missions, user, kSeasonPassKind, kSeasonPassIndex);
}

// The mission's row of the table; null for a mission the table lacks.
const rapidjson::Value* missionRow(const TableRows& missions, std::int64_t passIndex, std::int64_t order) {
    // A linear search where the first match wins. The pointer leads into the table's own rows, so
    // it is good only as long as the table is.
    for (const rapidjson::Value& row : missions.rows()) {
        if (TableRows::integer(row, "idx") == passIndex && TableRows::integer(row, "order") == order) return &row;
    }
    return nullptr;
}

// The order of the pass's first mission not complete, in table order; -1 when all are.
std::int64_t currentOrder(const TableRows& missions, std::int64_t passIndex,
                          const std::map<std::int32_t, SeasonProgressStore::MissionProgress>& progress) {
    for (const rapidjson::Value& row : missions.rows()) {
        if (TableRows::integer(row, "idx") != passIndex) continue;
        const auto order = static_cast<std::int32_t>(TableRows::integer(row, "order"));
        const auto kept = progress.find(order);
        const std::int32_t current = kept != progress.end() ? kept->second.current : 0;
        // With quest counts 5, 10 and 20 and stored progress 5 and 3, the first row is complete
        // and the second row's order is returned. A row with a quest count of 0 is complete
        // without any progress.
        if (current < TableRows::integer(row, "quest_count")) return order;
    }
    return -1;
}

// The gems are the player's balance, not the price: the balance held on a refusal, and what is
// left after the charge on success.
RouteReply skipReply(std::int32_t result, std::uint32_t gems) {
    return route_body::built([result, gems](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_skipSeasonPassReply(fbb, result, gems);
    });
}

// Completes the current mission for the setting's gems; the client's order and kind are checked
// against the table and the player's progress first.
RouteReply skipMission(PlayerStore& players, const TableRows& missions, std::uint32_t price,
                       const proto::proto_skipSeasonPassInfo& body, std::uint32_t user) {
    // A player without a balance counts as holding 0. This value just fills the refusal replies;
    // whether the price can be paid is decided by the charge itself.
    const std::uint32_t held = GemPurse::held(players, user).value_or(0);
    auto progress = SeasonProgressStore::missions(players, user, body.pass_kind(), body.pass_index());
    const rapidjson::Value* row = missionRow(missions, body.pass_index(), body.mission_order());
    const auto order = static_cast<std::int32_t>(body.mission_order());
    // The lookup adds a default entry to the local map when nothing is stored, which leaves the
    // store untouched. The mission is a copy, so the change made further down does not alter the
    // map.
    SeasonProgressStore::MissionProgress mission = progress[order];
    // The null test has to come first, as the other two conditions read the row.
    if (row == nullptr || TableRows::integer(*row, "quest_type") == kMainQuestMission ||
        mission.current >= TableRows::integer(*row, "quest_count"))
        return skipReply(kSkipRefused, held);
    // Checked before the charge, so a refused skip costs nothing. If the third mission is current,
    // asking for the fourth gives 11. An unfinished main-quest mission can be the current one too,
    // and then the later missions cannot be skipped until it is complete.
    if (currentOrder(missions, body.pass_index(), progress) != order) return skipReply(kSkipNotCurrent, held);
    // Charges and returns the new balance in one step; an empty result means the price was not
    // paid, and the reply then shows the balance read at the start.
    const std::optional<std::uint32_t> left = GemPurse::charge(players, user, price);
    if (!left) return skipReply(kPassTooFewGems, held);
    // Progress is raised to exactly the required count and the claim flags stay as they were, so
    // the reward of a skipped mission still has to be claimed through takeMissionReward.
    mission.current = static_cast<std::int32_t>(TableRows::integer(*row, "quest_count"));
    SeasonProgressStore::saveMission(players, user, body.pass_kind(), body.pass_index(), body.mission_order(), mission);
    return skipReply(kPassDone, *left);
}

// Stores a claim the player may make: the mission complete, that reward open, and for the pass
// track the pass held (this server sells none).
RouteReply takeMissionReward(PlayerStore& players, const TableRows& missions, const proto::proto_rewardSeasonPass_v1& body,
                             std::uint32_t user) {
    const auto refused = [] {
        return route_body::built([](flatbuffers::FlatBufferBuilder& fbb) {
            return proto::Createproto_rewardSeasonPassReply(fbb, kPassNotClaimable);
        });
    };
    auto progress = SeasonProgressStore::missions(players, user, body.pass_kind(), body.pass_index());
    SeasonProgressStore::MissionProgress mission = progress[static_cast<std::int32_t>(body.mission_order())];
    const rapidjson::Value* row = missionRow(missions, body.pass_index(), body.mission_order());
    // A reference into the local mission, so the flag tested below is the same one that is set and
    // then written back by saveMission.
    bool& claimed = body.pass_reward() ? mission.passRewarded : mission.rewarded;
    // The row is tested for null before its count is read. With a quest count of 10, progress 9 is
    // refused and progress 10 is accepted; a flag already set refuses a second claim.
    if (row == nullptr || body.pass_reward() || claimed || mission.current < TableRows::integer(*row, "quest_count"))
        return refused();
    claimed = true;
    // The whole mission is written, progress and both flags together. Success is answered only
    // after the store accepted it, so the client is not told of a claim that would be open again
    // on the next read.
    if (!SeasonProgressStore::saveMission(players, user, body.pass_kind(), body.pass_index(), body.mission_order(),
                                          mission))
        return RouteReply::text(500, "the reward was not stored");
    return route_body::built([](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_rewardSeasonPassReply(fbb, kPassDone);
    });
}

// A chapter pass mission's reward: 8 when it was taken before, 10 while its main quest is not
// passed (or the table has no such mission); 127 stores the claim and lists the row's reward.
RouteReply takeChapterReward(PlayerStore& players, const TableRows& chapterMissions, const TableRows& quests,
                             const proto::proto_rewardChapterPass& body, std::uint32_t user) {
    // Every result of this route is built here. A null row gives an empty reward list, which is
    // how the refusals use it.
    const auto answer = [](std::int32_t result, const rapidjson::Value* row) {
        return route_body::built([result, row](flatbuffers::FlatBufferBuilder& fbb) {
            std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> rewards;
            if (row != nullptr) {
                // The goods table must be finished before the entry that wraps it. The union type
                // given below has to name the same table type as the offset, since the offset
                // itself carries no type.
                const auto goods = proto::Createproto_goodsResource(
                    fbb, static_cast<std::int32_t>(TableRows::integer(*row, "reward_type")),
                    static_cast<std::int32_t>(TableRows::integer(*row, "reward_idx")),
                    static_cast<std::int32_t>(TableRows::integer(*row, "reward_count")));
                rewards.push_back(proto::Createproto_totalResourceInfo(
                    fbb, proto::proto_resourceValue::proto_goodsResource, goods.Union()));
            }
            return proto::Createproto_rewardChapterPassReplyDirect(fbb, result, &rewards);
        });
    };
    const rapidjson::Value* row = nullptr;
    // A chapter mission is identified by index and order together; the order alone may repeat
    // under another index.
    for (const rapidjson::Value& mission : chapterMissions.rows()) {
        if (TableRows::integer(mission, "idx") == body.mission_index() &&
            TableRows::integer(mission, "order") == body.mission_order()) {
            row = &mission;
            break;
        }
    }
    // The mission's quest must lie strictly before the player's current one: with current quest
    // 12, a mission tied to quest 11 is open and one tied to quest 12 is not. A missing row is
    // caught first, so it is never read.
    if (row == nullptr || TableRows::integer(*row, "quest_idx") >= MainQuestRoutes::currentQuest(players, quests, user))
        return answer(kChapterMissionNotReady, nullptr);
    // The taken orders are stored per pass kind. They are looked at after the quest check, so a
    // mission whose quest is not passed answers 10 and not 8.
    const std::vector<std::int32_t> taken = SeasonProgressStore::chapterOrders(players, user, body.pass_kind());
    if (std::find(taken.begin(), taken.end(), static_cast<std::int32_t>(body.mission_order())) != taken.end())
        return answer(kChapterMissionTaken, nullptr);
    // The claim is stored before the reward is listed; if that fails, the reply is a 500 and names
    // no reward.
    if (!SeasonProgressStore::addChapterOrder(players, user, body.pass_kind(), body.mission_order()))
        return RouteReply::text(500, "the reward was not stored");
    return answer(kPassDone, row);
}

// The seconds an event runs for the player: the player's own timing first, else the standing
// events every player has; 0 when it does not run.
std::int64_t eventSeconds(PlayerStore& players, const TableRows& standing, std::uint32_t user, std::int64_t type) {
    CounterStore counters(players);
    // A stored timing wins even when it is 0 or negative: a stored -1 gives 0 seconds, which
    // switches a standing event off for this one player.
    if (const std::optional<std::int64_t> own = counters.find(user, "running_event", type)) return std::max<std::int64_t>(0, *own);
    const rapidjson::Value* row = standing.first("eventidx", type);
    return row != nullptr ? std::max<std::int64_t>(0, TableRows::integer(*row, "seconds")) : 0;
}

// The event passes whose events run, with the player's progress on each level; the pass track is
// never bought on this server.
RouteReply eventPassReply(PlayerStore& players, const TableRows& missions, const TableRows& standing, std::uint32_t user) {
    return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
        std::vector<flatbuffers::Offset<proto::proto_eventPassInfo>> passes;
        for (const std::uint8_t kind : kEventPassKinds) {
            const std::int64_t seconds = eventSeconds(players, standing, user, kind);
            // A pass whose event does not run is left out of the list altogether; when neither
            // runs, the reply carries an empty list.
            if (seconds <= 0) continue;
            // The kind is passed twice because these passes use one number as both kind and table
            // index.
            const auto levels = missionList(fbb, players, missions, user, kind, kind);
            // The seconds are capped before they are narrowed to 32 bits. Without the cap,
            // 4,294,967,296 seconds would wrap to 0 and a running event would look finished.
            passes.push_back(proto::Createproto_eventPassInfoDirect(fbb, kind, kind, kSeasonPassSeason, false, false,
                                                                    static_cast<std::uint32_t>(std::min<std::int64_t>(seconds, UINT32_MAX)),
                                                                    &levels));
        }
        return proto::Createproto_readEventPassReplyDirect(fbb, &passes);
    });
}

// The default arguments serve the refusals, which send a result and a balance with an empty level
// list. A level without an entry in the targets is sent with target 0.
RouteReply levelBuyReply(std::int32_t result, std::uint32_t gems,
                         const std::vector<std::pair<std::int32_t, SeasonProgressStore::MissionProgress>>& levels = {},
                         const std::map<std::int32_t, std::int64_t>& targets = {}) {
    return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
        std::vector<flatbuffers::Offset<proto::proto_eventPassLevelInfo>> list;
        for (const auto& [order, level] : levels) {
            const auto target = targets.find(order);
            list.push_back(proto::Createproto_eventPassLevelInfo(
                fbb, order, static_cast<std::int32_t>(target != targets.end() ? target->second : 0), level.current,
                level.rewarded, level.passRewarded));
        }
        return proto::Createproto_buyEventSeasonPassReplyDirect(fbb, result, gems, &list);
    });
}

// Completes the premium pass's levels from the current one up to, not including, the target, for
// the setting's gems a level. The pass, its running event, the season and the target are checked
// here: a target not above the current level or past the last one is refused with 10.
RouteReply buyLevels(PlayerStore& players, const TableRows& missions, const TableRows& standing, std::uint32_t price,
                     const proto::proto_buyEventSeasonPass& body, std::uint32_t user) {
    const std::uint32_t held = GemPurse::held(players, user).value_or(0);
    // These checks come before any progress is read or gems are charged. The client's kind and
    // index must both be the premium pass, so the constants can stand in for them from here on.
    if (body.pass_kind() != kPremiumPassKind || body.pass_index() != kPremiumPassKind ||
        body.season() != static_cast<std::uint32_t>(kSeasonPassSeason) || eventSeconds(players, standing, user, kPremiumPassKind) <= 0)
        return levelBuyReply(kLevelsRefused, held);
    auto progress = SeasonProgressStore::missions(players, user, kPremiumPassKind, kPremiumPassKind);
    std::map<std::int32_t, std::int64_t> targets;
    // Here -1 means not found yet. If "last" still has that value after the loop, the table holds
    // no levels for this pass.
    std::int32_t current = -1;
    std::int32_t last = -1;
    for (const rapidjson::Value& row : missions.rows()) {
        if (TableRows::integer(row, "idx") != kPremiumPassKind) continue;
        const auto order = static_cast<std::int32_t>(TableRows::integer(row, "order"));
        targets[order] = TableRows::integer(row, "quest_count");
        // This is the order of the last row read, so it is the highest level only while the table
        // lists the levels in ascending order.
        last = order;
        // The first incomplete level becomes the current one and later rows do not replace it.
        // Order 0 gets a target above but is never chosen as the current level.
        if (current < 0 && order != 0 && progress[order].current < targets[order]) current = order;
    }
    // When every level that can be current is complete, the current one becomes the last, and the
    // range check below then refuses any target.
    if (current < 0) current = last;
    const auto target = static_cast<std::int64_t>(body.target_order());
    // With current level 3 and last level 10, targets 4 to 10 are accepted, while 3 and 11 are
    // refused. As the target itself is not completed, target 10 completes levels 3 to 9.
    if (last < 0 || target <= current || target > last) return levelBuyReply(kLevelsRefused, held);
    // The check above makes the difference positive, so the cast is sound, and the product is
    // taken in 64 bits. From level 3 to target 6 at 100 gems a level the cost is 300, for levels
    // 3, 4 and 5.
    const std::uint64_t cost = static_cast<std::uint64_t>(target - current) * price;
    // A cost that does not fit the purse's 32 bits is refused as too few gems. Narrowing it
    // instead would wrap and charge a much smaller sum.
    if (cost > UINT32_MAX) return levelBuyReply(kPassTooFewGems, held);
    const std::optional<std::uint32_t> left = GemPurse::charge(players, user, static_cast<std::uint32_t>(cost));
    if (!left) return levelBuyReply(kPassTooFewGems, held);
    std::vector<std::pair<std::int32_t, SeasonProgressStore::MissionProgress>> bought;
    // Steps through order numbers and not table rows, in line with the cost, which counts numbers
    // too. Both rely on the pass's orders being consecutive.
    for (std::int32_t order = current; order < target; ++order) {
        SeasonProgressStore::MissionProgress& level = progress[order];
        // Progress already beyond the level's target is kept: with a target of 50, stored progress
        // 30 becomes 50 and stored progress 70 stays 70.
        level.current = static_cast<std::int32_t>(std::max<std::int64_t>(level.current, targets[order]));
        if (!SeasonProgressStore::saveMission(players, user, kPremiumPassKind, kPremiumPassKind, order, level))
            return RouteReply::text(500, "the levels were not stored");
        // Copied after the change, so the reply lists just the levels of this purchase, with their
        // new progress.
        bought.emplace_back(order, level);
    }
    return levelBuyReply(kPassDone, *left, bought, targets);
}

std::vector<Route> passRoutes(PlayerStore& players, const ServerClock& clock, TableRows missions, TableRows chapters, TableRows chapterMissions,
                              TableRows quests, TableRows standing, std::uint32_t skipPrice, std::uint32_t levelPrice) {
    // The handlers run long after this call has returned, so they copy a pointer to the store. The
    // tables are captured by value for the same reason.
    PlayerStore* store = &players;
    // The chapter pass's kind and index come from the first row of its table and are fixed when
    // the routes are built. An empty table gives 0 for both.
    const rapidjson::Value* firstChapter = chapters.first();
    const auto chapterKind = static_cast<std::uint32_t>(firstChapter != nullptr ? TableRows::integer(*firstChapter, "pass_type") : 0);
    const auto chapterIndex = static_cast<std::uint32_t>(firstChapter != nullptr ? TableRows::integer(*firstChapter, "pass_idx") : 0);
    return {
        playerRead("v0/user/seasonPass/info",
                   [store, missions](const RouteRequest&, std::uint32_t user) {
                       return seasonPassReply(*store, missions, user);
                   }),
        playerRead("v1/user/event/readEventPass",
                   [store, missions, standing](const RouteRequest&, std::uint32_t user) {
                       return eventPassReply(*store, missions, standing, user);
                   }),
        playerRead("v0/user/zuvuvorPass/info",
                   [store, missions](const RouteRequest&, std::uint32_t user) {
                       return passReply(*store, missions, user, kCreaturePassKind, kCreaturePassIndex);
                   }),
        playerRead("v0/user/chapterPass/info",
                   [store, chapterKind, chapterIndex](const RouteRequest&, std::uint32_t user) {
                       const std::vector<std::int32_t> orders = SeasonProgressStore::chapterOrders(*store, user, chapterKind);
                       return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
                           return proto::Createproto_readChapterPassReplyDirect(fbb, chapterKind, chapterIndex, false,
                                                                                &orders);
                       });
                   }),
        // The week's missions run to the UTC week's end.
        playerRead("v1/user/week/mission",
                   [clock](const RouteRequest&, std::uint32_t) {
                       // The clock is called on each request, so the time left is always counted
                       // from the moment of the read.
                       const auto left = static_cast<std::int32_t>(server_clock::secondsToNextWeek(clock()));
                       return route_body::built([left](flatbuffers::FlatBufferBuilder& fbb) {
                           // No weekly mission counts are kept here, so the reply carries an empty
                           // list beside the week number and the seconds left.
                           const std::vector<proto::proto_weekMissionCount> none;
                           return proto::Createproto_readWeekMissionReplyDirect(fbb, kFirstWeek, left, &none);
                       });
                   }),
        playerBody<proto::proto_rewardSeasonPass_v1>(
            "v1/user/seasonPass/reward", "proto_rewardSeasonPass_v1",
            [store, missions](const proto::proto_rewardSeasonPass_v1& body, std::uint32_t user) {
                return takeMissionReward(*store, missions, body, user);
            }),
        playerBody<proto::proto_skipSeasonPassInfo>(
            "v0/user/seasonPass/skip", "proto_skipSeasonPassInfo",
            [store, missions, skipPrice](const proto::proto_skipSeasonPassInfo& body, std::uint32_t user) {
                return skipMission(*store, missions, skipPrice, body, user);
            }),
        playerBody<proto::proto_buyEventSeasonPass>(
            "v0/user/event/buyEventSeasonPass", "proto_buyEventSeasonPass",
            [store, missions, standing, levelPrice](const proto::proto_buyEventSeasonPass& body, std::uint32_t user) {
                return buyLevels(*store, missions, standing, levelPrice, body, user);
            }),
        playerBody<proto::proto_rewardChapterPass>(
            "v0/user/chapterPass/reward", "proto_rewardChapterPass",
            [store, chapterMissions, quests](const proto::proto_rewardChapterPass& body, std::uint32_t user) {
                return takeChapterReward(*store, chapterMissions, quests, body, user);
            }),
    };
}

}  // namespace

// Returns false at the first route the table refuses, with the reason in error. The routes added
// before it are not taken out again here.
bool PassRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, const ServerClock& clock,
                     std::string& error) {
    const TableRows settings = TableRows::load(data, "setting");
    // Settings are read here once, so a changed price takes effect only when the routes are built
    // again. The clamp keeps the conversion to 32 bits within range: -5 becomes 0, and a value too
    // large becomes the highest price that fits.
    const auto price = [&settings](const char* key) {
        // A price given with a fraction costs its whole gems.
        return static_cast<std::uint32_t>(std::clamp(settings.settingNumber(key), 0.0, static_cast<double>(UINT32_MAX)));
    };
    std::vector<Route> list =
        passRoutes(players, clock, TableRows::load(data, "seasonpass_mission"), TableRows::load(data, "chapter_pass_info"),
                   TableRows::load(data, "chapter_pass_mission"), TableRows::load(data, "quest_main"),
                   TableRows::load(data, "standing_event"), price("pass_mission_skip"), price("p_pass_lvup"));
    // The event passes' banners.
    addTablePictures(list, data, TableRows::load(data, "event"), {"url_1", "url_2"}, "the events");
    for (Route& route : list) {
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}
