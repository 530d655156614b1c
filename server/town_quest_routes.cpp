/*
 * Builds the handlers for a player's town quests and registers them on the route table. The
 * handlers work through TownStore, CounterStore and town_rewards, and answer with FlatBuffers
 * replies. The quest rows and the reroll price are read once, at registration, and copied into the
 * handlers that need them, while the player store is held by reference. Refusals that belong to
 * play go out as result codes in a normal reply; a request that cannot be read gets a text reply
 * with status 400. Where gems are spent, the checks come first, then the charge, then the change
 * it pays for.
 */
#include "town_quest_routes.h"

#include <flatbuffers/flatbuffers.h>
#include <rapidjson/document.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "counter_store.h"
#include "player_route.h"
#include "quest_generated.h"
#include "route_body.h"
#include "table_rows.h"
#include "town_quest_generated.h"
#include "town_rewards.h"
#include "town_store.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Success for the take, finish and reroll replies; the raise of the clear limit reports success as
// kRaised instead.
constexpr std::uint8_t kQuestDone = 0;
// Result codes: more quests taken than allowed, taken already, not in the tables; and for the
// townFinish: too few gems, not taken, goal not reached.
constexpr std::uint8_t kTooManyQuests = 31;
constexpr std::uint8_t kQuestTakenAlready = 40;
constexpr std::uint8_t kUnknownQuest = 61;
// Codes mean something only within their own route: 1 is too few gems for a finish but a running
// wait for a reroll, and 2 is a quest not taken for a finish but too few gems for a reroll.
constexpr std::uint8_t kQuestTooFewGems = 1;
constexpr std::uint8_t kNotTaken = 2;
constexpr std::uint8_t kGoalNotReached = 10;
// Compared with the count before the new quest is added, so the tenth quest is still taken and the
// eleventh is refused.
constexpr std::size_t kMostTakenQuests = 10;
// The quest_type whose goal is an amount of gold held, and paid on finishing, instead of a
// reported count.
constexpr std::int64_t kGoldGoal = 6;
constexpr std::uint8_t kInstantClear = 1;
// The three kinds run from 0 to 2 without a gap; townRefresh relies on that when it refuses
// whatever is above the last one.
constexpr std::uint8_t kQuestFreeRefresh = 0;
constexpr std::uint8_t kQuestPaidRefresh = 1;
constexpr std::uint8_t kQuestAdvertRefresh = 2;
// Reroll refusals: the kind's wait has not run out, or too few gems.
constexpr std::uint8_t kRefreshWaiting = 1;
constexpr std::uint8_t kRefreshTooFewGems = 2;
// The local server's waits after a free and an advert reroll.
constexpr std::int64_t kFreeRefreshWait = 3 * 3600;
// Both waits are added to the value of clock(), so they are in the clock's unit; the free one
// comes to 10800.
constexpr std::int64_t kAdvertRefreshWait = 3600;
// Counter kinds under which a giver's next reroll time is kept. The value is the moment the wait
// ends, not its length, and a giver without a counter reads as 0, which means no wait.
constexpr const char* kFreeRefreshAt = "npc_quest_free_at";
constexpr const char* kAdvertRefreshAt = "npc_quest_advert_at";
// The local server prices an instant clear at a fixed amount of gems.
constexpr std::int64_t kInstantClearGems = 100;
// A raise of today's clear limit starts today's count again, for a fixed price.
constexpr std::int64_t kClearLimitRaiseGems = 50;
constexpr std::int32_t kRaised = 127;
constexpr std::int32_t kNothingToRaise = 10;
constexpr std::int32_t kRaiseTooFewGems = 2;
// Sizes the two arrays handed to proto_npcQuestInfo, so it has to agree with the array length in
// that struct's schema.
constexpr int kOfferSlots = 5;
constexpr int kQuestRewards = 3;
// The first member is false because gems and gold are goods, not items; the second is the goods
// index that town_rewards tells them apart by.
const town_rewards::Currency kQuestGems{false, 2};
const town_rewards::Currency kQuestGold{false, 1};

// A paid reroll costs trunc(increment × paid so far + first); the setting rows hold whole numbers.
struct RefreshPrice {
    std::int64_t first;
    std::int64_t increment;
    // With first 50 and increment 25, the first paid reroll costs 50, and the one after two paid
    // rerolls costs 25 × 2 + 50 = 100.
    std::int64_t of(std::int64_t paid) const { return increment * paid + first; }
};

