/*
 * Lets a guild member trade goods, items, hero pieces, pet pieces and equipment for guild points,
 * up to a daily limit. The handler works in two passes: the first checks each entry, adds up the
 * points and notes what is to be taken, and the second writes the holdings and credits the points.
 * Refusals from the checks and the daily limit therefore leave the player's holdings as they were.
 * investEntryPoints works out the holding that will remain and investTake later stores that
 * figure, so the two must agree on how each type is kept.
 */
#include "guild_invest_routes.h"

#include <flatbuffers/flatbuffers.h>

#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "collection_store.h"
#include "creature_store.h"
#include "guild_entry_generated.h"
#include "guild_entry_store.h"
#include "guild_member_store.h"
#include "guild_store.h"
#include "player_route.h"
#include "route_body.h"
#include "table_rows.h"
#include "town_rewards.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using InvestRoutes = GuildInvestRoutes;

// Values of the request's type field; a type not listed here is refused.
constexpr std::int32_t kInvestGoods = 1;
constexpr std::int32_t kInvestHeroPieces = 2;
constexpr std::int32_t kInvestItems = 3;
constexpr std::int32_t kInvestEquipment = 5;
constexpr std::int32_t kInvestPetPieces = 6;
// Grades above 6 are applicants and rejected players, who may not invest.
constexpr std::int64_t kInvestLowestMember = 6;
constexpr std::int32_t kInvestLowestGrade = 3;
constexpr std::int32_t kInvestHighestGrade = 4;

// The equipment rates are points per piece, while the hero and pet rates run the other way, as
// pieces per point, and are divided by.
struct InvestSettings {
    std::int64_t dailyLimit = 0;
    double perGrade3 = 0;
    double perGrade4 = 0;
    double heroPiecesPerPoint = 0;
    double petPiecesPerPoint = 0;
};

// One checked entry: what it takes and the holding left afterwards.
struct InvestTaking {
    std::int32_t type = 0;
    std::int32_t index = 0;
    std::int64_t count = 0;
    // The final amount to store, not a difference, so it is right only while nothing else changes
    // the holding between check and write.
    std::int64_t left = 0;
};

RouteReply investReply(std::uint8_t result, std::int64_t points = 0, const std::vector<proto::proto_resourceInfo>& resources = {}) {
    return route_body::built([&](flatbuffers::FlatBufferBuilder& fbb) {
        return proto::Createproto_investGuildPointReplyDirect(fbb, result, static_cast<std::int32_t>(points), &resources);
    });
}

// Rounds down: 25 pieces at 10 per point give 2 points. A rate of zero or less gives 0, which the
// caller refuses, and also keeps the division from running on zero.
std::int64_t investPiecePoints(std::int64_t pieces, double perPoint) {
    return perPoint > 0 ? static_cast<std::int64_t>(static_cast<double>(pieces) / perPoint) : 0;
}

