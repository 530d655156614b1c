/*
 * Builds the routes that read event quests, tree decorations and the buff ranking, and those that
 * pay quest rewards, decorate objects and redeem coupons. The tables are loaded once at
 * registration and kept inside the route closures, so requests work on rows already in memory. A
 * handler compares the table row with what the stores hold for the user, writes if the request is
 * allowed, and packs a flatbuffers reply. Refusals travel as result codes in a normal reply, while
 * a failed write in the quest and decoration handlers becomes a plain 500. Rewarded quests and
 * marks record what was paid, so they are checked before anything is paid.
 */
#include "event_reward_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "collection_store.h"
#include "event_reward_generated.h"
#include "event_store.h"
#include "player_route.h"
#include "route_body.h"
#include "season_progress_store.h"
#include "start_gift_route.h"
#include "table_rewards.h"
#include "table_rows.h"
#include "town_store.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using player_route::playerBody;
using player_route::playerRead;

// Success in the replies here that carry a result; the refusal codes below go out in the same
// field.
constexpr std::int32_t kEventDone = 127;
// A mileage reward before any pick.
// No ranking reward is waiting.
constexpr std::int32_t kNoRankReward = 20;
// Also the answer when the body carries no code at all, because the result starts from this value.
constexpr std::int32_t kCouponTooLong = 20;
// Answered whenever redeemCoupon returns false.
constexpr std::int32_t kCouponRedeemed = 51;
// Counted in bytes, as flatbuffers strings are: a code of 64 passes, one of 65 is refused before
// the store is touched.
constexpr std::size_t kLongestCoupon = 64;
// Used twice: it picks the rows by their eventidx, and it names the event under which taken quests
// are stored. Changing it would separate players from the takes already recorded.
constexpr std::int64_t kHeroEvolutionEvent = 45;
constexpr std::int64_t kInternQuestEvent = 46;
// The tree decoration's refusals: no such object, one decorated before, too little of its item.
constexpr std::int32_t kTreeObjectUnknown = 13;
constexpr std::int32_t kTreeObjectDone = 50;
constexpr std::int32_t kTreeItemsShort = 10;
// The read and the exchange must use this same name with the same {idx, 0, 0} triple, or a
// decorated object would be listed as open and could be paid for again.
constexpr const char* kTreeDoneMarks = "tree_done";
// A new player's decoration items, enough for the first objects.
constexpr std::int32_t kTreeStartItem = 1601;
constexpr std::int32_t kTreeStartItems = 3;
constexpr const char* kTreeStartGiven = "start_tree_items";
// Limits the entries listed, not the standings searched for the caller's own rank.
constexpr std::size_t kBuffRankedPlayers = 50;
// A quest's take refused: no such quest, its goal not reached, its reward taken before.
constexpr std::int32_t kQuestUnknown = 13;
constexpr std::int32_t kQuestBelowGoal = 10;
constexpr std::int32_t kQuestTaken = 50;
// An intern row of this category rewards the tab its first target names.
constexpr std::int64_t kInternTabReward = 0;

// The quest rows of one event that name a quest.
std::vector<const rapidjson::Value*> eventQuestRows(const TableRows& quests, std::int64_t event) {
    // The pointers lead into the rows of the table passed in, so the result must not outlive that
    // table. Table order is kept, and a row whose idx is 0 is left out.
    std::vector<const rapidjson::Value*> rows;
    for (const rapidjson::Value& row : quests.rows()) {
        if (TableRows::integer(row, "eventidx") == event && TableRows::integer(row, "idx") != 0) rows.push_back(&row);
    }
    return rows;
}

bool questRewarded(const std::vector<std::int32_t>& rewarded, std::int64_t quest) {
    // The stored list holds 32-bit numbers, so the wider row value is narrowed before the
    // comparison. A plain search is enough for one event's quests.
    return std::find(rewarded.begin(), rewarded.end(), static_cast<std::int32_t>(quest)) != rewarded.end();
}

std::string eventText(const rapidjson::Value& row, const char* column) {
    const auto found = row.FindMember(column);
    // A missing column or one that is not a string gives an empty text, so a row with gaps still
    // gets listed.
    return found != row.MemberEnd() && found->value.IsString() ? found->value.GetString() : std::string();
}