// Whether the rows offer any quest of that giver.
bool townQuestGiver(const TableRows& quests, std::int64_t town, std::int64_t npc) {
    for (const rapidjson::Value& row : quests.rows()) {
        if (TableRows::integer(row, "town_idx") == town && TableRows::integer(row, "npc_num") == npc) return true;
    }
    return false;
}

// Answers the first matching row, or nullptr when the tables have no such quest. The pointer leads
// into the rows of `quests`, so it must not be kept longer than they live.
const rapidjson::Value* townQuestRow(const TableRows& quests, std::int64_t town, std::int64_t npc, std::int64_t quest) {
    for (const rapidjson::Value& row : quests.rows()) {
        if (TableRows::integer(row, "town_idx") == town && TableRows::integer(row, "npc_num") == npc &&
            TableRows::integer(row, "quest_num") == quest)
            return &row;
    }
    return nullptr;
}

RouteReply townResultReply(std::uint8_t result) {
    flatbuffers::FlatBufferBuilder fbb(32);
    fbb.Finish(proto::Createproto_createUserQuestReply(fbb, result));
    return route_body::reply(fbb);
}

// A giver's reroll waits are kept by town × 100 + NPC number.
std::int64_t townGiverKey(std::int32_t town, std::int32_t npc) { return static_cast<std::int64_t>(town) * 100 + npc; }

std::int32_t townWaitLeft(PlayerStore& players, std::uint32_t user, const char* kind, std::int32_t town,
                          std::int32_t npc, std::int64_t now) {
    // The key for town 3 and NPC 7 is 307. Keys stay distinct only while NPC numbers are below
    // 100, since NPC 107 of town 3 would share 407 with NPC 7 of town 4.
    const std::int64_t at = CounterStore(players).value(user, kind, townGiverKey(town, npc), 0);
    // A moment already past is cut to 0 instead of going negative: with the end at 5000, a clock
    // of 4400 leaves 600 and a clock of 6000 leaves 0.
    return static_cast<std::int32_t>(std::max<std::int64_t>(0, at - now));
}

// The giver's first five quests in table order, the finished ones marked, with its reroll waits.
proto::proto_npcQuestInfo townOfferOf(const TableRows& quests, TownStore& store, PlayerStore& players,
                                      std::uint32_t user, std::int32_t town, std::int32_t npc, std::int64_t now) {
    // Zeroed at the start, so a giver with fewer than five quests leaves its last slots as quest
    // 0, not done.
    std::array<std::int32_t, kOfferSlots> numbers{};
    std::array<std::uint8_t, kOfferSlots> done{};
    const std::vector<std::int32_t> finished = store.doneQuests(user, town, npc);
    int slot = 0;
    for (const rapidjson::Value& row : quests.rows()) {
        // Only rows of this giver advance the slot, so the limit counts its quests and not the
        // table rows passed on the way.
        if (slot == kOfferSlots) break;
        if (TableRows::integer(row, "town_idx") != town || TableRows::integer(row, "npc_num") != npc) continue;
        numbers[static_cast<std::size_t>(slot)] = static_cast<std::int32_t>(TableRows::integer(row, "quest_num"));
        done[static_cast<std::size_t>(slot)] =
            std::find(finished.begin(), finished.end(), numbers[static_cast<std::size_t>(slot)]) != finished.end() ? 1 : 0;
        ++slot;
    }
    // Both waits are measured against the same `now`, which the caller passes in, so they agree
    // with each other and with a wait the caller has just set.
    return {town,
            npc,
            store.paidRefreshes(user, town, npc),
            numbers,
            done,
            townWaitLeft(players, user, kFreeRefreshAt, town, npc, now),
            townWaitLeft(players, user, kAdvertRefreshAt, town, npc, now)};
}

