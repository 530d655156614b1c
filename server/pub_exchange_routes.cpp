// The pub's exchanges, checked here whatever the client claims: the hero card trade by the pub
// level's "piru_pub_hero_exchange" row (free, ruby and advert trades per class, the material
// pieces, the rising ruby price), the timed buff for an advert or 100 gems, and the bonus
// equipment with its rest periods.
#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "collection_store.h"
#include "counter_store.h"
#include "gem_purse.h"
#include "player_route.h"
#include "pub_generated.h"
#include "pub_routes.h"
#include "pub_values.h"
#include "route_body.h"
#include "table_rewards.h"
#include "table_rows.h"
#include "timed_offers.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Serves the pub's three exchanges, each with its own counter area: hero card trades, the timed
// buff and the bonus equipment. A handler checks the table rows, the counters and the holdings
// first, and changes state only once nothing can refuse the request any more. Waiting times are
// stored as the second at which they end, and secondsUntil turns them into the time left. The
// equipment calls build on each other: a piece is registered, its rest runs down or is shortened
// by an advert, then it is taken and the rest starts again.
constexpr std::int32_t kExchangeDone = 127;
constexpr std::int32_t kExchangeTooFewGems = 2;
constexpr std::int32_t kExchangeTooFewPieces = 5;
// The card trade answers a failed gem charge with this code, while the buff exchange uses
// kExchangeTooFewGems. The values differ, so the two cannot be swapped.
constexpr std::int32_t kExchangeGemsShort = 6;
constexpr std::int32_t kExchangeNoneLeft = 10;
constexpr std::int32_t kExchangeWaiting = 11;
constexpr std::int32_t kExchangePeriodOver = 13;
constexpr std::int32_t kExchangeUsedUp = 30;
constexpr std::int32_t kExchangeNotListed = 71;
constexpr std::int64_t kFirstClassHero = 137;
constexpr std::int64_t kBuffGemPrice = 100;
constexpr std::int64_t kEquipmentReward = 5;
// The area names are part of the key each counter is stored under, so renaming one would cut
// players off from their earlier counts.
constexpr const char* kCardArea = "pub_card";
constexpr const char* kBuffArea = "pub_buff";
constexpr const char* kEquipmentArea = "pub_equipment";
// Items of the "pub_equipment" area: the registered piece and the seconds its rests end at.
constexpr std::int64_t kEquipmentIndex = 0;
// Both rests hold an end time on the server clock, not a length, so nothing has to count them
// down.
constexpr std::int64_t kEquipmentReadyAt = 1;
constexpr std::int64_t kEquipmentAdvertReadyAt = 2;
constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

// One instance serves all the routes registered below. The tables are only read after loading, and
// what changes per player goes through the stores.
struct ExchangeData {
    ExchangeData(const DataFolder& data, PlayerStore& players, ServerClock clock)
        : players(players),
          clock(std::move(clock)),
          values(players),
          settings(TableRows::load(data, "setting")),
          heroes(TableRows::load(data, "character")),
          cardRows(TableRows::load(data, "piru_pub_hero_exchange")),
          buffRows(TableRows::load(data, "piru_pub_buff_exchange")),
          equipmentRows(TableRows::load(data, "piru_pub_equipment_exchange")),
          restRows(TableRows::load(data, "piru_pub_equipment_exchange_time")),
          offers(data, players) {}
    // Held by reference, so the player store has to outlive the routes.
    PlayerStore& players;
    ServerClock clock;
    CounterStore values;
    TableRows settings;
    TableRows heroes;
    TableRows cardRows;
    TableRows buffRows;
    TableRows equipmentRows;
    TableRows restRows;
    // A card trade opens the timed offers of goods gained.
    TimedOffers offers;
};
using ExchangeShared = std::shared_ptr<ExchangeData>;

// Reads one column from the row of the player's current pub level. A level without a row gives 0,
// which callers turn into a buff or a rest of no length.
std::int64_t levelRowValue(const TableRows& rows, ExchangeData& data, std::uint32_t user, const char* column) {
    const rapidjson::Value* row = rows.first("level", pub_values::level(data.values, user));
    return row != nullptr ? TableRows::integer(*row, column) : 0;
}