RouteReply heroEvolutionReply(PlayerStore& players, const TableRows& quests, std::uint32_t user) {
    // Fetched once before the loop, so the rows are checked against one list instead of asking the
    // store again for each quest.
    const std::vector<std::int32_t> rewarded = SeasonProgressStore::rewardedQuests(players, user, kHeroEvolutionEvent);
    std::vector<proto::proto_heroEvolutionQuestInfo> list;
    for (const rapidjson::Value* row : eventQuestRows(quests, kHeroEvolutionEvent)) {
        const std::int64_t quest = TableRows::integer(*row, "idx");
        // These entries are fixed-size flatbuffers structs without offsets, which is why the list
        // can be filled before any builder exists.
        list.emplace_back(static_cast<std::uint32_t>(quest), static_cast<std::int32_t>(TableRows::integer(*row, "progress")),
                          questRewarded(rewarded, quest));
    }
    // The builder callback runs while list is still in scope, so capturing it by reference holds;
    // the Direct call copies the entries into the buffer.
    return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_readEventUserHeroEvolutionReplyDirect(fbb, kEventDone, &list);
    });
}

// The intern quests are the server's own rows, each with the progress the server counted.
RouteReply internQuestReply(PlayerStore& players, const TableRows& intern, std::uint32_t user) {
    const std::vector<std::int32_t> rewarded = SeasonProgressStore::rewardedQuests(players, user, kInternQuestEvent);
    return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
        // Unlike the hero quests, these entries carry strings and are tables of their own. They
        // must be created in the same builder that makes the reply, and finished before the reply
        // table starts, since flatbuffers does not allow nested building.
        std::vector<flatbuffers::Offset<proto::proto_internQuestInfo>> list;
        for (const rapidjson::Value* row : eventQuestRows(intern, kInternQuestEvent)) {
            const auto column = [row](const char* name) { return static_cast<std::int32_t>(TableRows::integer(*row, name)); };
            const std::int32_t quest = column("idx");
            // The temporary strings behind c_str() live until this whole call ends, and by then
            // their text has been copied into the buffer.
            list.push_back(proto::Createproto_internQuestInfoDirect(
                fbb, quest, column("category_idx"), eventText(*row, "quest_title").c_str(),
                eventText(*row, "quest_desc").c_str(), column("quest_type"), column("quest_idx1"), column("quest_idx2"),
                column("quest_count"), column("reward_type"), column("reward_idx"), column("reward_count"),
                column("progress"), questRewarded(rewarded, quest)));
        }
        return proto::Createproto_readEventInternEquipQuestReplyDirect(fbb, kEventDone, &list);
    });
}

RouteReply couponReply(PlayerStore& players, const proto::proto_executeGameCouponReward& body, std::uint32_t user) {
    const flatbuffers::String* code = body.code();
    std::int32_t result = kCouponTooLong;
    // The null and length checks come first, so the store sees no missing or overlong code. An
    // empty code that is present does pass on to redeemCoupon.
    if (code != nullptr && code->size() <= kLongestCoupon)
        result = SeasonProgressStore::redeemCoupon(players, user, code->string_view()) ? kEventDone : kCouponRedeemed;
    return route_body::built([result](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_executeGameCouponRewardReply(fbb, result);
    });
}

RouteReply treeDecorationRead(EventStore& events, const TableRows& decorations, std::uint32_t user) {
    std::vector<proto::proto_treeDecorationInfo> list;
    for (const rapidjson::Value& row : decorations.rows()) {
        const std::int64_t idx = TableRows::integer(row, "idx");
        // Whether an object is done comes from the player's marks, not from the table, which is
        // the same for everyone.
        list.emplace_back(static_cast<std::int32_t>(idx), 0, events.hasMark(user, kTreeDoneMarks, {idx, 0, 0}));
    }
    return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_readTreeDecorationEventReplyDirect(fbb, kEventDone, &list);
    });
}

