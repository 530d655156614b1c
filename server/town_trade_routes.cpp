/*
 * Trades hero pieces, gold and creature pieces for a player and raises or resets the levels of two
 * job-skill lists. TownTradeRoutes::add loads the tables and trade rules once into a TradeData
 * that the route handlers share, and each handler passes it to one function here. The three trades
 * check the goods first, then call chargeTrade, which counts the trade and takes gems if it is a
 * paid one, and then store the goods and reply with the new counts. Levels and day counts live in
 * CounterStore, hero pieces in CollectionStore and creature pieces in CreatureStore. The stars of
 * the second list are stored nowhere: they are worked out from the heroes and the levels at each
 * use.
 */
#include "town_trade_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "collection_store.h"
#include "counter_store.h"
#include "creature_store.h"
#include "gem_purse.h"
#include "hero_generated.h"
#include "pet_generated.h"
#include "player_route.h"
#include "route_body.h"
#include "table_rows.h"
#include "timed_offers.h"
#include "timers_generated.h"
#include "town_rewards.h"
#include "town_shop_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;

// Results of the exchange replies. Too few gems is 10 for the hero trade but 2 for the gold and
// creature trades, so chargeTrade takes that code from its caller.
constexpr std::int32_t kTraded = 127;
constexpr std::int32_t kTooFewGems = 2;
constexpr std::int32_t kShortOfPieces = 5;
constexpr std::int32_t kNoTradeLeft = 6;
constexpr std::int32_t kHeroTooFewGems = 10;
// Results of the lab replies. They start at 1, which leaves 0 free in LabSkill::refusal to mean
// that nothing was refused.
constexpr std::uint8_t kLabDone = 1;
constexpr std::uint8_t kLabRefused = 2;
constexpr std::uint8_t kLabNoSkill = 3;
constexpr std::uint8_t kLabAtMax = 4;
constexpr std::uint8_t kLabUnderpaid = 5;
constexpr std::uint8_t kLabTooFewGems = 6;
// One price for a whole class, however many skills or levels the reset clears.
constexpr std::int64_t kResetGems = 200;
constexpr std::int32_t kGoldItem = 10001;
// Creatures of this rarity cannot be given, as a trade pays out in the next rarity up.
constexpr std::int32_t kTopRarity = 5;

// The day's counters of each trade kind (0 hero pieces, 1 gold, 2 creatures) start again each day.
constexpr const char* kTradeDay = "exchange_day";
// Both kinds are keyed by the trade kind, 0 to 2, while the day is one value at key 0 for all
// three.
constexpr const char* kTrades = "exchange_trades";
constexpr const char* kAdverts = "exchange_adverts";
// The lab's levels, keyed by class × 100000 + skill; one kind per list.
constexpr const char* kJobSkillLevels[2] = {"job_skill_levels", "job_skill2_levels"};
// Skill numbers must stay below this, or dividing a key by it would give the wrong class. Class 3
// with skill 12 is 300012; dividing gives 3 back and the remainder is 12.
constexpr std::int64_t kJobKey = 100000;

struct TradeRule {
    // Trades a day that cost nothing; advert trades are counted apart and do not use these up.
    std::int64_t freeTrades = 0;
    // Gems added to the price with each paid trade of the day, and also the price of the first
    // one.
    std::int64_t gemStep = 0;
    // Most paid trades in a day. Any negative value means no limit, while 0 allows no paid trade.
    std::int64_t paidCap = -1;  // none
};

// Shared by the handlers through a shared_ptr. The tables and rules are filled in add and only
// read afterwards; what changes for a player goes through the stores built on players.
struct TradeData {
    PlayerStore& players;
    ServerClock clock;
    TableRows settings;
    // Row order matters here: zuvuvorTrade pays out the first row of the next rarity, so moving
    // rows can change which creature players receive.
    TableRows zuvuvor;
    // Indexed by list like kJobSkillLevels: 0 is paid for with gold and hero pieces, 1 with stars.
    TableRows jobSkills[2];
    TableRows heroes;
    // Indexed by trade kind, the same number that keys the day's counters.
    TradeRule rules[3];
};
using Shared = std::shared_ptr<TradeData>;