// A moment already past gives 0 and never a negative number. With an end at 5000 and the clock at
// 4400 the answer is 600.
std::int32_t secondsUntil(ExchangeData& data, std::uint32_t user, std::int64_t item) {
    const std::int64_t left = data.values.value(user, kEquipmentArea, item) - data.clock();
    return left > 0 ? static_cast<std::int32_t>(left) : 0;
}

// --- The hero card trade ---

std::int64_t heroClassOf(const ExchangeData& data, std::int64_t hero) {
    // An unknown hero gets class 0, which tradeCards refuses because it accepts classes 1 to 5
    // only.
    const rapidjson::Value* row = data.heroes.first("id", hero);
    return row != nullptr ? TableRows::integer(*row, "class") : 0;
}

RouteReply cardRefusal(std::int32_t result) {
    flatbuffers::FlatBufferBuilder fbb(64);
    proto::proto_userPubExchangeHeroReplyBuilder reply(fbb);
    reply.add_result(result);
    fbb.Finish(reply.Finish());
    return route_body::reply(fbb);
}

// Swaps pieces of one hero for pieces of another. The checks run from the table row through
// ownership to the trade limits, and the gem charge comes last so that no refusal can follow a
// payment.
RouteReply tradeCards(ExchangeData& data, const proto::proto_userPubExchangeHero& body, std::uint32_t user) {
    const rapidjson::Value* row = data.cardRows.first("level", pub_values::level(data.values, user));
    // Trading a hero for itself must stop here: target and material are loaded as separate copies
    // below, and the second save would overwrite the first.
    if (row == nullptr || body.target_id() == body.material_id()) return cardRefusal(kExchangeNoneLeft);
    const std::int64_t perTrade = TableRows::integer(*row, "pub_card_change_count_per_once");
    const std::int64_t ratio = TableRows::integer(*row, "pub_card_change_count_ratio");
    const std::int64_t freeTrades = TableRows::integer(*row, "pub_card_change_free");
    const std::int64_t gemTrades = TableRows::integer(*row, "pub_card_change_gem");
    const std::int64_t advertTrades = TableRows::integer(*row, "pub_card_change_ads");
    // A trade with hero 137 counts under class 1, else under the target's class.
    const std::int64_t heroClass = body.target_id() == kFirstClassHero || body.material_id() == kFirstClassHero
                                       ? 1
                                       : heroClassOf(data, body.target_id());
    // The material must be of the class the trade counts under, and hero 137 is taken as class 1
    // here as well, whatever its row says.
    const std::int64_t materialClass = body.material_id() == kFirstClassHero ? 1 : heroClassOf(data, body.material_id());
    // The class bounds keep the counter keys within 0 to 9, and the lower bounds on perTrade and
    // ratio make the pieces given a positive number.
    if (heroClass < 1 || heroClass > 5 || materialClass != heroClass || perTrade < 1 || ratio < 1)
        return cardRefusal(kExchangeNoneLeft);
    CollectionStore store(data.players);
    std::optional<CollectionStore::Hero> target = store.hero(user, body.target_id());
    std::optional<CollectionStore::Hero> material = store.hero(user, body.material_id());
    // The ratio is how many material pieces one target piece costs. With 10 per trade and a ratio
    // of 2, the player gives 20 and receives 10.
    const std::int64_t given = perTrade * ratio;
    // The target must already be owned at level 1 or higher; holding only its pieces is not
    // enough.
    if (!target || target->level < 1) return cardRefusal(kExchangeNoneLeft);
    if (!material || material->piece < static_cast<std::uint64_t>(given)) return cardRefusal(kExchangeTooFewPieces);
    // Each class has two neighbouring keys: the even one counts free and gem trades together, the
    // odd one advert trades. Class 1 uses 0 and 1, class 3 uses 4 and 5, class 5 uses 8 and 9.
    const std::int64_t usedKey = 2 * (heroClass - 1);
    const std::int64_t used = data.values.value(user, kCardArea, usedKey);
    const std::int64_t adverts = data.values.value(user, kCardArea, usedKey + 1);
    // Advert trades have a limit of their own and cost no gems, even while free trades remain.
    if (body.advert()) {
        if (adverts >= advertTrades) return cardRefusal(kExchangeNoneLeft);
    } else if (used >= freeTrades + gemTrades) {
        return cardRefusal(kExchangeNoneLeft);
    } else if (used >= freeTrades) {
        const std::int64_t step = data.settings.setting("pub_card_change_add_gem", 0);
        // The price grows by one step with each paid trade. With a step of 50 and 2 free trades,
        // the trade at used 2 costs 50, the next 100 and the one after 150.
        const std::int64_t price = step + step * (used - freeTrades);
        // The sign is checked before the cast, since a negative price would turn into a huge
        // unsigned one.
        if (price < 0 || !GemPurse::charge(data.players, user, static_cast<std::uint32_t>(price)))
            return cardRefusal(kExchangeGemsShort);
    }
    data.values.add(user, kCardArea, body.advert() ? usedKey + 1 : usedKey, 1);
    // Cannot wrap below zero, because the material was checked above to hold at least this many
    // pieces.
    material->piece -= static_cast<std::uint32_t>(given);
    target->piece += static_cast<std::uint32_t>(perTrade);
    store.saveHero(user, *material);
    store.saveHero(user, *target);
    data.offers.open(user, TimedOffers::kGoodsGained);
    flatbuffers::FlatBufferBuilder fbb(128);
    // The counters and the gems are read again after the changes, so the client gets the totals as
    // they stand after this trade.
    fbb.Finish(proto::Createproto_userPubExchangeHeroReply(
        fbb, kExchangeDone, target->id, target->piece, material->id, material->piece,
        data.values.number(user, kCardArea, usedKey), data.values.number(user, kCardArea, usedKey + 1),
        static_cast<std::int32_t>(GemPurse::held(data.players, user).value_or(0)), 0));
    return route_body::reply(fbb);
}