// Pays the object's price in its item, marks it done and mails its two rewards; the reply holds
// the item's count left.
RouteReply treeDecoration(PlayerStore& players, const TableRows& decorations, std::uint32_t user, std::uint32_t idx) {
    EventStore events(players);
    CollectionStore items(players);
    // The row is looked up before anything else, because price and rewards both come from the
    // table and the request supplies only the idx.
    const rapidjson::Value* row = decorations.first("idx", idx);
    std::int32_t result = kEventDone;
    // Both stay 0 when the object is unknown or already decorated, so those replies name no item
    // and no count.
    std::int32_t item = 0;
    std::int64_t left = 0;
    if (row == nullptr) {
        result = kTreeObjectUnknown;
    } else if (events.hasMark(user, kTreeDoneMarks, {idx, 0, 0})) {
        result = kTreeObjectDone;
    } else {
        item = static_cast<std::int32_t>(TableRows::integer(*row, "cost_itemidx"));
        // A negative cost in the table counts as 0; otherwise the subtraction below would hand out
        // items.
        const std::int64_t cost = std::max<std::int64_t>(TableRows::integer(*row, "cost_count"), 0);
        const std::int64_t held = items.itemCount(user, item);
        // With 3 held and a cost of 2, left is 1 and the exchange goes on. With a cost of 5 it is
        // -2, so the result becomes kTreeItemsShort and left goes back to the 3 still held.
        // Holding exactly the cost is enough and leaves 0.
        left = held - cost;
        if (left < 0) {
            result = kTreeItemsShort;
            left = held;
        } else {
            // The patterns are filled with the numbers 1 to 2 passed to rewardsOf, giving columns
            // such as reward_type1 and reward_idx2.
            constexpr table_rewards::Columns kTreeRewards{"reward_type%d", "reward_idx%d", "reward_count%d"};
            // The writes run left to right and stop at the first that fails: price, then mark,
            // then mail. The mail therefore goes out only after the object is paid for and marked.
            // addPost reports failure as 0.
            if (!items.setItemCount(user, item, left) || !events.addMark(user, kTreeDoneMarks, {idx, 0, 0}) ||
                TownStore(players).addPost(user, "tree_decoration_reward", table_rewards::rewardsOf(*row, 1, 2, kTreeRewards)) == 0)
                return RouteReply::text(500, "the decoration could not be stored");
        }
    }
    return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_exchangeTreeDecorationEventReply(fbb, result, item, static_cast<std::int32_t>(left));
    });
}

// The buff-select players by the furthest wave, the shorter time first among equals; the
// caller's own standing first.
RouteReply selectBuffRanking(PlayerStore& players, std::uint32_t user) {
    EventStore events(players);
    // The first key becomes standing.first and the second standing.second, so the order of these
    // arguments decides which reply field gets the wave and which the time.
    const std::vector<EventStore::Standing> standings = events.ranked("select_buff_best_wave", "select_buff_best_time");
    return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
        std::vector<flatbuffers::Offset<proto::proto_selectBuffRankEntry>> entries;
        // Stays 0 when the caller has no standing, which also makes the percentile 0.
        std::int32_t ownRank = 0;
        for (std::size_t i = 0; i < standings.size(); ++i) {
            const EventStore::Standing& standing = standings[i];
            const auto rank = static_cast<std::int32_t>(i + 1);
            if (standing.user == user) ownRank = rank;
            // Skips instead of leaving the loop: a caller in place 120 is not listed, but the
            // search must still reach that place to report the rank.
            if (entries.size() >= kBuffRankedPlayers) continue;
            entries.push_back(proto::Createproto_selectBuffRankEntryDirect(
                fbb, static_cast<std::int32_t>(standing.user), standing.nickname.c_str(), rank,
                static_cast<std::int32_t>(standing.first), static_cast<std::int32_t>(standing.second)));
        }
        // The share of the standings down to the caller's place: rank 3 of 12 gives 25, and the
        // last place gives 100. The rank test also prevents a division by zero, as a rank above 0
        // means there is at least one standing.
        const float percentile =
            ownRank > 0 ? 100.0f * static_cast<float>(ownRank) / static_cast<float>(standings.size()) : 0.0f;
        // The caller's own wave and time are read by key, not taken from the standings, so they
        // are filled in even when the caller is not ranked.
        return proto::Createproto_selectBuffRankingListReplyDirect(
            fbb, ownRank, static_cast<std::int32_t>(events.value(user, "select_buff_best_wave")),
            static_cast<std::int32_t>(events.value(user, "select_buff_best_time")), percentile, "", 0, 0, 0, &entries);
    });
}

// Narrows a table value to the 32 bits that the reply and reward fields use.
std::int32_t rowValue(const rapidjson::Value& row, const char* column) {
    return static_cast<std::int32_t>(TableRows::integer(row, column));
}