// Today's count of a kind, after forgetting yesterday's.
struct Today {
    std::int64_t trades = 0;
    std::int64_t adverts = 0;
};

// Turns the day lazily: nothing runs at midnight, and the first call on a new day clears the
// counts of every kind before reading. Call it before reading or raising kTrades or kAdverts, or
// yesterday's counts would still stand.
Today today(TradeData& data, std::uint32_t user, int kind) {
    CounterStore counters(data.players);
    const std::int64_t day = server_clock::dayOf(data.clock());
    // The fallback of -1 makes a player with no stored day take the same path as one whose day has
    // passed, so the day is written on first use.
    if (counters.value(user, kTradeDay, 0, -1) != day) {
        counters.clear(user, kTrades);
        counters.clear(user, kAdverts);
        counters.set(user, kTradeDay, 0, day);
    }
    return {counters.value(user, kTrades, kind), counters.value(user, kAdverts, kind)};
}

// Charges the trade: an advert while the advert counter is below 1, the day's free trades, then
// paid ones whose price grows by a step each. Empty when refused, with the code.
std::optional<std::int32_t> chargeTrade(TradeData& data, std::uint32_t user, int kind, bool advert,
                                        std::int32_t gemsRefused) {
    // Turning the day comes before the add calls below; otherwise a later turn would wipe the
    // trade just counted.
    const Today made = today(data, user, kind);
    CounterStore counters(data.players);
    if (advert) {
        if (made.adverts >= 1) return kNoTradeLeft;
        // An advert trade raises its own counter and leaves the trade counter alone, so it does
        // not push up the price of later paid trades.
        counters.add(user, kAdverts, kind, 1);
        return std::nullopt;
    }
    const TradeRule& rule = data.rules[kind];
    if (made.trades >= rule.freeTrades) {
        // With 3 free trades and a step of 10, the fourth trade finds made.trades at 3, so paid is
        // 0 and the price 10; the fifth costs 20. With a paidCap of 2 the sixth is refused.
        const std::int64_t paid = made.trades - rule.freeTrades;
        if (rule.paidCap >= 0 && paid >= rule.paidCap) return kNoTradeLeft;
        const std::int64_t price = rule.gemStep * (paid + 1);
        // The negative check comes before the cast, which would turn a negative price into a huge
        // unsigned one. The caller's code is returned for a bad price and for a failed charge
        // alike.
        if (price < 0 || !GemPurse::charge(data.players, user, static_cast<std::uint32_t>(price))) return gemsRefused;
    }
    // Reached only once any gems are paid, so a refused charge does not use up one of the day's
    // trades.
    counters.add(user, kTrades, kind, 1);
    return std::nullopt;
}

// The balance after the trade, for the reply; 0 when the purse yields no value.
std::int32_t gemsOf(TradeData& data, std::uint32_t user) {
    return static_cast<std::int32_t>(GemPurse::held(data.players, user).value_or(0));
}

// Works for any reply builder with an add_result taking this code. The other fields are not set,
// so the client reads their schema defaults.
template <class Builder>
RouteReply refusal(std::int32_t result) {
    flatbuffers::FlatBufferBuilder fbb(64);
    Builder reply(fbb);
    reply.add_result(result);
    fbb.Finish(reply.Finish());
    return route_body::reply(fbb);
}

