// POST "v1/user/pub/contributeUserPub": items for pub EXP, the rewarded-ad investment and the
// next level's level-up items. The server prices every contribution from its own tables and takes
// only what the player holds; no amount the client computed is used.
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
#include "player_route.h"
#include "pub_generated.h"
#include "pub_routes.h"
#include "pub_values.h"
#include "route_body.h"
#include "table_rows.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Answers one pub contribution by loading the player's pub values into a PubState, working out the
// EXP gain and the holdings to take, and only then writing. The request's kind picks one of three
// paths: an advert gives a fixed gain, items are priced through pricedEntry, and level-up items
// fill the next level's quota. Each path ends in a refusal code or leaves a list of Taking entries
// and a gain. After that, take applies the list, raiseLevel settles the level, and the new values
// are stored and sent back with the remaining holdings.
constexpr std::int32_t kContributeDone = 127;
constexpr std::int32_t kContributeNotHeld = 6;
constexpr std::int32_t kContributeWaiting = 20;
constexpr std::int32_t kContributeRefused = 31;
constexpr std::int32_t kContributeDayFull = 106;
constexpr std::uint32_t kKindItems = 0;
constexpr std::uint32_t kKindAdvert = 1;
constexpr std::uint32_t kKindLevelUpItems = 2;
// These types are compared both with the request's entries and with the price table's "item_type"
// column, so one number has to mean the same thing in both.
constexpr std::int32_t kRewardHero = 2;
constexpr std::int32_t kRewardItem = 3;
constexpr std::int32_t kRewardEquipment = 5;
// Without the day's limit in the setting table the day is not limited.
constexpr std::int64_t kNoDayLimit = 1'000'000'000;
// The rewarded-ad investment opens again this long after it was granted.
constexpr std::int64_t kAdvertWaitSeconds = 3600;
// At most this many entries are read from one request.
constexpr std::size_t kMostResources = 64;

// Built once when the route is registered and shared by its requests. The three tables are loaded
// here and then only read, so a request never loads a file.
struct ContributeData {
    // Inside the initializer list the name clock means the parameter, which is moved into the
    // member of the same name.
    ContributeData(const DataFolder& data, PlayerStore& players, ServerClock clock)
        : clock(std::move(clock)),
          values(players),
          owned(players),
          settings(TableRows::load(data, "setting")),
          levels(TableRows::load(data, "piru_pub")),
          prices(TableRows::load(data, "piru_pub_contribute")) {}
    ServerClock clock;
    CounterStore values;
    CollectionStore owned;
    TableRows settings;
    TableRows levels;
    TableRows prices;
};

// The pub's values while one contribution is worked out; written only once it is accepted.
struct PubState {
    std::int64_t level = 1;
    std::int64_t exp = 0;
    // Counts toward the next level only; raiseLevel sets it back to 0 with each level gained.
    std::int64_t levelUpItems = 0;
    std::int64_t day = 0;
};

// One thing taken from the player and the holding it leaves.
struct Taking {
    std::int32_t type = 0;
    // An item index, a hero id or the id of an owned piece, depending on type. For equipment it is
    // not the index the price table uses.
    std::int32_t index = 0;
    std::int64_t count = 0;
    // The holding to write back, not a difference. Two takings of one thing would overwrite each
    // other's result, which is why contribute refuses duplicates.
    std::int64_t left = 0;
};

RouteReply refusal(std::int32_t result) {
    flatbuffers::FlatBufferBuilder fbb(64);
    proto::proto_contributeUserPubReplyBuilder reply(fbb);
    reply.add_result(result);
    fbb.Finish(reply.Finish());
    return route_body::reply(fbb);
}

// Null when the table has no such level. raiseLevel relies on that to stop at the last level.
const rapidjson::Value* levelRow(const ContributeData& data, std::int64_t level) {
    return data.levels.first("level", level);
}

// Scans in table order and returns the first row matching both columns, or null when the thing has
// no price.
const rapidjson::Value* priceRow(const ContributeData& data, std::int64_t type, std::int64_t index) {
    for (const rapidjson::Value& row : data.prices.rows())
        if (TableRows::integer(row, "item_type") == type && TableRows::integer(row, "item_idx") == index) return &row;
    return nullptr;
}

// Raises the level while the next one's EXP mark is reached and its level-up items are in.
void raiseLevel(const ContributeData& data, PubState& pub) {
    // EXP is a running total and is not spent on a level. With 250 EXP at level 3, marks of 200
    // and 240 for levels 4 and 5 and no items wanted, one call ends at level 5 with 250 EXP still
    // there.
    for (const rapidjson::Value* next = levelRow(data, pub.level + 1); next != nullptr;
         next = levelRow(data, pub.level + 1)) {
        if (pub.exp < TableRows::integer(*next, "pub_exp")) return;
        // A row whose "idx" is 0 wants no items, so its EXP mark alone decides.
        if (TableRows::integer(*next, "idx") != 0 && pub.levelUpItems < TableRows::integer(*next, "count")) return;
        ++pub.level;
        pub.levelUpItems = 0;
    }
}

