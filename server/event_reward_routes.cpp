#include "event_reward_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "event_reward_generated.h"
#include "player_route.h"
#include "route_body.h"
#include "season_progress_store.h"
#include "table_rows.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using player_route::playerBody;
using player_route::playerRead;

constexpr std::int32_t kEventDone = 127;
// A mileage reward before any pick.
constexpr std::int32_t kMileageNotReached = 10;
// No ranking reward is waiting.
constexpr std::int32_t kNoRankReward = 20;
constexpr std::int32_t kCouponTooLong = 20;
constexpr std::int32_t kCouponRedeemed = 51;
constexpr std::size_t kLongestCoupon = 64;
constexpr std::int64_t kHeroEvolutionEvent = 45;
constexpr std::int64_t kInternQuestEvent = 46;
constexpr std::int64_t kBingoEvent = 51;

// The quest rows of one event that name a quest.
std::vector<const rapidjson::Value*> eventQuestRows(const TableRows& quests, std::int64_t event) {
    std::vector<const rapidjson::Value*> rows;
    for (const rapidjson::Value& row : quests.rows()) {
        if (TableRows::integer(row, "eventidx") == event && TableRows::integer(row, "idx") != 0) rows.push_back(&row);
    }
    return rows;
}

bool questRewarded(const std::vector<std::int32_t>& rewarded, std::int64_t quest) {
    return std::find(rewarded.begin(), rewarded.end(), static_cast<std::int32_t>(quest)) != rewarded.end();
}

std::string eventText(const rapidjson::Value& row, const char* column) {
    const auto found = row.FindMember(column);
    return found != row.MemberEnd() && found->value.IsString() ? found->value.GetString() : std::string();
}

RouteReply heroEvolutionReply(PlayerStore& players, const TableRows& quests, std::uint32_t user) {
    const std::vector<std::int32_t> rewarded = SeasonProgressStore::rewardedQuests(players, user, kHeroEvolutionEvent);
    std::vector<proto::proto_heroEvolutionQuestInfo> list;
    for (const rapidjson::Value* row : eventQuestRows(quests, kHeroEvolutionEvent)) {
        const std::int64_t quest = TableRows::integer(*row, "idx");
        list.emplace_back(static_cast<std::uint32_t>(quest), 0, questRewarded(rewarded, quest));
    }
    return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_readEventUserHeroEvolutionReplyDirect(fbb, kEventDone, &list);
    });
}

RouteReply internQuestReply(PlayerStore& players, const TableRows& quests, std::uint32_t user) {
    const std::vector<std::int32_t> rewarded = SeasonProgressStore::rewardedQuests(players, user, kInternQuestEvent);
    return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
        std::vector<flatbuffers::Offset<proto::proto_internQuestInfo>> list;
        for (const rapidjson::Value* row : eventQuestRows(quests, kInternQuestEvent)) {
            const auto column = [row](const char* name) { return static_cast<std::int32_t>(TableRows::integer(*row, name)); };
            const std::int32_t quest = column("idx");
            list.push_back(proto::Createproto_internQuestInfoDirect(
                fbb, quest, column("category_idx"), eventText(*row, "quest_title").c_str(),
                eventText(*row, "quest_desc").c_str(), column("quest_type"), column("quest_idx1"), column("quest_idx2"),
                column("quest_count"), column("reward_type"), column("reward_idx"), column("reward_count"), 0,
                questRewarded(rewarded, quest)));
        }
        return proto::Createproto_readEventInternEquipQuestReplyDirect(fbb, kEventDone, &list);
    });
}

RouteReply bingoReply(const TableRows& quests) {
    const std::vector<const rapidjson::Value*> rows = eventQuestRows(quests, kBingoEvent);
    return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
        const std::vector<proto::proto_bingoQuestInfo> history;
        const auto historyList = fbb.CreateVectorOfStructs(history);
        std::optional<proto::proto_bingoQuestInfo> selected;
        if (!rows.empty())
            selected.emplace(static_cast<std::uint32_t>(TableRows::integer(*rows.front(), "idx")),
                             static_cast<std::int32_t>(TableRows::integer(*rows.front(), "quest_count")), 0, false);
        const auto bingo = proto::Createproto_bingoGameInfo(fbb, 0, 0, selected ? &*selected : nullptr, historyList, 0);
        return proto::Createproto_readBingoGameEventReply(fbb, bingo);
    });
}

RouteReply couponReply(PlayerStore& players, const proto::proto_executeGameCouponReward& body, std::uint32_t user) {
    const flatbuffers::String* code = body.code();
    std::int32_t result = kCouponTooLong;
    if (code != nullptr && code->size() <= kLongestCoupon)
        result = SeasonProgressStore::redeemCoupon(players, user, code->string_view()) ? kEventDone : kCouponRedeemed;
    return route_body::built([result](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_executeGameCouponRewardReply(fbb, result);
    });
}