// Reads the columns reward1_type to reward3_count. A slot of type 0 is empty and skipped, wherever
// it stands: types 1, 0 and 3 give two rewards, taken from slots 1 and 3.
std::vector<TownStore::Reward> townQuestRewards(const rapidjson::Value& row) {
    std::vector<TownStore::Reward> rewards;
    for (int slot = 1; slot <= kQuestRewards; ++slot) {
        const std::string number = std::to_string(slot);
        const auto type = static_cast<std::int32_t>(TableRows::integer(row, ("reward" + number + "_type").c_str()));
        if (type == 0) continue;
        rewards.push_back({type, static_cast<std::int32_t>(TableRows::integer(row, ("reward" + number + "_idx").c_str())),
                           static_cast<std::int32_t>(TableRows::integer(row, ("reward" + number + "_count").c_str()))});
    }
    return rewards;
}

Route townTakenList(PlayerStore& players) {
    return player_route::playerRead("v0/user/quest",
                                    [&players](const RouteRequest&, std::uint32_t user) -> std::optional<RouteReply> {
                                        std::vector<proto::proto_userQuestInfo> quests;
                                        // The list comes straight from the store and is not
                                        // matched with the quest rows, so a taken quest whose row
                                        // is no longer in the table is still listed.
                                        for (const TownStore::TakenQuest& taken : TownStore(players).takenQuests(user))
                                            quests.emplace_back(taken.town, taken.npc, taken.quest, taken.count);
                                        flatbuffers::FlatBufferBuilder fbb(256);
                                        fbb.Finish(proto::Createproto_readUserQuestReplyDirect(fbb, &quests));
                                        return route_body::reply(fbb);
                                    });
}

// The order of the checks decides which code a player sees: an unknown quest comes before a full
// list, and a full list before a repeated take. A player with ten quests who takes one of them
// again therefore gets 31, not 40.
Route townTake(const TableRows& quests, PlayerStore& players) {
    return player_route::playerBody<proto::proto_createUserQuest>(
        "v0/user/quest", "proto_createUserQuest",
        [quests, &players](const proto::proto_createUserQuest& body, std::uint32_t user) -> std::optional<RouteReply> {
            TownStore store(players);
            if (townQuestRow(quests, body.town(), body.npc(), body.quest()) == nullptr) return townResultReply(kUnknownQuest);
            if (store.takenQuests(user).size() >= kMostTakenQuests) return townResultReply(kTooManyQuests);
            const auto town = static_cast<std::int32_t>(body.town());
            const auto npc = static_cast<std::int32_t>(body.npc());
            const auto quest = static_cast<std::int32_t>(body.quest());
            // The store itself decides whether the quest is new; a false answer is reported as
            // taken already.
            return townResultReply(store.takeQuest(user, town, npc, quest) ? kQuestDone : kQuestTakenAlready);
        });
}