// A trade opens the timed offers of goods gained.
RouteReply heroTrade(TradeData& data, const TimedOffers& offers, const proto::proto_exchangeHero_v1& body,
                     std::uint32_t user) {
    using Refused = proto::proto_exchangeHeroReplyBuilder;
    CollectionStore store(data.players);
    // A missing setting gives 0, which the check on given below refuses before anything is
    // charged.
    const std::int64_t given = data.settings.setting("card_change_count_per_once", 0);
    const double ratio = data.settings.settingNumber("card_change_count_ratio");
    std::optional<CollectionStore::Hero> target = store.hero(user, body.target_index());
    std::optional<CollectionStore::Hero> material = store.hero(user, body.material_index());
    if (body.target_index() == body.material_index() || !target || target->level < 1 || given < 1 || ratio <= 0.0)
        return refusal<Refused>(kNoTradeLeft);
    // The cast to unsigned relies on the line above having turned away a given below 1.
    if (!material || material->piece < static_cast<std::uint64_t>(given)) return refusal<Refused>(kShortOfPieces);
    if (const std::optional<std::int32_t> refused = chargeTrade(data, user, 0, body.advert(), kHeroTooFewGems))
        return refusal<Refused>(*refused);
    // Both heroes are separate copies read from the store. That is why equal indices were refused:
    // the second save would overwrite the first and lose the deduction.
    material->piece -= static_cast<std::uint32_t>(given);
    // The fraction is dropped: 10 pieces at a ratio of 4 give 2.5, so the target gains 2.
    target->piece += static_cast<std::uint32_t>(static_cast<double>(given) / ratio);
    store.saveHero(user, *material);
    store.saveHero(user, *target);
    offers.open(user, TimedOffers::kGoodsGained);
    // Read again after the charge so that the reply's counts include this trade.
    const Today made = today(data, user, 0);
    flatbuffers::FlatBufferBuilder fbb(128);
    fbb.Finish(proto::Createproto_exchangeHeroReply(fbb, kTraded, target->id, target->piece, material->id, material->piece, 0,
                                                    static_cast<std::int32_t>(made.trades),
                                                    static_cast<std::uint32_t>(made.adverts), gemsOf(data, user)));
    return route_body::reply(fbb);
}

// Items for gold, in the client's single-precision order.
std::uint32_t itemsFor(double ratio, std::uint32_t gold) {
    if (ratio <= 0.0) return 0;
    // The ratio is the gold price of one item: at 2, 9 gold gives 0.5 × 9 = 4.5, cut to 4 items.
    // Rearranging the steps or using double could round differently from the client.
    const float items = ((100.0f / static_cast<float>(ratio)) / 100.0f) * static_cast<float>(gold);
    // Written as a negated comparison so that NaN also ends here; a ratio too small for a float
    // makes the factor infinite, and infinity times 0 gold is NaN.
    if (!(items > 0.0f)) return 0;
    // The float constant rounds up to 2^32, the first value a uint32 cannot hold. Casting from
    // there on is undefined, so the result is pinned to the maximum.
    return items >= 4294967295.0f ? 4294967295u : static_cast<std::uint32_t>(items);
}

// Shares the hero trade's request type: target_index carries the amount of gold to spend, and
// material_index is not read.
RouteReply goldTrade(TradeData& data, const proto::proto_exchangeHero_v1& body, std::uint32_t user) {
    using Refused = proto::proto_exchangeItemReplyBuilder;
    const town_rewards::Currency gold{false, 1};
    const town_rewards::Currency item{true, kGoldItem};
    const std::uint32_t amount = body.target_index();
    const std::uint32_t items = itemsFor(data.settings.settingNumber("gold_change_count_ratio"), amount);
    const std::int64_t itemsHeld = town_rewards::held(data.players, user, item);
    // Gold is checked before chargeTrade so that a player without enough of it does not pay gems
    // first. The sum must fit 32 bits because the reply sends the new item count as a uint32.
    if (amount == 0 || items == 0 || town_rewards::held(data.players, user, gold) < amount ||
        itemsHeld + static_cast<std::int64_t>(items) > 4294967295ll)
        return refusal<Refused>(kTooFewGems);
    if (const std::optional<std::int32_t> refused = chargeTrade(data, user, 1, body.advert(), kTooFewGems))
        return refusal<Refused>(*refused);
    const std::optional<std::int64_t> goldLeft = town_rewards::charge(data.players, user, gold, amount);
    if (!goldLeft) return refusal<Refused>(kTooFewGems);
    town_rewards::setHeld(data.players, user, item, itemsHeld + items);
    const Today made = today(data, user, 1);
    flatbuffers::FlatBufferBuilder fbb(128);
    fbb.Finish(proto::Createproto_exchangeItemReply(fbb, kTraded, 0, static_cast<std::uint32_t>(*goldLeft), 0,
                                                    static_cast<std::uint32_t>(itemsHeld + items),
                                                    static_cast<std::int32_t>(made.trades),
                                                    static_cast<std::uint32_t>(made.adverts), gemsOf(data, user)));
    return route_body::reply(fbb);
}