// The points one non-equipment entry gives, with the holding it leaves; empty when the player
// holds too little or the resource buys no points.
std::optional<std::pair<std::int64_t, std::int64_t>> investEntryPoints(PlayerStore& players, std::uint32_t user,
                                                                  const TableRows& rates, const InvestSettings& settings,
                                                                  const proto::proto_resourceInfo& entry) {
    const std::int64_t count = entry.count();
    // A negative count would pass the held test below and raise the holding, since held - count
    // would grow.
    if (count <= 0) return std::nullopt;
    std::int64_t held = 0;
    std::int64_t points = 0;
    if (entry.type() == kInvestHeroPieces) {
        const std::optional<CollectionStore::Hero> hero = CollectionStore(players).hero(user, static_cast<std::uint32_t>(entry.index()));
        // A hero the player does not own counts as holding 0, so the common check at the end
        // refuses it.
        held = hero ? hero->piece : 0;
        points = investPiecePoints(count, settings.heroPiecesPerPoint);
    } else if (entry.type() == kInvestPetPieces) {
        const std::optional<CreatureStore::Pet> pet = CreatureStore(players).pet(user, entry.index());
        held = pet ? pet->pieces : 0;
        points = investPiecePoints(count, settings.petPiecesPerPoint);
    } else if (entry.type() == kInvestGoods || entry.type() == kInvestItems) {
        const rapidjson::Value* rate = nullptr;
        for (const rapidjson::Value& row : rates.rows())
            if (TableRows::integer(row, "item_type") == entry.type() && TableRows::integer(row, "item_idx") == entry.index()) {
                // The first row matching type and index sets the rate; later duplicates are
                // ignored.
                rate = &row;
                break;
            }
        if (rate == nullptr) return std::nullopt;
        const std::int64_t unit = TableRows::integer(*rate, "count");
        const std::int64_t money = TableRows::integer(*rate, "get_guildmoney");
        // A unit of zero would divide by zero below, and a rate without money buys nothing.
        if (unit <= 0 || money <= 0) return std::nullopt;
        held = town_rewards::held(players, user, town_rewards::Currency{entry.type() == kInvestItems, entry.index()});
        // Multiplying first keeps the fraction: 5 goods at 4 points per 10 give 20 / 10 = 2,
        // whereas 5 / 10 first would give 0.
        points = count * money / unit;
    } else {
        return std::nullopt;
    }
    // An amount too small for one point is refused rather than taken for nothing. Otherwise the
    // full count is taken, so of 25 pieces at 10 per point the 5 spare ones go too.
    if (held < count || points <= 0) return std::nullopt;
    return std::make_pair(points, held - count);
}

// Hero and pet are read again and saved whole with only the piece count changed, so their other
// fields keep their stored values. False means the record is gone or the save failed.
bool investTake(PlayerStore& players, std::uint32_t user, const InvestTaking& taking) {
    if (taking.type == kInvestHeroPieces) {
        CollectionStore collection(players);
        std::optional<CollectionStore::Hero> hero = collection.hero(user, static_cast<std::uint32_t>(taking.index));
        if (!hero) return false;
        hero->piece = static_cast<std::uint32_t>(taking.left);
        return collection.saveHero(user, *hero);
    }
    if (taking.type == kInvestPetPieces) {
        CreatureStore creatures(players);
        std::optional<CreatureStore::Pet> pet = creatures.pet(user, taking.index);
        if (!pet) return false;
        pet->pieces = static_cast<std::int32_t>(taking.left);
        return creatures.setPet(user, *pet);
    }
    return town_rewards::setHeld(players, user, town_rewards::Currency{taking.type == kInvestItems, taking.index}, taking.left);
}