// The give-up's one segment, percent-decoded: exactly the four members, each a string of decimal
// digits. Empty for anything else.
std::optional<std::array<std::uint32_t, 4>> townGiveUpOf(const std::string& segment) {
    rapidjson::Document json;
    json.Parse(segment.c_str(), segment.size());
    // Four members in all, with each of the four different names found below, leaves no room for
    // an extra or a doubled one: a repeated name would push out another, whose lookup then fails.
    if (json.HasParseError() || !json.IsObject() || json.MemberCount() != 4) return std::nullopt;
    std::array<std::uint32_t, 4> values{};
    std::size_t at = 0;
    // The order of the names fixes the places in the result: user, town, NPC, quest. townGiveUp
    // reads them by index, so the two must change together.
    for (const char* name : {"useridx", "townidx", "npcnum", "questidx"}) {
        const auto member = json.FindMember(name);
        if (member == json.MemberEnd() || !member->value.IsString()) return std::nullopt;
        // Built with its length, so a zero character inside the JSON string stays in the text and
        // fails the digit test instead of cutting the text short.
        const std::string text(member->value.GetString(), member->value.GetStringLength());
        // Turns away signs, spaces and exponents. An empty string holds no wrong character and
        // passes here, which leaves it to decimal().
        if (text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
        const std::optional<std::uint32_t> value = route_body::decimal(text);
        if (!value) return std::nullopt;
        values[at++] = *value;
    }
    return values;
}

// The user index comes from the path segment along with the quest, as this route has no body to
// take it from.
Route townGiveUp(PlayerStore& players) {
    return {"DELETE",
            "v0/user/quest",
            "",
            [&players](const RouteRequest& request) -> std::optional<RouteReply> {
                const std::optional<std::array<std::uint32_t, 4>> values = townGiveUpOf(request.parameters[0]);
                if (!values || (*values)[0] == 0) return RouteReply::text(400, "the quest to give up is not readable");
                // The reply does not depend on what was dropped, so giving up a quest that is not
                // taken is answered in the same way.
                TownStore(players).dropQuest((*values)[0], static_cast<std::int32_t>((*values)[1]),
                                             static_cast<std::int32_t>((*values)[2]),
                                             static_cast<std::int32_t>((*values)[3]));
                return route_body::unreadReply();
            },
            1,
            1};
}

Route townCount(PlayerStore& players) {
    return {"PUT", "v0/user/quest/count", "proto_updateUserQuest_count",
            [&players](const RouteRequest& request) -> std::optional<RouteReply> {
                // The type read here has to be the one the route names as its body.
                const auto& body = *route_body::of<proto::proto_updateUserQuest_count>(request);
                const std::uint32_t user = route_body::userOf(body);
                if (user == 0) return RouteReply::text(400, "the request carries no user index");
                // Hands on the body's count as the new value and adds nothing to it here. This is
                // the count townFinish later measures against the row's quest_count.
                TownStore(players).setQuestCount(user, static_cast<std::int32_t>(body.town()),
                                                 static_cast<std::int32_t>(body.npc()),
                                                 static_cast<std::int32_t>(body.quest()),
                                                 static_cast<std::int32_t>(body.count()));
                return route_body::unreadReply();
            }};
}

RouteReply townFinishReply(std::uint8_t result) {
    flatbuffers::FlatBufferBuilder fbb(32);
    fbb.Finish(proto::Createproto_finishUserQuestReply(fbb, result));
    return route_body::reply(fbb);
}

// Finishes a taken quest in one of two ways: normally, once its goal is reached, or at once for
// gems. All refusals return before finishQuest, so a refused quest stays taken.
Route townFinish(const TableRows& quests, PlayerStore& players) {
    return player_route::playerBody<proto::proto_finishUserQuest>(
        "v0/user/quest/finishUserQuest", "proto_finishUserQuest",
        [quests, &players](const proto::proto_finishUserQuest& body, std::uint32_t user) -> std::optional<RouteReply> {
            TownStore store(players);
            const auto town = static_cast<std::int32_t>(body.town());
            const auto npc = static_cast<std::int32_t>(body.npc());
            const auto quest = static_cast<std::int32_t>(body.quest());
            const std::optional<TownStore::TakenQuest> taken = store.takenQuest(user, town, npc, quest);
            const rapidjson::Value* row = townQuestRow(quests, town, npc, quest);
            // The row is needed for the goal and the rewards, so a taken quest without one is
            // refused with the same code as a quest not taken.
            if (!taken || row == nullptr) return townFinishReply(kNotTaken);
            const bool instant = static_cast<std::uint8_t>(body.finish_type()) == kInstantClear;
            const std::int64_t goal = TableRows::integer(*row, "quest_count");
            const bool goldGoal = TableRows::integer(*row, "quest_type") == kGoldGoal;
            if (!instant) {
                // A gold goal looks at the gold held now and ignores the stored count. With a goal
                // of 5000, holding 4999 is refused, while holding 7200 passes and leaves 2200
                // after the charge below.
                const std::int64_t reached = goldGoal ? town_rewards::held(players, user, kQuestGold) : taken->count;
                if (reached < goal) return townFinishReply(kGoalNotReached);
            }
            // Holds a value only for an instant clear; the reply's gem flag and amount both follow
            // from that.
            std::optional<std::int64_t> gems;
            if (instant) {
                gems = town_rewards::charge(players, user, kQuestGems, kInstantClearGems);
                if (!gems) return townFinishReply(kQuestTooFewGems);
            }
            // An instant clear is paid in gems and leaves the gold alone, even when the quest asks
            // for gold.
            if (goldGoal && !instant) town_rewards::charge(players, user, kQuestGold, goal);
            store.finishQuest(user, town, npc, quest);
            flatbuffers::FlatBufferBuilder fbb(256);
            // Must run before the reply table is begun, as FlatBuffers does not allow a vector or
            // table to be built inside another one.
            const auto rewards = town_rewards::payAll(fbb, players, user, townQuestRewards(*row));
            // Read again because the rewards may include gems: from 300, a clear at 100 leaves
            // 200, and a reward of 20 makes the amount to report 220.
            if (gems) gems = town_rewards::held(players, user, kQuestGems);
            fbb.Finish(proto::Createproto_finishUserQuestReply(fbb, kQuestDone, rewards, gems ? 1 : 0,
                                                               static_cast<std::int32_t>(gems.value_or(0))));
            return route_body::reply(fbb);
        });
}

Route townFinishedToday(PlayerStore& players) {
    return player_route::playerRead("v0/npc/questCompleteCount",
                                    [&players](const RouteRequest&, std::uint32_t user) -> std::optional<RouteReply> {
                                        flatbuffers::FlatBufferBuilder fbb(32);
                                        fbb.Finish(proto::Createproto_questCompleteCountReply(
                                            fbb, 0, TownStore(players).finishedToday(user)));
                                        return route_body::reply(fbb);
                                    });
}

Route townRaisePrice() {
    return player_route::playerRead("v0/user/quest/resetRuby", [](const RouteRequest&, std::uint32_t) -> std::optional<RouteReply> {
        flatbuffers::FlatBufferBuilder fbb(32);
        // The same constant townRaise charges, so the price shown and the price taken cannot drift
        // apart.
        fbb.Finish(proto::Createproto_questResetRubyReply(fbb, static_cast<std::uint32_t>(kClearLimitRaiseGems)));
        return route_body::reply(fbb);
    });
}

// A refusal carries the player's unchanged count and gems, which the game applies whatever the result.
Route townRaise(PlayerStore& players) {
    return player_route::playerBody<proto::proto_questResetCount>(
        "v0/user/quest/resetRuby", "proto_questResetCount",
        [&players](const proto::proto_questResetCount&, std::uint32_t user) -> std::optional<RouteReply> {
            TownStore store(players);
            std::int32_t result = kRaised;
            // Tested before the charge, so a player with nothing finished today does not pay for a
            // reset that would change nothing.
            if (store.finishedToday(user) == 0) {
                result = kNothingToRaise;
            } else if (!town_rewards::charge(players, user, kQuestGems, kClearLimitRaiseGems)) {
                result = kRaiseTooFewGems;
            } else {
                // Reached only when the charge in the condition above has already taken the gems.
                store.setFinishedToday(user, 0);
            }
            flatbuffers::FlatBufferBuilder fbb(32);
            // Count and gems are read after the branches, so one reply serves every outcome. With
            // 7 finished and 120 gems it carries 127, 0 and 70; with 7 finished and 30 gems it
            // carries 2, 7 and 30.
            fbb.Finish(proto::Createproto_questResetCountReply(
                fbb, result, store.finishedToday(user),
                static_cast<std::int32_t>(town_rewards::held(players, user, kQuestGems))));
            return route_body::reply(fbb);
        });
}

Route townOffer(const TableRows& quests, PlayerStore& players, const ServerClock& clock) {
    return player_route::playerRead(
        "v1/npc/questOne",
        [quests, &players, clock](const RouteRequest& request, std::uint32_t user) -> std::optional<RouteReply> {
            const std::optional<std::uint32_t> town = route_body::decimal(request.parameters[1]);
            const std::optional<std::uint32_t> npc = route_body::decimal(request.parameters[2]);
            if (!town || !npc) return RouteReply::text(400, "the town or the NPC is not a number");
            // Unlike the reroll, this does not refuse a giver without rows; its offer goes out
            // with all five slots at quest 0.
            TownStore store(players);
            // The reply holds a list of offers, so the single giver asked for is wrapped in a
            // vector of one.
            const std::vector<proto::proto_npcQuestInfo> offers{
                townOfferOf(quests, store, players, user, static_cast<std::int32_t>(*town), static_cast<std::int32_t>(*npc),
                            clock())};
            flatbuffers::FlatBufferBuilder fbb(128);
            fbb.Finish(proto::Createproto_readNpcQuestReplyDirect(fbb, &offers));
            return route_body::reply(fbb);
        },
        3);
}

RouteReply townRefreshRefused(std::uint8_t result) {
    flatbuffers::FlatBufferBuilder fbb(32);
    fbb.Finish(proto::Createproto_updateNpcQuestReply(fbb, result));
    return route_body::reply(fbb);
}

// The kind alone proves nothing: the server checks the kind's own wait and the price itself.
Route townRefresh(const TableRows& quests, const RefreshPrice& price, PlayerStore& players, const ServerClock& clock) {
    return {"PUT", "v1/npc/quest", "proto_updateNpcQuest",
            [quests, price, &players, clock](const RouteRequest& request) -> std::optional<RouteReply> {
                const auto& body = *route_body::of<proto::proto_updateNpcQuest>(request);
                const std::uint32_t user = route_body::userOf(body);
                if (user == 0) return RouteReply::text(400, "the request carries no user index");
                const auto kind = static_cast<std::uint8_t>(body.update_type());
                const auto town = static_cast<std::int32_t>(body.town());
                const auto npc = static_cast<std::int32_t>(body.npc());
                if (kind > kQuestAdvertRefresh) return RouteReply::text(400, "the reroll kind is unknown");
                if (!townQuestGiver(quests, town, npc)) return townRefreshRefused(kUnknownQuest);
                // Taken once, so the wait check, the new wait and the reply share one moment. A
                // free reroll at 1000 stores 11800, and its reply shows 10800 left.
                const std::int64_t now = clock();
                CounterStore counters(players);
                // Stays null for a paid reroll, which therefore neither waits nor starts a wait,
                // and goes through while the other two kinds are still waiting.
                const char* waitKind = kind == kQuestFreeRefresh ? kFreeRefreshAt : kind == kQuestAdvertRefresh ? kAdvertRefreshAt : nullptr;
                if (waitKind != nullptr && townWaitLeft(players, user, waitKind, town, npc, now) > 0)
                    return townRefreshRefused(kRefreshWaiting);
                TownStore store(players);
                std::optional<std::int64_t> gems;
                if (kind == kQuestPaidRefresh) {
                    // Read before refreshOffer, so the price rests on the paid rerolls made
                    // earlier and not on this one.
                    const std::int64_t paid = store.paidRefreshes(user, town, npc);
                    gems = town_rewards::charge(players, user, kQuestGems, price.of(paid));
                    if (!gems) return townRefreshRefused(kRefreshTooFewGems);
                }
                // The wait starts only after every refusal is behind, and only for the kind used;
                // a free reroll leaves the advert's wait as it was.
                if (waitKind != nullptr) {
                    const std::int64_t wait = kind == kQuestFreeRefresh ? kFreeRefreshWait : kAdvertRefreshWait;
                    counters.set(user, waitKind, townGiverKey(town, npc), now + wait);
                }
                // Has to come before townOfferOf, which reads the finished quests and the paid
                // count back from the store for the reply.
                store.refreshOffer(user, town, npc, kind == kQuestPaidRefresh);
                const proto::proto_npcQuestInfo next = townOfferOf(quests, store, players, user, town, npc, now);
                flatbuffers::FlatBufferBuilder fbb(128);
                // The amount is what the charge left. Free and advert rerolls send 0 there without
                // looking up the gems, so it tells the player's gems only when `kind` is the paid
                // one.
                fbb.Finish(proto::Createproto_updateNpcQuestReply(fbb, kQuestDone, &next, kind,
                                                                  static_cast<std::uint32_t>(gems.value_or(0))));
                return route_body::reply(fbb);
            }};
}

}  // namespace

bool TownQuestRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, const ServerClock& clock,
                          std::string& error) {
    const TableRows quests = TableRows::load(data, "quest_normal");
    const TableRows settings = TableRows::load(data, "setting");
    const RefreshPrice price{settings.setting("quest_initialize_gem", 0),
                             settings.setting("quest_initialize_gem_increment", 0)};
    for (Route& route : std::vector<Route>{townTakenList(players), townTake(quests, players), townGiveUp(players), townCount(players),
                                           townFinish(quests, players), townFinishedToday(players), townOffer(quests, players, clock),
                                           townRefresh(quests, price, players, clock), townRaisePrice(), townRaise(players)}) {
        // Stops at the first route the table does not accept and leaves the reason in `error`;
        // routes added before it are not taken back.
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}