// A creature missing from the table has rarity 0, which zuvuvorTrade refuses.
std::int64_t rarityOf(const TradeData& data, std::int32_t creature) {
    const rapidjson::Value* row = data.zuvuvor.first("id", creature);
    return row != nullptr ? TableRows::integer(*row, "rarity") : 0;
}

// The range check guards the array index: rarity 3 reads keys[2], and any rarity outside 1 to 4
// gives 0, which the caller treats as not tradable.
std::int64_t piecesGiven(const TradeData& data, std::int64_t rarity) {
    static const char* const keys[] = {"monster_change_rare_1_count_per_once", "monster_change_rare_2_count_per_once",
                                       "monster_change_rare_3_count_per_once", "monster_change_rare_4_count_per_once"};
    return rarity >= 1 && rarity <= 4 ? data.settings.setting(keys[rarity - 1], 0) : 0;
}

RouteReply zuvuvorTrade(TradeData& data, const proto::proto_exchangeMonster& body, std::uint32_t user) {
    using Refused = proto::proto_exchangeMonsterReplyBuilder;
    CreatureStore creatures(data.players);
    const auto index = static_cast<std::int32_t>(body.monster_index());
    std::optional<CreatureStore::Creature> gave = creatures.creature(user, index);
    const std::int64_t rarity = rarityOf(data, index);
    const std::int64_t given = piecesGiven(data, rarity);
    // Also keeps rarity within 1 to 4, which the factors lookup further down depends on.
    if (!gave || rarity < 1 || rarity >= kTopRarity || given < 1 || gave->pieces < given) return refusal<Refused>(kShortOfPieces);
    // The first creature of the next rarity in table order.
    std::int32_t next = 0;
    for (const rapidjson::Value& row : data.zuvuvor.rows()) {
        if (TableRows::integer(row, "rarity") == rarity + 1) {
            next = static_cast<std::int32_t>(TableRows::integer(row, "id"));
            break;
        }
    }
    // 0 stands for no row found. This is settled before chargeTrade, so a rarity with nothing
    // above it costs neither gems nor a trade.
    if (next == 0) return refusal<Refused>(kShortOfPieces);
    if (const std::optional<std::int32_t> refused = chargeTrade(data, user, 2, body.advert(), kTooFewGems))
        return refusal<Refused>(*refused);
    static const char* const factors[] = {"monster_change_rare_2", "monster_change_rare_3", "monster_change_rare_4",
                                          "monster_change_rare_5"};
    // The factor belongs to the rarity received: giving rarity 1 reads monster_change_rare_2.
    // Fractions are dropped, so 10 pieces at 0.25 give 2.
    const auto received = static_cast<std::int32_t>(static_cast<double>(given) * data.settings.settingNumber(factors[rarity - 1]));
    gave->pieces -= static_cast<std::int32_t>(given);
    creatures.setCreature(user, *gave);
    // A creature the player does not hold yet starts from a blank record with its id, so its
    // pieces can be collected beforehand.
    CreatureStore::Creature got = creatures.creature(user, next).value_or(CreatureStore::Creature{next, 0, 0, 0, 0, {0, 0}});
    got.pieces += std::max(0, received);
    creatures.setCreature(user, got);
    const Today made = today(data, user, 2);
    flatbuffers::FlatBufferBuilder fbb(128);
    fbb.Finish(proto::Createproto_exchangeMonsterReply(fbb, kTraded, next, got.pieces, index, gave->pieces,
                                                       static_cast<std::int32_t>(made.trades),
                                                       static_cast<std::uint32_t>(made.adverts), gemsOf(data, user)));
    return route_body::reply(fbb);
}