// --- The timed buff ---

RouteReply exchangeBuff(ExchangeData& data, const proto::proto_getPubExchangeBuff& body, std::uint32_t user) {
    flatbuffers::FlatBufferBuilder fbb(64);
    // Refusals and the success reply share one builder. Each path finishes it once and returns at
    // once.
    const auto refused = [&fbb](std::int32_t result) {
        proto::proto_getPubExchangeBuffReplyBuilder reply(fbb);
        reply.add_result(result);
        fbb.Finish(reply.Finish());
        return route_body::reply(fbb);
    };
    // Counter 0 stands for the gem exchange and counter 1 for the advert. They are independent, so
    // a player can use each of them once.
    const std::int64_t counter = body.advert() ? 1 : 0;
    if (data.values.value(user, kBuffArea, counter) != 0) return refused(kExchangeUsedUp);
    // The charge comes before the counter is set, so a player short of gems does not lose the
    // exchange.
    if (!body.advert() && !GemPurse::charge(data.players, user, static_cast<std::uint32_t>(kBuffGemPrice)))
        return refused(kExchangeTooFewGems);
    data.values.set(user, kBuffArea, counter, 1);
    // The buff rows count minutes.
    const std::int64_t minutes =
        levelRowValue(data.buffRows, data, user, body.advert() ? "buff_time_ads" : "buff_time_ruby");
    // The reply gives the length in seconds, so a row of 30 minutes is sent as 1800. Only the
    // length is sent; no end time is stored here.
    fbb.Finish(proto::Createproto_getPubExchangeBuffReply(
        fbb, kExchangeDone, data.values.number(user, kBuffArea, 0), data.values.number(user, kBuffArea, 1),
        static_cast<std::int32_t>(minutes * kSecondsPerMinute),
        static_cast<std::int32_t>(GemPurse::held(data.players, user).value_or(0)), 0));
    return route_body::reply(fbb);
}

// --- The bonus equipment ---

const rapidjson::Value* listedEquipment(const ExchangeData& data, std::int64_t equipment) {
    // Both columns have to match, because the same index under another reward type would be a
    // different thing.
    for (const rapidjson::Value& row : data.equipmentRows.rows())
        if (TableRows::integer(row, "reward_type") == kEquipmentReward && TableRows::integer(row, "reward_idx") == equipment)
            return &row;
    return nullptr;
}