template <class Body>
Route questRewardRoute(const char* path, const char* table, PlayerStore& players, std::int64_t event) {
    return playerBody<Body>(path, table, [&players, event](const Body& body, std::uint32_t user) {
        if (!SeasonProgressStore::markQuestRewarded(players, user, event, body.quest_index()))
            return RouteReply::text(500, "the reward was not stored");
        return route_body::unreadReply();
    });
}

std::vector<Route> eventRewardRoutes(PlayerStore& players, TableRows quests, TableRows decorations) {
    PlayerStore* store = &players;
    const auto unreadRead = [](const RouteRequest&, std::uint32_t) { return route_body::unreadReply(); };
    return {
        playerRead("v1/user/event/readDaliyPickEvent",
                   [](const RouteRequest&, std::uint32_t) {
                       return route_body::built([](flatbuffers::FlatBufferBuilder& fbb) {
                           return proto::Createproto_readDaliyPickEventReply(fbb, 0);
                       });
                   }),
        playerRead("v0/user/event/rewardDaliyPickEvent",
                   [](const RouteRequest&, std::uint32_t) {
                       return route_body::built([](flatbuffers::FlatBufferBuilder& fbb) {
                           return proto::Createproto_rewardDaliyPickEventReply(fbb, kMileageNotReached);
                       });
                   }),
        playerRead("v0/user/event/readMiniMapEvent", unreadRead),
        playerRead("v0/user/event/readEventRuinsExpedition",
                   [](const RouteRequest&, std::uint32_t) {
                       return route_body::built([](flatbuffers::FlatBufferBuilder& fbb) {
                           const std::vector<std::int32_t> none;
                           return proto::Createproto_readEventRuinsExpeditionReplyDirect(fbb, kEventDone, &none, 0);
                       });
                   }),
        playerRead("v0/user/event/readEventUserHeroEvolution",
                   [store, quests](const RouteRequest&, std::uint32_t user) {
                       return heroEvolutionReply(*store, quests, user);
                   }),
        playerRead("v0/user/event/readEventInternEquipQuest",
                   [store, quests](const RouteRequest&, std::uint32_t user) {
                       return internQuestReply(*store, quests, user);
                   }),
        playerRead("v0/user/event/readTreeDecorationEvent",
                   [decorations](const RouteRequest&, std::uint32_t) {
                       std::vector<proto::proto_treeDecorationInfo> list;
                       for (const rapidjson::Value& row : decorations.rows())
                           list.emplace_back(static_cast<std::int32_t>(TableRows::integer(row, "idx")), 0, false);
                       return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
                           return proto::Createproto_readTreeDecorationEventReplyDirect(fbb, kEventDone, &list);
                       });
                   }),
        playerRead("v0/user/event/readSelectBuffEvent",
                   [](const RouteRequest&, std::uint32_t) {
                       return route_body::built([](flatbuffers::FlatBufferBuilder& fbb) {
                           return proto::Createproto_readSelectBuffEventReply(fbb);
                       });
                   }),
        playerRead("v0/user/event/selectBuffEventRankingReward",
                   [](const RouteRequest&, std::uint32_t) {
                       return route_body::built([](flatbuffers::FlatBufferBuilder& fbb) {
                           return proto::Createproto_selectBuffEventRankingRewardReply(fbb, kNoRankReward, 0);
                       });
                   }),
        playerRead("v0/user/event/readBingoGameEvent",
                   [quests](const RouteRequest&, std::uint32_t) { return bingoReply(quests); }),
        playerBody<proto::proto_summonDaliyPickEvent>(
            "v0/user/event/summonDaliyPickEvent", "proto_summonDaliyPickEvent",
            [](const proto::proto_summonDaliyPickEvent&, std::uint32_t) { return route_body::unreadReply(); }),
        playerBody<proto::proto_executeGameCouponReward>(
            "v0/user/event/executeGameCouponReward", "proto_executeGameCouponReward",
            [store](const proto::proto_executeGameCouponReward& body, std::uint32_t user) {
                return couponReply(*store, body, user);
            }),
        playerBody<proto::proto_selectRewardMiniMapEvent>(
            "v0/user/event/selectRewardMiniMapEvent", "proto_selectRewardMiniMapEvent",
            [](const proto::proto_selectRewardMiniMapEvent&, std::uint32_t) { return route_body::unreadReply(); }),
        questRewardRoute<proto::proto_rewardEventUserHeroEvolution>(
            "v0/user/event/rewardEventUserHeroEvolution", "proto_rewardEventUserHeroEvolution", players,
            kHeroEvolutionEvent),
        questRewardRoute<proto::proto_rewardEventInternEquipQuest>(
            "v0/user/event/rewardEventInternEquipQuest", "proto_rewardEventInternEquipQuest", players,
            kInternQuestEvent),
    };
}

}  // namespace

bool EventRewardRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error) {
    for (Route& route : eventRewardRoutes(players, TableRows::load(data, "event_quest"),
                                          TableRows::load(data, "event_tree_decoration"))) {
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}