// The lab's row of a class's skill in a list, or null.
const rapidjson::Value* jobSkillRow(const TradeData& data, int list, std::int64_t job, std::int64_t skill) {
    // The pointer returned leads into the table held by TradeData and stays valid as long as that
    // does.
    for (const rapidjson::Value& row : data.jobSkills[list].rows()) {
        if (TableRows::integer(row, "job_type") == job && TableRows::integer(row, "job_skill") == skill) return &row;
    }
    return nullptr;
}

// The price of the next level from a level, as the client counts it: in single precision.
std::int64_t priceAt(const rapidjson::Value& row, const char* base, const char* add, std::int64_t level) {
    // The step grows with the level held: base 100 and add 50 cost 100 from level 0 and 250 from
    // level 3. Floats hold whole numbers exactly only up to 16777216, so integer arithmetic could
    // differ from the client on large prices.
    const float start = static_cast<float>(TableRows::integer(row, base));
    if (level <= 0) return static_cast<std::int64_t>(start);
    return static_cast<std::int64_t>(start + static_cast<float>(TableRows::integer(row, add)) * static_cast<float>(level));
}

std::int64_t classOf(const TradeData& data, std::uint32_t hero) {
    const rapidjson::Value* row = data.heroes.first("id", hero);
    return row != nullptr ? TableRows::integer(*row, "class") : 0;
}

// The stars the class's second list has used.
std::int64_t spentStars(TradeData& data, std::uint32_t user, std::int64_t job) {
    CounterStore counters(data.players);
    std::int64_t spent = 0;
    for (const auto& [key, level] : counters.list(user, kJobSkillLevels[1])) {
        // The list holds the levels of every class, and the class is the part of the key above
        // kJobKey.
        if (key / kJobKey != job) continue;
        const rapidjson::Value* row = jobSkillRow(data, 1, job, key % kJobKey);
        if (row == nullptr) continue;
        // Adds up what each level cost when bought. With star 1 and star_add 1, a skill at level 3
        // used 1 + 2 + 3 = 6 stars. Changing these table columns therefore also changes the
        // balance of players who already hold levels.
        for (std::int64_t at = 0; at < level; ++at) spent += priceAt(*row, "star", "star_add", at);
    }
    return spent;
}

// Stars still free: the evolution of the player's heroes of this class, less what the second list
// has used. Nothing is deducted from the heroes themselves.
std::int64_t classStars(TradeData& data, std::uint32_t user, std::int64_t job) {
    std::int64_t stars = 0;
    for (const CollectionStore::Hero& hero : CollectionStore(data.players).heroes(user)) {
        if (classOf(data, hero.id) == job) stars += hero.evolution;
    }
    return stars - spentStars(data, user, job);
}

// The lab's counterpart of refusal, for replies whose result is a single byte.
template <class Builder>
RouteReply labRefusal(std::uint8_t result) {
    flatbuffers::FlatBufferBuilder fbb(32);
    Builder reply(fbb);
    reply.add_result(result);
    fbb.Finish(reply.Finish());
    return route_body::reply(fbb);
}

// The skill a level-up names on one of the class's two lists, with its stored level, or the
// refusal's result when the table lacks it or it is at its top level.
struct LabSkill {
    std::int64_t job;
    std::int64_t skill;
    std::int64_t key;
    // Points into the shared table and is not owned; null only together with a refusal, so check
    // refusal before using it.
    const rapidjson::Value* row = nullptr;
    std::int64_t level = 0;
    std::uint8_t refusal = 0;
};