std::int64_t restPeriod(ExchangeData& data, std::uint32_t user) {
    // The row counts hours: 8 becomes 28800 seconds.
    return levelRowValue(data.restRows, data, user, "count") * kSecondsPerHour;
}

RouteReply registEquipment(ExchangeData& data, const proto::proto_registPubBonusEquipment& body, std::uint32_t user) {
    flatbuffers::FlatBufferBuilder fbb(64);
    // Only listed equipment may be stored, as takeEquipment later pays out from the row found for
    // the stored index.
    if (listedEquipment(data, body.equipment_id()) == nullptr) {
        fbb.Finish(proto::Createproto_registPubBonusEquipmentReply(fbb, kExchangeNotListed));
        return route_body::reply(fbb);
    }
    const std::int64_t rest = restPeriod(data, user);
    // Registering replaces any earlier piece and starts a full rest from now, so time already
    // waited for the old piece is lost. The advert's own rest is left as it is.
    data.values.set(user, kEquipmentArea, kEquipmentIndex, body.equipment_id());
    data.values.set(user, kEquipmentArea, kEquipmentReadyAt, data.clock() + rest);
    fbb.Finish(proto::Createproto_registPubBonusEquipmentReply(fbb, kExchangeDone, body.equipment_id(),
                                                               static_cast<std::uint32_t>(rest)));
    return route_body::reply(fbb);
}

RouteReply takeEquipment(ExchangeData& data, std::uint32_t user) {
    flatbuffers::FlatBufferBuilder fbb(256);
    // The row is looked up afresh on each claim, so a registered piece that is no longer in the
    // table gives the waiting answer instead of a reward.
    const rapidjson::Value* row = listedEquipment(data, data.values.value(user, kEquipmentArea, kEquipmentIndex));
    if (row == nullptr || secondsUntil(data, user, kEquipmentReadyAt) > 0) {
        fbb.Finish(proto::Createproto_updateBonusEquipmentReply(fbb, kExchangeWaiting));
        return route_body::reply(fbb);
    }
    // Filled by payKept with offsets into this same builder. Flatbuffers offsets hold only within
    // the buffer that made them, and nested objects must be complete before the reply table is
    // started.
    table_rewards::Offsets rewards;
    table_rewards::payKept(fbb, data.players, user, *row, 1, rewards, {"reward_type", "reward_idx", "reward_count"});
    const std::int64_t rest = restPeriod(data, user);
    // The new rest counts from the claim, not from the end of the old one, so a late claim does
    // not save up further rewards. The piece stays registered.
    data.values.set(user, kEquipmentArea, kEquipmentReadyAt, data.clock() + rest);
    fbb.Finish(proto::Createproto_updateBonusEquipmentReplyDirect(fbb, kExchangeDone, static_cast<std::int32_t>(rest),
                                                                  &rewards));
    return route_body::reply(fbb);
}

// The advert takes its own rest's length off the running period, then rests itself as long.
RouteReply advertEquipment(ExchangeData& data, std::uint32_t user) {
    flatbuffers::FlatBufferBuilder fbb(64);
    // A rest of 0 means the piece can already be taken. The advert is then refused, as there is
    // nothing left to shorten.
    const std::int32_t rest = secondsUntil(data, user, kEquipmentReadyAt);
    if (data.values.value(user, kEquipmentArea, kEquipmentIndex) == 0 || rest == 0 ||
        secondsUntil(data, user, kEquipmentAdvertReadyAt) > 0) {
        fbb.Finish(proto::Createproto_updateAdsBonusEquipmentReply(fbb, kExchangeWaiting));
        return route_body::reply(fbb);
    }
    // The setting counts minutes. Without it the value is 0, so the advert shortens nothing and
    // has no rest of its own.
    const std::int64_t advertRest = data.settings.setting("pub_equip_change_ads", 0) * kSecondsPerMinute;
    // With a setting of 30 the cut is 1800 seconds: a rest of 5000 drops to 3200, and one of 1200
    // ends at 0 instead of going negative.
    const std::int64_t left = std::max<std::int64_t>(0, rest - advertRest);
    const std::int64_t now = data.clock();
    data.values.set(user, kEquipmentArea, kEquipmentReadyAt, now + left);
    // The advert rests for its full length even when only part of the cut was needed.
    data.values.set(user, kEquipmentArea, kEquipmentAdvertReadyAt, now + advertRest);
    // A separate code tells the client that the period is over, which means takeEquipment will now
    // pay.
    fbb.Finish(proto::Createproto_updateAdsBonusEquipmentReply(fbb, left == 0 ? kExchangePeriodOver : kExchangeDone,
                                                               static_cast<std::uint32_t>(left),
                                                               static_cast<std::uint32_t>(advertRest)));
    return route_body::reply(fbb);
}

}  // namespace