Route investRoute(const TableRows& settingRows, const TableRows& rates, PlayerStore& players, const ServerClock& clock) {
    // The rates are read once when the route is built, so the handler works with these values for
    // as long as the route exists.
    const InvestSettings settings{settingRows.setting("guild_investment_dailylimit", 0),
                            settingRows.settingNumber("guild_investment_equipment3"),
                            settingRows.settingNumber("guild_investment_equipment4"),
                            settingRows.settingNumber("guild_investment_charactercard"),
                            settingRows.settingNumber("guild_investment_petcard")};
    return player_route::playerBody<proto::proto_investGuildPoint>(
        "v0/guild/investGuildPoint", "proto_investGuildPoint",
        [&players, rates, settings, clock](const proto::proto_investGuildPoint& body, std::uint32_t user) {
            const GuildStore::Membership me = GuildStore::membership(players, user);
            // The guild named in the request must be the member's own, so points cannot be sent to
            // another guild.
            if (me.guild == 0 || me.grade > kInvestLowestMember || me.guild != body.guild_index())
                return investReply(InvestRoutes::kRefused);
            const auto* entries = body.resources();
            if (entries == nullptr || entries->size() == 0 || entries->size() > InvestRoutes::kMostEntries)
                return investReply(InvestRoutes::kRefused);
            CollectionStore collection(players);
            std::vector<InvestTaking> takings;
            std::vector<std::uint32_t> pieces;
            std::set<std::pair<std::int32_t, std::int32_t>> seen;
            std::int64_t points = 0;
            for (const proto::proto_resourceInfo* entry : *entries) {
                // Each entry is checked against the stored holding on its own, so a repeat would
                // count the same goods twice: with 100 held, two entries of 60 would both pass,
                // give points for 120 and leave 40.
                if (!seen.insert({entry->type(), entry->index()}).second) return investReply(InvestRoutes::kRefused);
                if (entry->type() == kInvestEquipment) {
                    // For equipment the index is the unique id of one piece, not a kind of item,
                    // which is why the count must be 1.
                    const auto uniqueId = static_cast<std::uint32_t>(entry->index());
                    const std::optional<CollectionStore::Piece> piece = collection.piece(user, uniqueId);
                    // A piece qualifies only when it is in no deck, on no hero, unlocked, outside
                    // storage and of grade 3 or 4.
                    if (!piece || piece->wornDeck >= 0 || piece->wornHero != 0 || piece->locked || piece->storage ||
                        piece->grade < kInvestLowestGrade || piece->grade > kInvestHighestGrade || entry->count() != 1)
                        return investReply(InvestRoutes::kRefused);
                    points += static_cast<std::int64_t>(piece->grade == kInvestLowestGrade ? settings.perGrade3
                                                                                     : settings.perGrade4);
                    pieces.push_back(uniqueId);
                    continue;
                }
                const auto gained = investEntryPoints(players, user, rates, settings, *entry);
                if (!gained) return investReply(InvestRoutes::kRefused);
                points += gained->first;
                takings.push_back({entry->type(), entry->index(), entry->count(), gained->second});
            }
            // One reading of the clock serves both the limit check and the record, so a request
            // that runs across midnight is counted on the day it was checked against.
            const std::int64_t now = clock();
            if (points <= 0) return investReply(InvestRoutes::kRefused);
            // Reaching the limit exactly is allowed and going past it refuses the whole request
            // instead of trimming it: with a limit of 1000 and 900 invested, 100 more pass and 101
            // do not.
            if (GuildEntryStore::investedToday(players, user, now) + points > settings.dailyLimit)
                return investReply(InvestRoutes::kDayFull);
            std::vector<proto::proto_resourceInfo> answer;
            for (const InvestTaking& taking : takings) {
                if (!investTake(players, user, taking)) return investReply(InvestRoutes::kRefused);
                // The answer carries the holding left, not the amount taken; for equipment below,
                // the 1 stands for the piece given up.
                answer.emplace_back(taking.type, taking.index, static_cast<std::int32_t>(taking.left));
            }
            for (std::uint32_t uniqueId : pieces) {
                if (!collection.removePiece(user, uniqueId)) continue;
                answer.emplace_back(kInvestEquipment, static_cast<std::int32_t>(uniqueId), 1);
            }
            // The same points go to three records: the guild's balance, the member's total for
            // today that the limit reads, and the investment kept by GuildMemberStore.
            GuildEntryStore::addPoints(players, me.guild, points);
            GuildEntryStore::addInvested(players, user, now, points);
            GuildMemberStore::addInvestment(players, user, points);
            // The balance is read after the points were added, so the reply shows the new total.
            return investReply(InvestRoutes::kDone, GuildEntryStore::points(players, me.guild), answer);
        });
}

}  // namespace

bool GuildInvestRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, const ServerClock& clock,
                            std::string& error) {
    // Both tables are copied into the handler, so data is needed only during this call, while
    // players must outlive the routes.
    return routes.add(investRoute(TableRows::load(data, "setting"), TableRows::load(data, "guild_invest"), players, clock),
                      error);
}
