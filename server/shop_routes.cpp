/*
 * Serves the shop's gem purchases, the battle buff bought for gems and the reports of watched
 * adverts. The three handlers share one state, made of the tables loaded at registration and
 * stores built over the same PlayerStore. A purchase finds its row and price, takes the gems and
 * only then pays out. An advert is checked against its cooldown and limit and counted, and its
 * reward follows only once the new count is stored; the mail advert goes its own way through
 * MailAdvert. Gem replies carry a result code and the balance, advert replies a result code and,
 * where there is one, the timer.
 */
#include "shop_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "buff_seconds.h"
#include "counted_advert.h"
#include "counter_store.h"
#include "event_ads_draw_routes.h"
#include "event_store.h"
#include "gem_purse.h"
#include "mail_advert.h"
#include "player_route.h"
#include "progress_store.h"
#include "route_body.h"
#include "reward_generated.h"
#include "shop_generated.h"
#include "table_rewards.h"
#include "table_rows.h"
#include "timers_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Result codes of the two gem routes; adverts report success with the same 127.
constexpr std::int32_t kGemShopDone = 127;
constexpr std::int32_t kGemShopShort = 2;
constexpr std::int32_t kGemShopUnknown = 6;
// The pricetype of rows sold for gems. Rows paid by an advert carry kAdvertPriceType instead.
constexpr std::int64_t kGemPriceType = 1;
constexpr int kGemShopRewardSlots = 2;
// Each reward slot has its own type, index and count column, with the slot's number in place of
// %d.
constexpr table_rewards::Columns kGemShopRewardColumns{"reward_type%d", "reward_idx%d", "count%d"};

// The advert timers the shop's adverts run on: the buff, the mail, the item and the gold advert.
constexpr std::int32_t kBuffAdvert = 11;
constexpr std::int32_t kMailAdvert = 23;
constexpr std::int32_t kItemAdvert = 25;
constexpr std::int32_t kGoldAdvert = 26;
// The world-map dungeon's advert entry: counted up to the day's free advert entries.
constexpr std::int32_t kEntryAdvert = 30;
// The defeat popup's revive advert: counted up to the day's free advert revives.
constexpr std::int32_t kReviveAdvert = 31;
// The custom package list's advert package: counted up to its free claims.
constexpr std::int32_t kCustomAdvert = 48;
// The shop row the custom list sells for an advert: what a watched one pays.
constexpr std::int64_t kCustomAdvertRow = 5012;
// The package shop's daily, weekly and monthly advert packages: each pays the rewards of its
// shop row, whose index is the timer's plus 4976.
constexpr std::int32_t kDailyPackageAdvert = 33;
constexpr std::int32_t kWeeklyPackageAdvert = 34;
constexpr std::int32_t kMonthlyPackageAdvert = 35;
constexpr std::int64_t kPackageAdvertRowOffset = 4976;

// The shop row whose rewards a watched advert of this timer pays; 0 for a timer without one.
std::int64_t advertShopRow(std::int32_t type) {
    if (type == kCustomAdvert) return kCustomAdvertRow;
    // The range test needs the three timers to stay consecutive: 33 gives row 5009, 34 gives 5010
    // and 35 gives 5011.
    if (type >= kDailyPackageAdvert && type <= kMonthlyPackageAdvert) return type + kPackageAdvertRowOffset;
    return 0;
}

// The adverts limited to a day's number of uses, each by its setting.
struct LimitedAdvert {
    std::int32_t type;
    const char* setting;
};
// An entry here also makes a type known to finishAdvert. A new advert that pays from a shop row
// needs a case in advertShopRow too; types 30 and 31 have none, so they are only counted.
constexpr LimitedAdvert kLimitedAdverts[] = {
    {kEntryAdvert, "ad_free_enter"},          {kReviveAdvert, "ad_free_revive"},
    {kCustomAdvert, "ad_free_custom"},        {kDailyPackageAdvert, "ad_free_daily"},
    {kWeeklyPackageAdvert, "ad_free_weekly"}, {kMonthlyPackageAdvert, "ad_free_monthly"},
    // The summons' adverts: counted here, paid by the summon.
    {counted_advert::kPickupSummon, "ad_free_pickme"}, {counted_advert::kZuvuvorSummon, "ad_free_zuvuvor"},
    {counted_advert::kDataChipSummon, "ad_free_datachip"}};