// The EXP an entry of kind 0 is worth and what it takes; empty with the refusal's code otherwise.
std::optional<std::pair<std::int64_t, Taking>> pricedEntry(ContributeData& data, std::uint32_t user,
                                                           const proto::proto_resourceInfo& entry,
                                                           std::int32_t& refused) {
    // The default code for the early exits below; only a holding that is too small changes it.
    refused = kContributeRefused;
    if (entry.count() < 1) return std::nullopt;
    Taking taking{entry.type(), entry.index(), entry.count(), 0};
    std::int64_t tableIndex = entry.index();
    std::int64_t held = 0;
    if (entry.type() == kRewardItem) {
        held = data.owned.itemCount(user, entry.index());
    } else if (entry.type() == kRewardHero) {
        const auto hero = data.owned.hero(user, static_cast<std::uint32_t>(entry.index()));
        held = hero ? hero->piece : 0;
        // One row prices the pieces of every hero.
        tableIndex = 0;
    } else if (entry.type() == kRewardEquipment) {
        const auto piece = data.owned.piece(user, static_cast<std::uint32_t>(entry.index()));
        // A locked piece, or one worn in a deck, cannot be given away.
        if (piece && (piece->locked || piece->wornDeck >= 0)) return std::nullopt;
        held = piece ? 1 : 0;
        // The request names the owned piece by id, while the price row is found by the piece's
        // table index.
        tableIndex = piece ? piece->index : 0;
        // An id names one single piece, so the count the client sent is dropped.
        taking.count = 1;
    } else {
        return std::nullopt;
    }
    // An unowned hero or piece counts as 0 held, and the count is at least 1 here, so it ends as
    // not held.
    if (held < taking.count) {
        refused = kContributeNotHeld;
        return std::nullopt;
    }
    const rapidjson::Value* price = priceRow(data, entry.type(), tableIndex);
    if (price == nullptr) return std::nullopt;
    // The floor of 1 keeps the division below from dividing by zero.
    const std::int64_t unit = std::max<std::int64_t>(TableRows::integer(*price, "count"), 1);
    // With a unit of 10 worth 3 EXP, giving 25 out of 40 makes 2 steps: 20 are taken, 20 stay and
    // the gain is 6 EXP. Giving 9 makes no step and is refused.
    const std::int64_t steps = taking.count / unit;
    if (steps < 1) return std::nullopt;
    // Only whole steps are taken.
    if (entry.type() != kRewardEquipment) taking.count = steps * unit;
    taking.left = held - taking.count;
    return std::make_pair(steps * TableRows::integer(*price, "get_pub_exp"), taking);
}

// Applies one priced taking. Types other than item and equipment are handled as heroes, which
// holds because contribute builds takings of these three types only.
bool take(ContributeData& data, std::uint32_t user, const Taking& taking) {
    if (taking.type == kRewardItem) return data.owned.setItemCount(user, taking.index, taking.left);
    if (taking.type == kRewardEquipment) return data.owned.removePiece(user, static_cast<std::uint32_t>(taking.index));
    // The hero is read again and saved whole, so the piece count changes and the other fields keep
    // their stored values.
    auto hero = data.owned.hero(user, static_cast<std::uint32_t>(taking.index));
    if (!hero) return false;
    hero->piece = static_cast<std::uint32_t>(taking.left);
    return data.owned.saveHero(user, *hero);
}