// Marks the row taken and mails its one reward.
bool payQuestRow(PlayerStore& players, std::uint32_t user, std::int64_t event, const rapidjson::Value& row) {
    const TownStore::Reward reward{rowValue(row, "reward_type"), rowValue(row, "reward_idx"), rowValue(row, "reward_count")};
    // The mark comes before the mail, so a failed mark sends nothing and the quest stays open for
    // another try.
    if (!SeasonProgressStore::markQuestRewarded(players, user, event, static_cast<std::uint32_t>(rowValue(row, "idx"))))
        return false;
    // A row with reward type 0 has nothing to mail and counts as paid once it is marked. Otherwise
    // a post id of 0 means the mail was not stored.
    return reward.type == 0 || TownStore(players).addPost(user, "event_quest_reward", {reward}) != 0;
}

// One quest's reward, checked against the rows: the quest must be listed, its goal reached by the
// progress the server counted, and its reward not taken. With `tabRewards`, the take of a tab's
// last quest also pays that tab's reward row.
RouteReply questReward(PlayerStore& players, const TableRows& rows, std::int64_t event, bool tabRewards, std::uint32_t user,
                       std::uint32_t quest) {
    // These point into rows, which the route's closure keeps alive during the request.
    const std::vector<const rapidjson::Value*> quests = eventQuestRows(rows, event);
    const rapidjson::Value* row = nullptr;
    // The search runs to the end, so if an idx appears twice in the event, the last such row is
    // used.
    for (const rapidjson::Value* candidate : quests)
        if (rowValue(*candidate, "idx") == static_cast<std::int64_t>(quest)) row = candidate;
    // A local copy that is extended below; the store itself is changed by payQuestRow.
    std::vector<std::int32_t> rewarded = SeasonProgressStore::rewardedQuests(players, user, event);
    std::int32_t result = kEventDone;
    // With tab rewards on, a row of the tab reward category is answered as unknown: it can't be
    // asked for directly and is paid only when its tab is finished. The order of the tests matters
    // too, as a quest taken before answers kQuestTaken whatever its progress says.
    if (row == nullptr || (tabRewards && TableRows::integer(*row, "category_idx") == kInternTabReward)) {
        result = kQuestUnknown;
    } else if (questRewarded(rewarded, quest)) {
        // Reached before the goal test below, where progress 2 against a quest_count of 3 is
        // refused and 3 against 3 is paid.
        result = kQuestTaken;
    } else if (rowValue(*row, "progress") < rowValue(*row, "quest_count")) {
        result = kQuestBelowGoal;
    } else {
        if (!payQuestRow(players, user, event, *row)) return RouteReply::text(500, "the reward was not stored");
        // Adds the quest just paid to the local list, so the tab test below counts it without
        // reading the store again.
        rewarded.push_back(static_cast<std::int32_t>(quest));
        const std::int64_t tab = TableRows::integer(*row, "category_idx");
        // Rows of other tabs pass at once, so just the quests of this tab decide. If tab 2 holds
        // quests 5 and 6, and 5 was taken earlier, taking 6 makes this true; taking 5 first leaves
        // it false.
        const bool tabDone = std::all_of(quests.begin(), quests.end(), [&](const rapidjson::Value* other) {
            return TableRows::integer(*other, "category_idx") != tab || questRewarded(rewarded, rowValue(*other, "idx"));
        });
        // Looks for the reward row whose quest_idx1 names the finished tab and which has not been
        // paid. The first one found is paid and ends the loop, so one take pays at most one tab
        // reward. A tab without such a row simply pays nothing more.
        for (const rapidjson::Value* other : quests) {
            if (!tabRewards || !tabDone || TableRows::integer(*other, "category_idx") != kInternTabReward ||
                TableRows::integer(*other, "quest_idx1") != tab || questRewarded(rewarded, rowValue(*other, "idx")))
                continue;
            if (!payQuestRow(players, user, event, *other)) return RouteReply::text(500, "the tab reward was not stored");
            break;
        }
    }
    return route_body::built([result](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_eventQuestRewardReply(fbb, result);
    });
}

// The two take requests are different body types that share a quest_index field; the template lets
// both use questReward. The closure owns its rows and holds players by reference.
template <class Body>
Route questRewardRoute(const char* path, const char* table, PlayerStore& players, TableRows rows, std::int64_t event,
                       bool tabRewards) {
    return playerBody<Body>(path, table, [&players, rows = std::move(rows), event, tabRewards](const Body& body, std::uint32_t user) {
        return questReward(players, rows, event, tabRewards, user, body.quest_index());
    });
}