// Sent while an advert cools down, when the gold advert's limit is reached, and when the new count
// could not be stored.
constexpr std::int32_t kAdvertRefused = 10;
constexpr std::int32_t kAdvertUnknown = 13;
// The same number as kAdvertUnknown. The replies still differ, since a used-up advert carries its
// timer and an unknown one does not.
constexpr std::int32_t kAdvertsUsedUp = 13;
constexpr std::int32_t kBuffItemIcon = 4;
constexpr std::int32_t kBuffItem = 2001;
constexpr std::int64_t kAdvertPriceType = 2;

// Each handler holds this through a shared pointer, so the tables live as long as the routes do.
// The player store is only referred to and must outlive them.
struct GemShopState {
    // In the initialisers the names in parentheses are the parameters, which hide the members of
    // the same name.
    GemShopState(PlayerStore& players, TableRows shop, TableRows settings, TableRows language, MailAdvert mailAdvert)
        : players(players),
          progress(players),
          shop(std::move(shop)),
          settings(std::move(settings)),
          language(std::move(language)),
          mailAdvert(std::move(mailAdvert)) {}
    PlayerStore& players;
    ProgressStore progress;
    TableRows shop;
    TableRows settings;
    TableRows language;
    MailAdvert mailAdvert;
};

// A gem row's price column names a language text that holds the number, as the game reads it;
// "0" is free. -1 for a key the language table lacks.
std::int64_t gemShopPrice(const GemShopState& state, const rapidjson::Value& row) {
    const auto column = row.FindMember("price_aos");
    if (column == row.MemberEnd() || !column->value.IsString()) return -1;
    const std::string key = column->value.GetString();
    // Answered before the search, so a free row needs no language text.
    if (key == "0") return 0;
    for (const rapidjson::Value& text : state.language.rows()) {
        const auto idx = text.IsObject() ? text.FindMember("idx") : text.MemberEnd();
        if (idx == text.MemberEnd() || !idx->value.IsString() || key != idx->value.GetString()) continue;
        // The first text with the key decides. A column "gem_a" whose text has "300" under "en"
        // gives the price 300.
        return TableRows::leadingInteger(text, "en");
    }
    return -1;
}

// The reply of a refused purchase, without a reward list; buyWithGems builds the successful one
// itself.
RouteReply gemShopReply(std::int32_t result, std::uint32_t gems) {
    flatbuffers::FlatBufferBuilder fbb(32);
    fbb.Finish(proto::Createproto_purchaseRubyItemReply(fbb, result, gems));
    return route_body::reply(fbb);
}

RouteReply buyWithGems(GemShopState& state, const proto::proto_purchaseRubyItem& body, std::uint32_t user) {
    const rapidjson::Value* row = state.shop.first("idx", body.shop_index());
    // The price type test keeps rows sold in another way, such as those for an advert, from being
    // bought through this route.
    if (row == nullptr || TableRows::integer(*row, "pricetype") != kGemPriceType)
        return gemShopReply(kGemShopUnknown, GemPurse::held(state.players, user).value_or(0));
    const std::int64_t price = gemShopPrice(state, *row);
    // A negative price has to stop here: cast to unsigned below, -1 would turn into 4294967295
    // gems.
    if (price < 0) return gemShopReply(kGemShopUnknown, GemPurse::held(state.players, user).value_or(0));
    // The charge comes before any reward, so a player who is short of gems receives nothing.
    const std::optional<std::uint32_t> left = GemPurse::charge(state.players, user, static_cast<std::uint32_t>(price));
    if (!left) return gemShopReply(kGemShopShort, GemPurse::held(state.players, user).value_or(0));
    flatbuffers::FlatBufferBuilder fbb(256);
    table_rewards::Offsets rewards;
    // Pays the row's rewards and collects their offsets for the reply. They go into the same
    // builder, and before the reply table is started, because FlatBuffers does not allow one table
    // to be built inside another.
    table_rewards::payKept(fbb, state.players, user, *row, kGemShopRewardSlots, rewards, kGemShopRewardColumns);
    const auto list = fbb.CreateVector(rewards);
    fbb.Finish(proto::Createproto_purchaseRubyItemReply(fbb, kGemShopDone, *left, list));
    return route_body::reply(fbb);
}