RouteReply contribute(ContributeData& data, const proto::proto_contributeUserPub& body, std::uint32_t user) {
    // The time is read once so that the day's sum, the advert wait and the stored moments all rest
    // on the same second.
    const std::int64_t now = data.clock();
    PubState pub;
    pub.level = pub_values::level(data.values, user);
    pub.exp = data.values.value(user, pub_values::kArea, pub_values::kExp);
    pub.levelUpItems = data.values.value(user, pub_values::kArea, pub_values::kLevelUpItems);
    pub.day = pub_values::dayContribute(data.values, user, now);
    // Can be zero or negative when the limit is already used up, so the two paths that give EXP
    // check it before using it as a cap.
    const std::int64_t dayLeft = data.settings.setting("pub_exp_dailylimit", kNoDayLimit) - pub.day;
    std::vector<Taking> takings;
    std::int64_t gain = 0;
    bool advert = false;
    const auto* resources = body.resources();
    const std::size_t entries = resources == nullptr ? 0 : resources->size();
    if (entries > kMostResources) return refusal(kContributeRefused);

    if (body.kind() == kKindAdvert) {
        if (pub_values::advertWait(data.values, user, now) > 0) return refusal(kContributeWaiting);
        if (dayLeft <= 0) return refusal(kContributeDayFull);
        // An advert takes nothing from the player and its gain is cut to what the day has left:
        // 500 EXP with 120 left gives 120.
        gain = std::min(data.settings.setting("pub_ads_exp", 0), dayLeft);
        advert = true;
    } else if (body.kind() == kKindItems) {
        if (entries == 0) return refusal(kContributeRefused);
        if (dayLeft <= 0) return refusal(kContributeDayFull);
        for (const proto::proto_resourceInfo* entry : *resources) {
            std::int32_t refused = 0;
            const auto priced = pricedEntry(data, user, *entry, refused);
            // One bad entry refuses the whole request. Nothing has been taken yet, as takings are
            // only collected in this loop.
            if (!priced) return refusal(refused);
            // The same thing twice would be counted against one holding.
            for (const Taking& earlier : takings)
                if (earlier.type == priced->second.type && earlier.index == priced->second.index)
                    return refusal(kContributeRefused);
            gain += priced->first;
            takings.push_back(priced->second);
        }
        // The day's limit caps the EXP; what was given is still taken.
        gain = std::min(gain, dayLeft);
    } else if (body.kind() == kKindLevelUpItems) {
        const rapidjson::Value* next = levelRow(data, pub.level + 1);
        if (next == nullptr || TableRows::integer(*next, "idx") == 0 || entries != 1) return refusal(kContributeRefused);
        const proto::proto_resourceInfo& entry = *resources->Get(0);
        // If the row wants 30 and 12 are in, 18 are missing. An entry of 19 is refused rather than
        // trimmed, and with none missing any count is refused.
        const std::int64_t missing = TableRows::integer(*next, "count") - pub.levelUpItems;
        if (entry.type() != kRewardItem || entry.index() != TableRows::integer(*next, "idx") || entry.count() < 1 ||
            entry.count() > missing)
            return refusal(kContributeRefused);
        const std::int64_t held = data.owned.itemCount(user, entry.index());
        if (held < entry.count()) return refusal(kContributeNotHeld);
        takings.push_back({kRewardItem, entry.index(), entry.count(), held - entry.count()});
        pub.levelUpItems += entry.count();
    } else {
        return refusal(kContributeRefused);
    }

    // The refusal codes all lie above this point, so a refused request takes nothing. From here on
    // a failure answers 500.
    for (const Taking& taking : takings)
        if (!take(data, user, taking)) return RouteReply::text(500, "the player store refused the contribution");
    pub.exp += gain;
    pub.day += gain;
    // Runs for each kind, because either the EXP or the level-up items may have been the last
    // thing the next level was waiting for. It must follow the additions and come before the
    // values are stored.
    raiseLevel(data, pub);
    const auto store = [&](std::int64_t item, std::int64_t value) {
        return data.values.set(user, pub_values::kArea, item, value);
    };
    // The && chain stops at the first write that fails. The day's sum is stored together with the
    // number of the day it belongs to.
    bool stored = store(pub_values::kLevel, pub.level) && store(pub_values::kExp, pub.exp) &&
                  store(pub_values::kLevelUpItems, pub.levelUpItems) && store(pub_values::kDayContribute, pub.day) &&
                  store(pub_values::kContributeDay, server_clock::dayOf(now));
    if (gain > 0) stored = stored && store(pub_values::kContributed, 1);
    if (advert) stored = stored && store(pub_values::kAdvertReadyAt, now + kAdvertWaitSeconds);
    if (!stored) return RouteReply::text(500, "the player store refused the pub's values");

    // The reply lists what remains of each thing taken, not how much was taken.
    std::vector<proto::proto_resourceInfo> holdings;
    for (const Taking& taking : takings)
        holdings.emplace_back(taking.type, taking.index, static_cast<std::int32_t>(taking.left));
    flatbuffers::FlatBufferBuilder fbb(128);
    fbb.Finish(proto::Createproto_contributeUserPubReplyDirect(
        fbb, kContributeDone, static_cast<std::int32_t>(pub.level), static_cast<std::int32_t>(pub.exp),
        static_cast<std::int32_t>(pub.levelUpItems), static_cast<std::int32_t>(pub.day),
        pub_values::advertWait(data.values, user, now), &holdings));
    return route_body::reply(fbb);
}

}  // namespace

bool PubRoutes::addContributions(RouteTable& routes, const DataFolder& data, PlayerStore& players, ServerClock clock,
                                 std::string& error) {
    // The handler below keeps its own copy of this pointer, so the tables and stores live as long
    // as the route does.
    const auto shared = std::make_shared<ContributeData>(data, players, std::move(clock));
    return routes.add(player_route::playerBody<proto::proto_contributeUserPub>(
                          "v1/user/pub/contributeUserPub", "proto_contributeUserPub",
                          [shared](const proto::proto_contributeUserPub& body, std::uint32_t user) {
                              return contribute(*shared, body, user);
                          }),
                      error);
}