std::vector<Route> eventRewardRoutes(PlayerStore& players, TableRows quests, TableRows intern, TableRows decorations) {
    // The lambdas below capture this pointer by value and their table by copy, so they do not
    // depend on this function's parameters after it returns.
    PlayerStore* store = &players;
    return {
        playerRead("v0/user/event/readEventUserHeroEvolution",
                   [store, quests](const RouteRequest&, std::uint32_t user) {
                       return heroEvolutionReply(*store, quests, user);
                   }),
        playerRead("v0/user/event/readEventInternEquipQuest",
                   [store, intern](const RouteRequest&, std::uint32_t user) {
                       return internQuestReply(*store, intern, user);
                   }),
        playerRead("v0/user/event/readTreeDecorationEvent",
                   [store, decorations](const RouteRequest&, std::uint32_t user) {
                       EventStore events(*store);
                       return treeDecorationRead(events, decorations, user);
                   }),
        playerBody<proto::proto_exchangeTreeDecorationEvent>(
            "v0/user/event/exchangeTreeDecorationEvent", "proto_exchangeTreeDecorationEvent",
            [store, decorations](const proto::proto_exchangeTreeDecorationEvent& body, std::uint32_t user) {
                return treeDecoration(*store, decorations, user, body.idx());
            }),
        playerRead("v0/user/event/selectBuffEvent/rankinglist",
                   [store](const RouteRequest&, std::uint32_t user) { return selectBuffRanking(*store, user); }),
        playerRead("v0/user/event/readSelectBuffEvent",
                   [](const RouteRequest&, std::uint32_t) {
                       // Sets no field, so the client reads the schema's defaults; neither the
                       // user nor the store is consulted.
                       return route_body::built([](flatbuffers::FlatBufferBuilder& fbb) {
                           return proto::Createproto_readSelectBuffEventReply(fbb);
                       });
                   }),
        playerRead("v0/user/event/selectBuffEventRankingReward",
                   [](const RouteRequest&, std::uint32_t) {
                       // The same fixed answer for every player, with no store access.
                       return route_body::built([](flatbuffers::FlatBufferBuilder& fbb) {
                           return proto::Createproto_selectBuffEventRankingRewardReply(fbb, kNoRankReward, 0);
                       });
                   }),
        playerBody<proto::proto_executeGameCouponReward>(
            "v0/user/event/executeGameCouponReward", "proto_executeGameCouponReward",
            [store](const proto::proto_executeGameCouponReward& body, std::uint32_t user) {
                return couponReply(*store, body, user);
            }),
        questRewardRoute<proto::proto_rewardEventUserHeroEvolution>(
            "v0/user/event/rewardEventUserHeroEvolution", "proto_rewardEventUserHeroEvolution", players, quests,
            kHeroEvolutionEvent, false),
        questRewardRoute<proto::proto_rewardEventInternEquipQuest>(
            "v0/user/event/rewardEventInternEquipQuest", "proto_rewardEventInternEquipQuest", players, intern,
            kInternQuestEvent, true),
    };
}

}  // namespace

bool EventRewardRoutes::addStartTreeItems(RouteTable& routes, const DataFolder& data, PlayerStore& players,
                                          std::string& error) {
    // Without this item in the table there is nothing to give, so no route is added and this still
    // counts as success.
    if (TableRows::load(data, "item").first("idx", kTreeStartItem) == nullptr) return true;
    return routes.add(start_gift::beforeRead("v0/user/item", players, kTreeStartGiven,
                                             [](CollectionStore& gift, std::uint32_t user) {
                                                 // Adds to what is held instead of overwriting it: 0
                                                 // becomes 3, and 2 would become 5.
                                                 return gift.setItemCount(user, kTreeStartItem,
                                                                          gift.itemCount(user, kTreeStartItem) + kTreeStartItems);
                                             }),
                      error);
}

bool EventRewardRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error) {
    // The tables are handed over by value, so the temporaries loaded here need not outlive the
    // loop.
    for (Route& route : eventRewardRoutes(players, TableRows::load(data, "event_quest"), TableRows::load(data, "intern_quest"),
                                          TableRows::load(data, "event_tree_decoration"))) {
        // Stops at the first route that is refused and passes on the error text; the routes after
        // it are not tried.
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}