bool PubRoutes::addExchanges(RouteTable& routes, const DataFolder& data, PlayerStore& players, ServerClock clock,
                             std::string& error) {
    using player_route::playerBody;
    // All handlers capture this one pointer, so they share the loaded tables and keep them alive
    // as long as any of the routes exists.
    const ExchangeShared shared = std::make_shared<ExchangeData>(data, players, std::move(clock));
    // The last two entries are registered through ownRead and take no request body, yet their
    // handlers change the player's stored state, so they must not be treated as repeatable reads.
    std::vector<Route> added{
        playerBody<proto::proto_userPubExchangeHero>(
            "v1/user/pub/get/exchangeHero", "proto_userPubExchangeHero",
            [shared](const proto::proto_userPubExchangeHero& body, std::uint32_t user) { return tradeCards(*shared, body, user); }),
        playerBody<proto::proto_getPubExchangeBuff>(
            "v1/user/pub/get/exchangeBuff", "proto_getPubExchangeBuff",
            [shared](const proto::proto_getPubExchangeBuff& body, std::uint32_t user) { return exchangeBuff(*shared, body, user); }),
        playerBody<proto::proto_registPubBonusEquipment>(
            "v0/user/pub/registBonusEquipment", "proto_registPubBonusEquipment",
            [shared](const proto::proto_registPubBonusEquipment& body, std::uint32_t user) {
                return registEquipment(*shared, body, user);
            }),
        player_route::playerRead("v1/user/pub/exchangeBuff",
                                 [shared](const RouteRequest&, std::uint32_t user) -> std::optional<RouteReply> {
                                     // Sends the two used counters as stored, first the gem
                                     // exchange and then the advert, without changing them.
                                     flatbuffers::FlatBufferBuilder fbb(64);
                                     // No day change frees the advert exchange here: it shows no rest.
                                     fbb.Finish(proto::Createproto_readPubExchangeBuffReply(
                                         fbb, static_cast<std::uint32_t>(shared->values.value(user, kBuffArea, 0)),
                                         static_cast<std::uint32_t>(shared->values.value(user, kBuffArea, 1)), 0));
                                     return route_body::reply(fbb);
                                 }),
        player_route::ownRead("v0/user/pub/bonusEquipment",
                              [shared](const RouteRequest&, std::uint32_t user) {
                                  flatbuffers::FlatBufferBuilder fbb(64);
                                  // Sends the registered piece and both rests as seconds left, so
                                  // the client does not need the server's clock to show them.
                                  fbb.Finish(proto::Createproto_readPubBonusEquipmentReply(
                                      fbb, static_cast<std::uint32_t>(shared->values.value(user, kEquipmentArea, kEquipmentIndex)),
                                      static_cast<std::uint32_t>(secondsUntil(*shared, user, kEquipmentReadyAt)),
                                      static_cast<std::uint32_t>(secondsUntil(*shared, user, kEquipmentAdvertReadyAt))));
                                  return route_body::reply(fbb);
                              }),
        player_route::ownRead("v0/user/pub/updateBonusEquipment",
                              [shared](const RouteRequest&, std::uint32_t user) { return takeEquipment(*shared, user); }),
        player_route::ownRead("v0/user/pub/updateAdsBonusEquipment",
                              [shared](const RouteRequest&, std::uint32_t user) { return advertEquipment(*shared, user); }),
    };
    // Stops at the first route that cannot be added and leaves the reason in error. Routes added
    // before it are not taken back here, so a false result means the set is incomplete.
    for (Route& route : added) {
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}