// Looks for the row before touching the counters, so a level is read only for a class and skill
// the table lists.
LabSkill labSkill(TradeData& data, int list, const proto::proto_updateUserHeroJobSkill& body, std::uint32_t user) {
    LabSkill found{body.job_type(), body.job_skill(), body.job_type() * kJobKey + body.job_skill()};
    found.row = jobSkillRow(data, list, found.job, found.skill);
    if (found.row == nullptr) {
        found.refusal = kLabNoSkill;
        return found;
    }
    found.level = CounterStore(data.players).value(user, kJobSkillLevels[list], found.key);
    // max_lv itself can be reached: with max_lv 10, level 9 may still rise to 10, and level 10 is
    // refused.
    if (found.level >= TableRows::integer(*found.row, "max_lv")) found.refusal = kLabAtMax;
    return found;
}

// Checks the skill, the cards and the piece total first, then charges gold, and only then saves
// heroes and level. A refusal on the way leaves the player's goods as they were.
RouteReply levelUpFirst(TradeData& data, const proto::proto_updateUserHeroJobSkill& body, std::uint32_t user) {
    using Refused = proto::proto_updateJobSkillReplyBuilder;
    const LabSkill found = labSkill(data, 0, body, user);
    if (found.refusal != 0) return labRefusal<Refused>(found.refusal);
    const std::int64_t job = found.job;
    const std::int64_t skill = found.skill;
    const std::int64_t key = found.key;
    const std::int64_t level = found.level;
    const rapidjson::Value* row = found.row;
    CounterStore counters(data.players);
    const std::int64_t gold = priceAt(*row, "gold", "gold_add", level);
    const std::int64_t pieces = priceAt(*row, "point", "point_add", level);
    CollectionStore store(data.players);
    // Copies with the pieces already taken off, held back until the gold is paid.
    std::vector<CollectionStore::Hero> spent;
    std::int64_t total = 0;
    // A request without cards leaves the total at 0, which passes only if the level costs no
    // pieces.
    if (body.cards() != nullptr) {
        for (const proto::proto_user_cardList* card : *body.cards()) {
            const auto id = static_cast<std::uint32_t>(card->hero_index());
            std::optional<CollectionStore::Hero> hero = store.hero(user, id);
            // Each entry reads the hero afresh from the store, so a second entry for the same hero
            // would see pieces the first had already used.
            const bool repeated = std::any_of(spent.begin(), spent.end(), [id](const auto& h) { return h.id == id; });
            // A count below 1 must be refused before the cast to unsigned; a negative one would
            // also lower the total.
            if (!hero || repeated || card->count() < 1 || classOf(data, id) != job ||
                hero->piece < static_cast<std::uint32_t>(card->count()))
                return labRefusal<Refused>(kLabRefused);
            hero->piece -= static_cast<std::uint32_t>(card->count());
            total += card->count();
            spent.push_back(*hero);
        }
    }
    // The total must match exactly: for a price of 20, cards of 12 and 8 pass, while 12 and 9 are
    // refused like too few.
    if (total != pieces) return labRefusal<Refused>(kLabUnderpaid);
    const std::optional<std::int64_t> goldLeft = town_rewards::charge(data.players, user, town_rewards::Currency{false, 1}, gold);
    if (!goldLeft) return labRefusal<Refused>(kLabUnderpaid);
    std::vector<proto::proto_user_cardList> left;
    for (const CollectionStore::Hero& hero : spent) {
        store.saveHero(user, hero);
        left.emplace_back(static_cast<std::int32_t>(hero.id), static_cast<std::int32_t>(hero.piece));
    }
    counters.set(user, kJobSkillLevels[0], key, level + 1);
    flatbuffers::FlatBufferBuilder fbb(128);
    fbb.Finish(proto::Createproto_updateJobSkillReplyDirect(fbb, kLabDone, static_cast<std::uint32_t>(*goldLeft),
                                                            static_cast<std::int32_t>(job), static_cast<std::int32_t>(skill),
                                                            0, &left));
    return route_body::reply(fbb);
}

