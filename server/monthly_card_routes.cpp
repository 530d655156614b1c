/*
 * Serves the state of two monthly cards and the reward a player may pick from each card once a
 * day. What is kept per player is a set of counters keyed by card: days left, day last counted,
 * day last picked and number of the next pick. No timer runs here; the read and the pick both
 * bring the days left up to date first, so even the read can write to the store. A pick then
 * passes its checks, credits the gems and the chosen reward, and last advances the counter and
 * marks the day.
 */
#include "monthly_card_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "collection_store.h"
#include "counter_store.h"
#include "player_route.h"
#include "route_body.h"
#include "shop_generated.h"
#include "table_rows.h"
#include "town_rewards.h"
#include "town_shop_generated.h"

namespace proto = GameWeb::Document::Protocol::Definition;

namespace {

constexpr std::int32_t kHeroCard = 4004;
constexpr std::int32_t kEquipmentCard = 4005;
constexpr std::int32_t kCards[] = {kHeroCard, kEquipmentCard};
// The default for a hero card with no stored days. The equipment card defaults to 0 and so starts
// out not owned.
constexpr std::int32_t kNewPlayerDays = 30;
constexpr std::int32_t kPickDone = 127;
constexpr std::int32_t kNotOwned = 6;
constexpr std::int32_t kPickedAlready = 7;
constexpr std::int32_t kNotOnTheList = 9;
constexpr std::int32_t kGoodsReward = 1;
constexpr std::int32_t kMonthlyCardGems = 2;
constexpr std::int32_t kMonthlyHeroReward = 2;
constexpr std::int32_t kMonthlyEquipmentReward = 5;
// The equipment card's selection list in "summon_probability".
constexpr std::int64_t kEquipmentChoices = 33001;
constexpr std::int32_t kDaysPerWeek = 7;
constexpr const char* kDays = "monthly_card_days";
// Number of the next pick, starting at 1. It moves with picks and not with days, so a missed day
// does not skip a bonus.
constexpr const char* kCounter = "monthly_card_counter";
// The day of the last pick and the day the days left were last counted to.
constexpr const char* kPickedDay = "monthly_card_picked_day";
constexpr const char* kCountedDay = "monthly_card_counted_day";
// Stands for a day that was not stored yet, which keeps it apart from a real day 0.
constexpr std::int64_t kNever = -1;

struct MonthlyCardTables {
    TableRows shop;
    TableRows choices;
    TableRows equipment;
    TableRows bonuses;
};

// Takes the days turned since the card was last counted from its days left; a card seen for the
// first time starts counting today.
std::int32_t countedDays(CounterStore& counters, std::uint32_t user, std::int32_t card, std::int64_t today) {
    std::int32_t days = counters.number(user, kDays, card, card == kHeroCard ? kNewPlayerDays : 0);
    if (days <= 0) return 0;
    const std::int64_t counted = counters.value(user, kCountedDay, card, kNever);
    if (counted != kNever && today > counted) {
        // With 30 days left, counted on day 100, a request on day 103 leaves 27. After an absence
        // longer than the days left the result stops at 0.
        days = static_cast<std::int32_t>(std::max<std::int64_t>(0, days - (today - counted)));
        counters.set(user, kDays, card, days);
    }
    // A clock set back counts nothing and keeps the later day, so no day is taken twice.
    if (counted == kNever || today > counted) counters.set(user, kCountedDay, card, today);
    return days;
}

// A card without a stored pick yields kNever, which equals no day of the clock, so its pick is
// open.
bool pickedOn(CounterStore& counters, std::uint32_t user, std::int32_t card, std::int64_t today) {
    return counters.value(user, kPickedDay, card, kNever) == today;
}

// Works from a single reading of the clock, so the day number and the seconds to the next day
// belong to the same moment.
RouteReply stateReply(PlayerStore& players, std::uint32_t user, std::int64_t now) {
    CounterStore counters(players);
    const std::int64_t today = server_clock::dayOf(now);
    const auto untilNext = static_cast<std::int32_t>(server_clock::secondsToNextDay(now));
    flatbuffers::FlatBufferBuilder fbb(128);
    std::vector<flatbuffers::Offset<proto::proto_pensionInfo>> cards;
    for (std::int32_t card : kCards) {
        const std::int32_t days = countedDays(counters, user, card, today);
        // A card that ran out is still listed, with no days, so the client stops showing it owned.
        if (days <= 0 && (card != kHeroCard && !counters.find(user, kDays, card))) continue;
        const bool picked = pickedOn(counters, user, card, today);
        // The wait is sent only while today's pick is used up, and 0 goes with an open one. The
        // counter defaults to 1 just as in pickOfTheDay, so the client sees the number the next
        // pick will use.
        cards.push_back(proto::Createproto_pensionInfo(fbb, card, days, counters.number(user, kCounter, card, 1),
                                                       picked, picked ? untilNext : 0));
    }
    fbb.Finish(proto::Createproto_readShopBuyCountReplyDirect(fbb, &cards));
    return route_body::reply(fbb);
}

// The rewards must have been written into this same builder, because an offset has no meaning in
// another one. Refusals pass 0 for them, which leaves the field out of the reply.
RouteReply pickReply(std::int32_t result, std::int32_t seconds,
                     flatbuffers::Offset<flatbuffers::Vector<flatbuffers::Offset<proto::proto_totalResourceInfo>>> rewards,
                     flatbuffers::FlatBufferBuilder& fbb) {
    fbb.Finish(proto::Createproto_purchasePensionSelectItemReply(fbb, result, seconds, rewards));
    return route_body::reply(fbb);
}

// How many pieces the equipment card pays on the day a counter of picks stands at: the day's bonus
// record adds its second value to the one piece (first type 1) or stands for the count (type 2).
std::int32_t piecesOfTheDay(const TableRows& bonuses, std::int32_t counter) {
    // Folds the counter into 0 to 6, even a negative one, since % keeps the sign in C++. Position
    // 0 is the seventh day: counter 7 gives day 7 of week 0 and record 7, counter 8 gives day 1 of
    // week 1 and record 8.
    const std::int32_t position = ((counter % kDaysPerWeek) + kDaysPerWeek) % kDaysPerWeek;
    const std::int32_t day = position == 0 ? kDaysPerWeek : position;
    const std::int32_t week = (counter - 1) / kDaysPerWeek;
    const rapidjson::Value* bonus = bonuses.first("idx", week * kDaysPerWeek + day);
    // The records do not start over, so a counter past the last one pays a single piece.
    if (bonus == nullptr) return 1;
    const auto extra = static_cast<std::int32_t>(TableRows::number(*bonus, "value2"));
    switch (TableRows::integer(*bonus, "type")) {
        // A "value2" of 2 pays 3 pieces here but 2 under type 2. Neither goes below one piece,
        // whatever the table holds.
        case 1: return std::max(1, extra + 1);
        case 2: return std::max(1, extra);
        default: return 1;
    }
}

// The selection list's row of that equipment, or null.
const rapidjson::Value* equipmentChoice(const TableRows& choices, std::int32_t index) {
    // The list's idx can stand on many rows, so a lookup by idx alone would not do: list, reward
    // type and equipment must all match. The returned pointer leads into choices and is valid only
    // as long as that table.
    for (const rapidjson::Value& row : choices.rows()) {
        if (TableRows::integer(row, "idx") == kEquipmentChoices &&
            TableRows::integer(row, "i_type") == kMonthlyEquipmentReward && TableRows::integer(row, "i_idx") == index)
            return &row;
    }
    return nullptr;
}

// Checks ownership, then today's pick, then the choice, and credits nothing until all three have
// passed.
std::optional<RouteReply> pickOfTheDay(const MonthlyCardTables& tables, PlayerStore& players, std::uint32_t user,
                                       std::int64_t now, const proto::proto_purchasePensionSelectItem& body) {
    CounterStore counters(players);
    CollectionStore collection(players);
    const std::int64_t today = server_clock::dayOf(now);
    flatbuffers::FlatBufferBuilder fbb(256);
    const auto card = static_cast<std::int32_t>(body.product());
    const auto choice = static_cast<std::int32_t>(body.choice());
    const bool known = card == kHeroCard || card == kEquipmentCard;
    // The test for a known card comes first, so an unknown product number creates no counters.
    // countedDays runs before the ownership answer, so a card whose last day has turned is refused
    // here even if no state read came before.
    if (!known || countedDays(counters, user, card, today) <= 0) return pickReply(kNotOwned, 0, 0, fbb);
    if (pickedOn(counters, user, card, today)) return pickReply(kPickedAlready, 0, 0, fbb);
    // At most one of these two can hold, depending on the card: the equipment card needs a row of
    // its list, the hero card a hero the player already has.
    const rapidjson::Value* listed = card == kEquipmentCard ? equipmentChoice(tables.choices, choice) : nullptr;
    const bool chosenHeld = card == kHeroCard && collection.hero(user, static_cast<std::uint32_t>(choice)).has_value();
    if (listed == nullptr && !chosenHeld) return pickReply(kNotOnTheList, 0, 0, fbb);

    // Read before it is advanced below, so the first pick uses bonus record 1.
    const std::int32_t counter = counters.number(user, kCounter, card, 1);
    std::vector<flatbuffers::Offset<proto::proto_totalResourceInfo>> paid;
    // The shop row's second content is the card's daily gems.
    if (const rapidjson::Value* row = tables.shop.first("idx", card)) {
        const auto count = static_cast<std::int32_t>(TableRows::integer(*row, "count2"));
        const TownStore::Reward gems{kGoodsReward, kMonthlyCardGems, count};
        if (count > 0) {
            town_rewards::credit(players, user, gems);
            paid.push_back(town_rewards::recordOf(fbb, gems));
        }
    }
    if (card == kHeroCard) {
        town_rewards::creditHero(collection, user, choice, 1);
        const TownStore::Reward hero{kMonthlyHeroReward, choice, 1};
        paid.push_back(town_rewards::recordOf(fbb, hero));
    } else {
        // The grade comes from the equipment table; a missing row or a grade below 1 counts as
        // grade 1.
        const rapidjson::Value* piece = tables.equipment.first("idx", choice);
        const auto grade = static_cast<std::int32_t>(piece ? std::max<std::int64_t>(1, TableRows::integer(*piece, "grade")) : 1);
        // The pieces are credited one by one, since each gets a record with its own number. A
        // piece that yields no number is left out of the reply.
        for (std::int32_t n = piecesOfTheDay(tables.bonuses, counter); n > 0; --n) {
            const std::optional<std::uint32_t> made = town_rewards::creditPiece(collection, user, choice, grade);
            if (made) paid.push_back(town_rewards::pieceRecordOf(fbb, choice, *made, grade));
        }
    }
    // Reached only by a paid pick. The counter moves the bonus on by one, and the stored day makes
    // pickedOn refuse a second pick today.
    counters.set(user, kCounter, card, counter + 1);
    counters.set(user, kPickedDay, card, today);
    return pickReply(kPickDone, static_cast<std::int32_t>(server_clock::secondsToNextDay(now)), fbb.CreateVector(paid),
                     fbb);
}

}  // namespace

// The tables are loaded once, here, so later changes to the data need the routes to be made again.
// Each handler keeps its own copy of the clock and calls it once per request.
std::vector<Route> monthly_card_routes::routes(const DataFolder& data, PlayerStore& players, ServerClock clock) {
    const MonthlyCardTables tables{TableRows::load(data, "shop"), TableRows::load(data, "summon_probability"),
                                   TableRows::load(data, "equipment"), TableRows::load(data, "pension_card_bonus")};
    std::vector<Route> made;
    made.push_back(player_route::playerRead(
        "v1/npc/shop/buycount",
        [&players, clock](const RouteRequest&, std::uint32_t user) -> std::optional<RouteReply> {
            return stateReply(players, user, clock());
        }));
    made.push_back(player_route::playerBody<proto::proto_purchasePensionSelectItem>(
        "v0/npc/shop/purchasePensionSelectItem", "proto_purchasePensionSelectItem",
        [tables, &players, clock](const proto::proto_purchasePensionSelectItem& body,
                                  std::uint32_t user) -> std::optional<RouteReply> {
            return pickOfTheDay(tables, players, user, clock(), body);
        }));
    return made;
}