// Builds each advert reply, paid or refused. The pay callback runs during the call and adds its
// rewards to the reply's own builder; without one the reward list is empty.
RouteReply advertReply(std::int32_t result, const ProgressStore::Timer* timer,
                       const std::function<void(flatbuffers::FlatBufferBuilder&, table_rewards::Offsets&)>& pay = {}) {
    flatbuffers::FlatBufferBuilder fbb(256);
    table_rewards::Offsets rewards;
    if (pay) pay(fbb, rewards);
    const auto list = fbb.CreateVector(rewards);
    // This opens the reply table, so the rewards and their vector have to be finished by now.
    proto::proto_finishAdsReplyBuilder reply(fbb);
    reply.add_result(result);
    std::optional<proto::proto_contentsTimerInfo> entry;
    if (timer != nullptr) {
        // The timer is a struct stored inside the table, so unlike the vector it is added while
        // the table is open. A null timer leaves the field out.
        entry = proto::proto_contentsTimerInfo(static_cast<std::uint8_t>(timer->type), timer->useCount, timer->coolTime,
                                               timer->totalTime);
        reply.add_timer(&*entry);
    }
    reply.add_rewards(list);
    fbb.Finish(reply.Finish());
    return route_body::reply(fbb);
}

// The battle buff bought for gems: its product's price (a plain number) taken, then the buff
// setting's seconds added to buff 1. Any other product is refused.
constexpr std::int64_t kBuffProduct = 2001;
constexpr int kBoughtBuff = 1;

// Reads the balance and the three buff counters afresh, so it must be called after the charge and
// the added seconds for the reply to show them. Refusals use it too and report the state
// unchanged.
RouteReply buffReply(GemShopState& state, std::int32_t result, std::uint32_t user) {
    CounterStore counters(state.players);
    const auto gems = static_cast<std::int32_t>(GemPurse::held(state.players, user).value_or(0));
    flatbuffers::FlatBufferBuilder fbb(64);
    fbb.Finish(proto::Createproto_usePurchaseRubyItemReply(fbb, result, gems, counters.number(user, kBuffSecondsCounter, 1),
                                                           counters.number(user, kBuffSecondsCounter, 2),
                                                           counters.number(user, kBuffSecondsCounter, 3)));
    return route_body::reply(fbb);
}

RouteReply buyBuff(GemShopState& state, const proto::proto_purchaseRubyItem& body, std::uint32_t user) {
    // Any other product leaves the row null and the price at -1, which the check below answers as
    // unknown.
    const rapidjson::Value* row = body.shop_index() == kBuffProduct ? state.shop.first("idx", kBuffProduct) : nullptr;
    // Here the column holds the number itself, whereas gemShopPrice takes it as the key of a
    // language text.
    const std::int64_t price = row != nullptr ? TableRows::leadingInteger(*row, "price_aos") : -1;
    if (price < 0) return buffReply(state, kGemShopUnknown, user);
    if (!GemPurse::charge(state.players, user, static_cast<std::uint32_t>(price))) return buffReply(state, kGemShopShort, user);
    // The seconds are added to those still left, so buying again extends the buff: with a
    // buff_time of 600, 100 seconds left become 700.
    CounterStore(state.players).add(user, kBuffSecondsCounter, kBoughtBuff, state.settings.setting("buff_time", 0));
    return buffReply(state, kGemShopDone, user);
}