RouteReply levelUpSecond(TradeData& data, const proto::proto_updateUserHeroJobSkill& body, std::uint32_t user) {
    using Refused = proto::proto_updateJobSkill2ReplyBuilder;
    const LabSkill found = labSkill(data, 1, body, user);
    if (found.refusal != 0) return labRefusal<Refused>(found.refusal);
    // With 10 evolution in the class and 6 stars used, 4 are free, which just pays for a next
    // level costing 4.
    if (classStars(data, user, found.job) < priceAt(*found.row, "star", "star_add", found.level))
        return labRefusal<Refused>(kLabUnderpaid);
    // Storing the higher level is the whole payment, since spentStars counts it from now on.
    CounterStore(data.players).set(user, kJobSkillLevels[1], found.key, found.level + 1);
    flatbuffers::FlatBufferBuilder fbb(64);
    fbb.Finish(proto::Createproto_updateJobSkill2Reply(fbb, kLabDone, static_cast<std::int32_t>(found.job),
                                                       static_cast<std::int32_t>(found.skill)));
    return route_body::reply(fbb);
}

// Works on the whole class: the request's skill and cards are not read. Unlike the level-ups, it
// sends every outcome through the one reply at the end.
RouteReply resetSecond(TradeData& data, const proto::proto_updateUserHeroJobSkill& body, std::uint32_t user) {
    const std::int64_t job = body.job_type();
    flatbuffers::FlatBufferBuilder fbb(32);
    std::uint8_t result = kLabDone;
    // A class with no stars used is refused here, so nobody pays gems for a reset that would
    // change nothing.
    if (job < 1 || job > 5 || spentStars(data, user, job) == 0) {
        result = kLabRefused;
    } else if (!GemPurse::charge(data.players, user, static_cast<std::uint32_t>(kResetGems))) {
        result = kLabTooFewGems;
    } else {
        CounterStore counters(data.players);
        // Erasing the levels is what gives the stars back, because the balance is worked out from
        // them. Other classes keep theirs.
        for (const auto& [key, level] : counters.list(user, kJobSkillLevels[1])) {
            if (key / kJobKey == job) counters.erase(user, kJobSkillLevels[1], key);
        }
    }
    fbb.Finish(proto::Createproto_initJobSkill2Reply(fbb, result));
    return route_body::reply(fbb);
}

// Splits the stored keys back into class and skill. Skills without a stored level are not listed.
RouteReply jobSkillRead(TradeData& data, std::uint32_t user, int list) {
    std::vector<proto::proto_jobSkillInfo> skills;
    for (const auto& [key, level] : CounterStore(data.players).list(user, kJobSkillLevels[list]))
        skills.emplace_back(static_cast<std::int32_t>(key / kJobKey), static_cast<std::int32_t>(key % kJobKey),
                            static_cast<std::int32_t>(level));
    flatbuffers::FlatBufferBuilder fbb(256);
    fbb.Finish(proto::Createproto_jobSkillReply(fbb, fbb.CreateVectorOfStructs(skills)));
    return route_body::reply(fbb);
}

}  // namespace