// A watched advert: counted against the limit of the gold advert or of its own setting, then paid.
RouteReply finishAdvert(GemShopState& state, const proto::proto_finishAds& body, std::uint32_t user) {
    const std::int32_t type = body.resource_time_type();
    const LimitedAdvert* limited = nullptr;
    for (const LimitedAdvert& advert : kLimitedAdverts)
        if (advert.type == type) limited = &advert;
    // The four types named here follow their own rules; all others must be in kLimitedAdverts. An
    // unknown type is turned away before anything is counted.
    if (type != kBuffAdvert && type != kMailAdvert && type != kItemAdvert && type != kGoldAdvert && limited == nullptr)
        return advertReply(kAdvertUnknown, nullptr);
    if (type == kMailAdvert) {
        // Paid by mail: the reply carries the timer only.
        ProgressStore::Timer now;
        // MailAdvert fills in the timer and decides the outcome. Each case returns, so a mail
        // advert is not counted a second time by the code below.
        switch (state.mailAdvert.watch(user, now)) {
            case MailAdvert::Outcome::Granted: return advertReply(kGemShopDone, &now);
            case MailAdvert::Outcome::Cooling: return advertReply(kAdvertRefused, &now);
            case MailAdvert::Outcome::UsedUp: return advertReply(kAdvertsUsedUp, &now);
        }
    }
    // A player with no timer of this type yet starts from a count of 0 and no cooldown.
    ProgressStore::Timer timer = state.progress.timer(user, type).value_or(ProgressStore::Timer{type, 0, 0, 0});
    timer.type = type;
    const std::int64_t goldLimit = state.settings.setting("ad_free_gold", 0);
    // The cooldown holds for every type that gets here. With an ad_free_gold of 3, gold watches
    // pass at counts 0, 1 and 2 and are refused at 3. The buff and item adverts have no count
    // limit here.
    if (timer.coolTime > 0 || (type == kGoldAdvert && timer.useCount >= goldLimit))
        return advertReply(kAdvertRefused, &timer);
    // The fallback of 0 means that an advert whose setting is missing is refused from the first
    // watch.
    if (limited != nullptr && timer.useCount >= state.settings.setting(limited->setting, 0))
        return advertReply(kAdvertsUsedUp, &timer);
    ++timer.useCount;
    // The count is stored before the reward is paid. If that fails, nothing is paid, and the reply
    // leaves out the timer because its raised count was not kept.
    if (!state.progress.setTimer(user, timer)) return advertReply(kAdvertRefused, nullptr);
    EventStore events(state.players);
    EventAdsDrawRoutes::countAdvert(events, user);
    // Capturing by reference works because advertReply calls the lambda before it returns.
    return advertReply(kGemShopDone, &timer, [&](flatbuffers::FlatBufferBuilder& fbb, table_rewards::Offsets& rewards) {
        if (type == kBuffAdvert) {
            // The amount comes from a setting and not from a shop row, so the reward is put
            // together by hand, with the seconds as the item's count.
            const auto seconds = static_cast<std::int32_t>(state.settings.setting("ads_power_normal_count", 0));
            const auto item = proto::Createproto_goodsResource(fbb, kBuffItemIcon, kBuffItem, seconds);
            rewards.push_back(proto::Createproto_totalResourceInfo(fbb, proto::proto_resourceValue::proto_goodsResource,
                                                                   item.Union()));
            return;
        }
        // The custom and package adverts pay the rewards of their fixed row; 0 means the type has
        // none.
        if (const std::int64_t shopRow = advertShopRow(type); shopRow != 0) {
            if (const rapidjson::Value* row = state.shop.first("idx", shopRow))
                table_rewards::payKept(fbb, state.players, user, *row, kGemShopRewardSlots, rewards, kGemShopRewardColumns);
            return;
        }
        // The item advert and the limited adverts without a shop row end here with an empty list.
        // Their count is the result: a revive advert, for example, is spent later by the revive
        // route.
        if (type != kGoldAdvert) return;
        for (const rapidjson::Value& row : state.shop.rows()) {
            const std::int64_t idx = TableRows::integer(row, "idx");
            // The first advert-priced row with an index from 1000 to 1999 pays the gold, so the
            // table's order decides if several fit. Only its first reward slot is used.
            if (idx >= 1000 && idx <= 1999 && TableRows::integer(row, "pricetype") == kAdvertPriceType) {
                table_rewards::payKept(fbb, state.players, user, row, 1, rewards, kGemShopRewardColumns);
                return;
            }
        }
    });
}

}  // namespace

bool ShopRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, ServerClock clock,
                     std::string& error) {
    // The clock goes to MailAdvert alone; nothing else here asks for the time.
    auto state = std::make_shared<GemShopState>(players, TableRows::load(data, "shop"), TableRows::load(data, "setting"),
                                                TableRows::load(data, "language"),
                                                MailAdvert(players, data, std::move(clock)));
    // The chain stops at the first route that is refused, and error then holds that route's
    // reason. Routes added before it stay in the table. Both gem routes take the same request
    // table, so the path alone decides between a shop row and the buff.
    return routes.add(player_route::playerBody<proto::proto_purchaseRubyItem>(
                          "v0/user/item/purchaseRubyItem", "proto_purchaseRubyItem",
                          [state](const proto::proto_purchaseRubyItem& body, std::uint32_t user) {
                              return std::optional<RouteReply>(buyWithGems(*state, body, user));
                          }),
                      error) &&
           routes.add(player_route::playerBody<proto::proto_purchaseRubyItem>(
                          "v0/user/item/usePurchaseRubyItem", "proto_purchaseRubyItem",
                          [state](const proto::proto_purchaseRubyItem& body, std::uint32_t user) {
                              return std::optional<RouteReply>(buyBuff(*state, body, user));
                          }),
                      error) &&
           routes.add(player_route::playerBody<proto::proto_finishAds>(
                          "v3/user/resource/finishAds", "proto_finishAds",
                          [state](const proto::proto_finishAds& body, std::uint32_t user) {
                              return std::optional<RouteReply>(finishAdvert(*state, body, user));
                          }),
                      error);
}