bool TownTradeRoutes::add(RouteTable& routes, const DataFolder& folder, PlayerStore& players, const ServerClock& clock,
                          std::string& error) {
    // The initialisers follow the order of TradeData's fields. The rules start empty because they
    // are read from the settings table, which must be in place first.
    auto data = std::make_shared<TradeData>(TradeData{players, clock, TableRows::load(folder, "setting"),
                                                      TableRows::load(folder, "zuvuvor"),
                                                      {TableRows::load(folder, "character_job_skill"),
                                                       TableRows::load(folder, "character_job_skill2")},
                                                      TableRows::load(folder, "character"),
                                                      {}});
    const TableRows& settings = data->settings;
    // paidCap is left at its default of -1, so paid hero trades have no daily limit; the creature
    // rule below does the same.
    data->rules[0] = {settings.setting("card_chage_daily_limit", 0), settings.setting("card_change_add_gem", 0)};
    // The floor of 0 keeps a negative setting from being taken as no limit. A missing setting also
    // gives 0, which leaves just the free and advert trades.
    data->rules[1] = {settings.setting("gold_chage_daily_limit", 0), settings.setting("gold_change_add_gem", 0),
                      std::max<std::int64_t>(0, settings.setting("gold_chage_daily_gem_limit", 0))};
    data->rules[2] = {settings.setting("monster_change_daily_limit", 0), settings.setting("monster_change_add_gem", 0)};
    using player_route::playerBody;
    using player_route::playerRead;
    std::vector<Route> tradeRoutes = {
        playerBody<proto::proto_readExchange>(
            "v3/user/resource/exchange", "proto_readExchange",
            [data](const proto::proto_readExchange&, std::uint32_t user) -> std::optional<RouteReply> {
                Today made[3];
                // This read can write: the first call after a day change clears the old counts,
                // and the other two then find the day current.
                for (int kind = 0; kind < 3; ++kind) made[kind] = today(*data, user, kind);
                flatbuffers::FlatBufferBuilder fbb(64);
                fbb.Finish(proto::Createproto_readExchangeReply(
                    fbb, static_cast<std::int32_t>(made[0].trades), static_cast<std::uint32_t>(made[0].adverts),
                    static_cast<std::int32_t>(made[1].trades), static_cast<std::uint32_t>(made[1].adverts),
                    static_cast<std::int32_t>(made[2].trades), static_cast<std::uint32_t>(made[2].adverts)));
                return route_body::reply(fbb);
            }),
        playerBody<proto::proto_exchangeHero_v1>(
            "v2/user/hero/exchange", "proto_exchangeHero_v1",
            [data, offers = TimedOffers(folder, players)](const proto::proto_exchangeHero_v1& body, std::uint32_t user) {
                return heroTrade(*data, offers, body, user);
            }),
        playerBody<proto::proto_exchangeHero_v1>("v2/user/item/exchange", "proto_exchangeHero_v1",
                                                 [data](const proto::proto_exchangeHero_v1& body, std::uint32_t user) {
                                                     return goldTrade(*data, body, user);
                                                 }),
        playerBody<proto::proto_exchangeMonster>("v0/user/pet/exchangeMonster", "proto_exchangeMonster",
                                                 [data](const proto::proto_exchangeMonster& body, std::uint32_t user) {
                                                     return zuvuvorTrade(*data, body, user);
                                                 }),
        playerBody<proto::proto_updateUserHeroJobSkill>(
            "v0/user/hero/jobskill/updateJobSkill", "proto_updateUserHeroJobSkill",
            [data](const proto::proto_updateUserHeroJobSkill& body, std::uint32_t user) { return levelUpFirst(*data, body, user); }),
        playerBody<proto::proto_updateUserHeroJobSkill>(
            "v0/user/hero/jobskill/updateJobSkill2", "proto_updateUserHeroJobSkill",
            [data](const proto::proto_updateUserHeroJobSkill& body, std::uint32_t user) { return levelUpSecond(*data, body, user); }),
        playerBody<proto::proto_updateUserHeroJobSkill>(
            "v0/user/hero/jobskill/initJobSkill2", "proto_updateUserHeroJobSkill",
            [data](const proto::proto_updateUserHeroJobSkill& body, std::uint32_t user) { return resetSecond(*data, body, user); }),
        playerRead("v0/user/hero/jobskill",
                   [data](const RouteRequest&, std::uint32_t user) -> std::optional<RouteReply> {
                       return jobSkillRead(*data, user, 0);
                   }),
        playerRead("v0/user/hero/jobskill2",
                   [data](const RouteRequest&, std::uint32_t user) -> std::optional<RouteReply> {
                       return jobSkillRead(*data, user, 1);
                   }),
    };
    for (Route& route : tradeRoutes) {
        // Stops at the first route the table does not take; routes added before it are not removed
        // here.
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}
