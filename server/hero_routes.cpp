/*
 * Serves the heroes a player owns, their costumes, reinforcing and portraits, the star grades, and
 * the view of another player's hero, and prepares what a new player starts with. The game tables
 * are loaded at registration and copied into the handlers, while player state is read from the
 * stores on each request. Most handlers read, check, change one record, save it and build the
 * reply from the result. The start hero comes from the first hero list read, while the start
 * portrait and equipment hang on reads of their own lists through start_gift.
 */
#include "hero_routes.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "account_generated.h"
#include "collection_store.h"
#include "hero_generated.h"
#include "hero_growth_routes.h"
#include "hero_state_generated.h"
#include "piece_entry.h"
#include "player_route.h"
#include "route_body.h"
#include "start_gift_route.h"
#include "table_rows.h"
#include "team_text_store.h"
#include "town_rewards.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using player_route::playerBody;
using player_route::playerRead;
using Hero = CollectionStore::Hero;

// Shared by the reinforce answers, where it also stands for "no check has failed yet".
constexpr std::uint8_t kHeroDone = 0;
// The player lacks the hero.
constexpr std::uint8_t kHeroNotOwned = 1;
// Every team starts with this hero in its first slot.
constexpr std::uint32_t kStartHero = HeroRoutes::kStartHero;
// Given together with the start hero, to a player whose hero list is empty.
constexpr std::int64_t kStartPotions = 5;
// The wear type that takes a costume off; any other value puts one on.
constexpr std::uint8_t kHeroTakeOff = 1;
constexpr std::int32_t kHeroCostumeWorn = 127;
// A costume goes on only the player's own hero it is made for, while the player owns it or has
// it on a try-on; only the player's own hero takes one off.
constexpr std::int32_t kHeroCostumeNotHeld = 1;

// A costume may be listed without being wearable: it counts only when owned or with rental seconds
// left. The first entry with the index decides.
bool heroCostumeHeld(CollectionStore& collection, std::uint32_t user, std::int32_t idx) {
    for (const CollectionStore::Costume& costume : collection.costumes(user)) {
        if (costume.index == idx) return costume.owned || costume.rentalSeconds > 0;
    }
    return false;
}

// A costume without a row in the table fits no hero, so an invented index is refused here.
bool costumeFitsHero(const TableRows& costumes, std::int64_t costume, std::uint32_t hero) {
    const rapidjson::Value* row = costumes.first("idx", costume);
    return row != nullptr && TableRows::integer(*row, "character_id") == static_cast<std::int64_t>(hero);
}

RouteReply heroCostumeWearReply(std::int32_t result) {
    return route_body::built(
        [result](flatbuffers::FlatBufferBuilder& fbb) { return proto::Createproto_costumeWearResult(fbb, result); });
}

// Converts a stored hero to its wire form. Callers that leave out worn, such as the hero list,
// send six zeros, meaning no equipment shown.
proto::proto_userHero heroEntry(const Hero& hero, const std::array<std::uint32_t, 6>& worn = {}) {
    proto::proto_userHero entry(hero.id, hero.level, flatbuffers::span<const std::uint32_t, 6>(worn), hero.evolution,
                                hero.piece, hero.reinforce, hero.costume, hero.supportSkill, 0, hero.artifactLevel,
                                static_cast<std::uint8_t>(hero.legend), static_cast<std::uint8_t>(hero.legendAcquired));
    return entry;
}

// The unique ids the hero wears in the guild-arena text, slot by slot.
std::array<std::uint32_t, 6> guildArenaWorn(TeamTextStore& texts, std::uint32_t user, std::uint32_t heroId) {
    // Starts as six zeros, which is also the answer for a text that does not parse or is no array.
    std::array<std::uint32_t, 6> worn{};
    // A player without a stored guild-arena text is read as having an empty list of sets.
    const std::string text = texts.text(user, "guild", 0, TeamTextStore::kEquipment).value_or("[]");
    rapidjson::Document sets;
    sets.Parse(text.c_str(), text.size());
    if (sets.HasParseError() || !sets.IsArray()) return worn;
    for (const rapidjson::Value& set : sets.GetArray()) {
        const auto idx = set.IsObject() ? set.FindMember("idx") : set.MemberEnd();
        if (!set.IsObject() || idx == set.MemberEnd() || !idx->value.IsUint() || idx->value.GetUint() != heroId)
            continue;
        // The position in kWornSlotKeys is the position in the result. The search goes on after a
        // match, so when a hero has two sets, a slot named in the later one wins.
        for (std::size_t slot = 0; slot < worn.size(); ++slot) {
            const auto piece = set.FindMember(piece_entry::kWornSlotKeys[slot]);
            // A missing key or a value that is no unsigned number leaves the slot as it was.
            if (piece != set.MemberEnd() && piece->value.IsUint()) worn[slot] = piece->value.GetUint();
        }
    }
    return worn;
}

// Answers with one hero of another player, the equipment it wears and the details of those pieces.
// A hero that player lacks is no error: the reply then simply carries no detail.
RouteReply heroDetailReply(CollectionStore& collection, TeamTextStore& texts, std::uint32_t other,
                           std::uint32_t heroId) {
    flatbuffers::FlatBufferBuilder fbb(512);
    const std::optional<Hero> hero = collection.hero(other, heroId);
    flatbuffers::Offset<proto::proto_heroDetail> detail;
    if (hero) {
        const std::array<std::uint32_t, 6> worn = guildArenaWorn(texts, other, heroId);
        std::vector<flatbuffers::Offset<proto::proto_userEquipmentInfo>> pieces;
        for (const CollectionStore::Piece& piece : collection.pieces(other)) {
            // Keeps just the pieces whose unique ids are worn. An id in the text that the player
            // no longer holds still stands in the hero entry but brings no piece with it.
            if (std::find(worn.begin(), worn.end(), piece.uniqueId) == worn.end()) continue;
            pieces.push_back(piece_entry::of(fbb, piece));
        }
        const proto::proto_userHero entry = heroEntry(*hero, worn);
        detail = proto::Createproto_heroDetailDirect(fbb, &entry, &pieces);
    }
    // Strings must be finished before the table that refers to them is begun.
    const auto text = fbb.CreateString("");
    fbb.Finish(proto::Createproto_userHeroDetail(fbb, text, detail));
    return route_body::reply(fbb);
}

// Reinforcing takes the pieces of the hero's three material heroes (the "m1".."m3" columns of its
// "character" row) and the gold of the "character_data_reinforce" row of its reinforce level, up
// to the cap: its evolution, at most 10.
constexpr std::uint8_t kReinforceShort = 6;
// Also answered when the cost table has rows but none for the present reinforce level.
constexpr std::uint8_t kReinforceAtCap = 20;
// Limits heroes whose evolution is higher than 10.
constexpr std::int32_t kReinforceTop = 10;
// Read both when reinforcing and when the start pieces are given, so the gift matches what the
// first step takes.
constexpr const char* kMaterialColumns[] = {"m1", "m2", "m3"};

// Works in two passes: the first collects the price and the material heroes and only checks, the
// second takes the payment and saves. result stays kHeroDone unless a check fails, and nothing is
// written in that case.
RouteReply reinforceReply(CollectionStore& collection, PlayerStore& players, const TableRows& costs,
                          const TableRows& characters, std::uint32_t heroId, std::uint32_t user) {
    std::optional<Hero> hero = collection.hero(user, heroId);
    std::uint8_t result = kHeroDone;
    std::vector<Hero> materials;
    // Looked up by the level the hero has now: the step from 0 to 1 is priced by the row of level
    // 0. A hero the player lacks has no price to look up.
    const rapidjson::Value* cost = hero ? costs.first("level", hero->reinforce) : nullptr;
    const std::int64_t pieces = cost ? TableRows::integer(*cost, "piece") : 0;
    const std::int64_t price = cost ? TableRows::integer(*cost, "gold") : 0;
    const town_rewards::Currency gold{false, 1};
    if (!hero) {
        result = kHeroNotOwned;
    } else if (hero->reinforce >= std::min(hero->evolution, kReinforceTop) || (!costs.rows().Empty() && cost == nullptr)) {
        // The cap is the smaller of the evolution and 10: a hero of evolution 3 stops at reinforce
        // 3, one of evolution 12 at 10. An empty cost table does not lead here; the step then
        // costs nothing.
        result = kReinforceAtCap;
    } else {
        // Without a row for the hero, or with 0 in a column, there are fewer materials or none,
        // and the step takes fewer pieces.
        const rapidjson::Value* row = characters.first("id", heroId);
        for (const char* column : kMaterialColumns) {
            const auto id = static_cast<std::uint32_t>(row != nullptr ? TableRows::integer(*row, column) : 0);
            if (id == 0) continue;
            // A material hero the player lacks is stood in for by a bare one of that id, so it can
            // be checked and listed like the others.
            Hero material = collection.hero(user, id).value_or(Hero{id});
            if (static_cast<std::int64_t>(material.piece) < pieces) result = kReinforceShort;
            // Added even when it is short, so that a refusal for lack of pieces still tells the
            // player how many each material has.
            materials.push_back(material);
        }
        if (town_rewards::held(players, user, gold) < price) result = kReinforceShort;
    }
    if (result == kHeroDone) {
        if (price > 0) town_rewards::charge(players, user, gold, price);
        // A step that takes no pieces leaves the material heroes as they are, owned or not.
        for (Hero& material : materials) {
            if (pieces == 0) break;
            // Read again: the same hero may stand twice among the materials, or be the hero.
            material = collection.hero(user, material.id).value_or(material);
            material.piece -= static_cast<std::uint32_t>(pieces);
            collection.saveHero(user, material);
        }
        // The hero may have been one of its own materials. Saving the copy read at the start would
        // then give back the pieces just taken, so the stored state is fetched once more.
        hero = collection.hero(user, heroId);
        ++hero->reinforce;
        collection.saveHero(user, *hero);
    }
    std::vector<proto::proto_user_cardList> entries;
    // The counts come from the store and not from the local copies, so they show the state after
    // the payment. A material hero without a stored row is listed with 0. The list is empty when
    // the hero is not owned or is at its cap, since no materials were collected.
    for (const Hero& material : materials) {
        const std::optional<Hero> now = collection.hero(user, material.id);
        entries.emplace_back(static_cast<std::int32_t>(material.id), static_cast<std::int32_t>(now ? now->piece : 0));
    }
    flatbuffers::FlatBufferBuilder fbb(64);
    // The reinforce level is 0 in the reply when the player lacks the hero.
    fbb.Finish(proto::Createproto_reinforceHeroResultDirect(fbb, result, 0, collection.gold(user),
                                                            hero ? hero->reinforce : 0, &entries));
    return route_body::reply(fbb);
}

// The two names keep the start gifts apart, so that the portrait and the equipment are each given
// on their own.
constexpr const char* kStartPortraitGiven = "portrait_start";
constexpr const char* kStartEquipmentGiven = "hero_equipment_start";
// The slots a new player's first hero finds a piece for: armour, ring and accessory (the start
// piece of the equipment popup is already a weapon).
constexpr std::int32_t kStartEquipmentKinds[] = {2, 3, 4};
// Weapons and armour name the class in their sub kind; the other kinds fit every class.
constexpr std::int64_t kClassedSubKinds = 10;
// Sub kinds 1 to 5 name the class directly, and 6 to 10 name the same five classes again.
constexpr std::int64_t kArmourSubKinds = 5;

// Folds the second run of five onto the first: sub kind 8 becomes 3 and fits class 3, just as sub
// kind 3 does. Values outside 1 to 10, such as 0 or 12, fit every class.
bool fitsClass(std::int64_t subKind, std::int64_t heroClass) {
    if (subKind < 1 || subKind > kClassedSubKinds) return true;
    return (subKind > kArmourSubKinds ? subKind - kArmourSubKinds : subKind) == heroClass;
}

// The first equipment row of each start kind that the first hero's class may wear.
std::vector<CollectionStore::Piece> startEquipment(const DataFolder& data) {
    // The rows are the table's own: the table is held while its hero row is read.
    const TableRows heroes = TableRows::load(data, "character");
    const rapidjson::Value* hero = heroes.first("id", kStartHero);
    // Class 0 stands for a missing hero row. No classed sub kind folds to 0, so only equipment
    // open to every class is then found.
    const std::int64_t heroClass = hero != nullptr ? TableRows::integer(*hero, "class") : 0;
    const TableRows equipment = TableRows::load(data, "equipment");
    std::vector<CollectionStore::Piece> found;
    // Takes at most one piece for each kind, and the order of the table decides which. A kind
    // without a fitting row is left out without an error.
    for (const std::int32_t kind : kStartEquipmentKinds) {
        for (const rapidjson::Value& row : equipment.rows()) {
            if (TableRows::integer(row, "type_main") != kind || !fitsClass(TableRows::integer(row, "type_sub"), heroClass))
                continue;
            // Only the index and the grade come from the table; the other fields keep their
            // defaults, as no player owns the piece yet.
            CollectionStore::Piece piece;
            piece.index = static_cast<std::int32_t>(TableRows::integer(row, "idx"));
            piece.grade = static_cast<std::int32_t>(TableRows::integer(row, "grade"));
            found.push_back(piece);
            break;
        }
    }
    return found;
}

// A new player also holds the pieces of the first hero's material heroes that its first reinforce
// takes, so that the hero can be reinforced once the gold is earned.
void giveFirstReinforcePieces(CollectionStore& collection, std::uint32_t user, const TableRows& reinforceCosts,
                              const TableRows& characters) {
    // A new hero stands at reinforce 0, so the row of level 0 holds the price of its first step.
    const rapidjson::Value* cost = reinforceCosts.first("level", 0);
    const rapidjson::Value* row = characters.first("id", kStartHero);
    if (cost == nullptr || row == nullptr) return;
    const auto pieces = static_cast<std::uint32_t>(TableRows::integer(*cost, "piece"));
    for (const char* column : kMaterialColumns) {
        const auto id = static_cast<std::uint32_t>(TableRows::integer(*row, column));
        // A column that names the start hero itself is passed over, so its own pieces stay as the
        // caller saved them.
        if (id == 0 || id == kStartHero) continue;
        Hero material = collection.hero(user, id).value_or(Hero{id});
        // Adds to what is stored instead of replacing it. A hero named in two columns is therefore
        // given the pieces twice, 20 at a price of 10, just as reinforcing takes them twice.
        material.piece += pieces;
        collection.saveHero(user, material);
    }
}

// Builds the routes with copies of the stores and tables, so the handlers do not depend on the
// locals of this function. Only the reinforce handler also refers to players directly, to charge
// the gold.
std::vector<Route> heroRoutes(const DataFolder& data, PlayerStore& players) {
    CollectionStore collection(players);
    const std::int32_t potion = HeroGrowthRoutes::levelUpPotion(data);
    TeamTextStore texts(players);
    const TableRows evolutionCosts = TableRows::load(data, "character_data_evolution");
    const TableRows reinforceCosts = TableRows::load(data, "character_data_reinforce");
    const TableRows characters = TableRows::load(data, "character");
    const TableRows costumes = TableRows::load(data, "character_costume");
    const TableRows portraits = TableRows::load(data, "portrait");
    return {
        playerRead("v5/user/hero",
                   [collection, potion, evolutionCosts, reinforceCosts, characters](const RouteRequest&,
                                                                                   std::uint32_t user) mutable {
                       std::vector<Hero> owned = collection.heroes(user);
                       // A new player starts with the first team's hero and a few level-up potions,
                       // and holds the pieces and gold of that hero's next evolution and the pieces
                       // of its first reinforce.
                       if (owned.empty()) {
                           // The pieces set below are the price of the evolution after this hero's
                           // present one, so the player's first evolution lacks none.
                           Hero first{kStartHero, 1, 1};
                           const rapidjson::Value* next = evolutionCosts.first("level", first.evolution);
                           if (next) first.piece = static_cast<std::uint32_t>(TableRows::integer(*next, "piece"));
                           // Having no heroes is the sole mark of a new player. Saving the first
                           // one ends that state, so later reads skip this block and give nothing
                           // again.
                           if (collection.saveHero(user, first) && collection.setItemCount(user, potion, kStartPotions)) {
                               giveFirstReinforcePieces(collection, user, reinforceCosts, characters);
                               // Read again so that the reply shows the heroes just stored and not
                               // the empty list from before.
                               owned = collection.heroes(user);
                               std::optional<CollectionStore::Holdings> purse = collection.holdings(user);
                               // The gold is added only when there is an evolution row to take it
                               // from and the player's holdings could be read.
                               if (next && purse) {
                                   // Raises the gold already held, so anything the player had
                                   // before this read is kept.
                                   purse->gold += static_cast<std::uint32_t>(TableRows::integer(*next, "gold"));
                                   collection.setHoldings(user, *purse);
                               }
                           }
                       }
                       std::vector<proto::proto_userHero> entries;
                       // The list leaves out worn equipment; only the detail view fills those
                       // slots.
                       for (const Hero& hero : owned) entries.push_back(heroEntry(hero));
                       flatbuffers::FlatBufferBuilder fbb(512);
                       fbb.Finish(proto::Createproto_userHeroListDirect(fbb, &entries));
                       return route_body::reply(fbb);
                   }),
        playerRead("v2/user/hero/costume",
                   [collection](const RouteRequest&, std::uint32_t user) mutable {
                       std::vector<proto::proto_userCostume> entries;
                       for (const CollectionStore::Costume& costume : collection.costumes(user)) {
                           // Costumes on a try-on are listed too, with 0 for owned and the seconds
                           // they have left.
                           entries.emplace_back(costume.index, costume.level, costume.owned ? 1 : 0,
                                                costume.rentalSeconds);
                       }
                       flatbuffers::FlatBufferBuilder fbb(256);
                       fbb.Finish(proto::Createproto_userCostumeListDirect(fbb, &entries));
                       return route_body::reply(fbb);
                   }),
        playerBody<proto::proto_updateUserHeroCostume>(
            "v0/user/hero/updateUserHeroCostume", "proto_updateUserHeroCostume",
            [collection, costumes](const proto::proto_updateUserHeroCostume& body, std::uint32_t user) mutable {
                const bool off = static_cast<std::uint8_t>(body.wear_type()) == kHeroTakeOff;
                std::optional<Hero> hero = collection.hero(user, body.hero_id());
                if (!hero) return heroCostumeWearReply(kHeroCostumeNotHeld);
                // Taking a costume off skips both tests, so a hero can always be freed of a
                // costume that has run out or has left the table.
                if (!off && (!heroCostumeHeld(collection, user, static_cast<std::int32_t>(body.costume_index())) ||
                             !costumeFitsHero(costumes, body.costume_index(), body.hero_id())))
                    return heroCostumeWearReply(kHeroCostumeNotHeld);
                // Costume 0 means that the hero wears none.
                hero->costume = off ? 0 : static_cast<std::int32_t>(body.costume_index());
                collection.saveHero(user, *hero);
                return heroCostumeWearReply(kHeroCostumeWorn);
            }),
        playerBody<proto::proto_reinforceHero>(
            "v0/user/hero/reinforceHero", "proto_reinforceHero",
            [collection, reinforceCosts, characters, &players](const proto::proto_reinforceHero& body,
                                                               std::uint32_t user) mutable {
                return reinforceReply(collection, players, reinforceCosts, characters, body.hero_id(), user);
            }),
        {"GET", "v0/user/hero/readHeroStarAll", "",
         [collection](const RouteRequest&) mutable -> std::optional<RouteReply> {
             std::vector<proto::proto_heroStar> stars;
             // The handler uses nothing of the request, so the grades are the same for each
             // caller. They come from the star values that writing a hero comment sets.
             for (const auto& [hero, star] : collection.starGrades()) stars.emplace_back(hero, star);
             flatbuffers::FlatBufferBuilder fbb(256);
             fbb.Finish(proto::Createproto_heroStarListDirect(fbb, &stars));
             return route_body::reply(fbb);
         }},
        playerRead("v0/user/emblem/readUserEmblemList",
                   [collection](const RouteRequest&, std::uint32_t user) mutable {
                       std::vector<proto::proto_userEmblem> portraits;
                       for (const std::int32_t portrait : collection.portraits(user)) portraits.emplace_back(portrait, 0);
                       flatbuffers::FlatBufferBuilder fbb(256);
                       fbb.Finish(proto::Createproto_userEmblemListDirect(fbb, collection.wornPortrait(user), &portraits));
                       return route_body::reply(fbb);
                   }),
        playerBody<proto::proto_updateUserEmblemWear>(
            "v0/user/emblem/updateUserEmblemWear", "proto_updateUserEmblemWear",
            [collection](const proto::proto_updateUserEmblemWear& body, std::uint32_t user) mutable {
                // take_off is turned round here: 0 asks to wear the portrait, any other value to
                // take it off.
                if (!collection.wearPortrait(user, static_cast<std::int32_t>(body.emblem_index()), body.take_off() == 0))
                    return RouteReply::text(400, "the player holds no such portrait");
                return route_body::unreadReply();
            }),
        // The game opens a portrait by its own conditions; the server takes only one of the table.
        playerBody<proto::proto_updateUserEmblem>(
            "v0/user/emblem/updateUserEmblem", "proto_updateUserEmblem",
            [collection, portraits](const proto::proto_updateUserEmblem& body, std::uint32_t user) mutable {
                // Checked before storing, so that an index outside the table is the caller's error
                // (400), while a failed write is the server's (500).
                if (portraits.first("idx", body.emblem_index()) == nullptr)
                    return RouteReply::text(400, "no such portrait");
                if (!collection.addPortrait(user, static_cast<std::int32_t>(body.emblem_index())))
                    return RouteReply::text(500, "the portrait was not stored");
                return route_body::unreadReply();
            }),
        // Another player's hero: its user index, the hero id and the slot type whose equipment it shows.
        {"GET", "v4/user/hero", "",
         [collection, texts](const RouteRequest& request) mutable -> std::optional<RouteReply> {
             // Both numbers are parsed before any store is read; text that is not a decimal number
             // gives an empty value and a 400.
             const std::optional<std::uint32_t> other = route_body::decimal(request.parameters[0]);
             const std::optional<std::uint32_t> hero = route_body::decimal(request.parameters[1]);
             if (!other || !hero) return RouteReply::text(400, "the user index or hero id is not a number");
             return heroDetailReply(collection, texts, *other, *hero);
         },
         3, 3},
    };
}

}  // namespace

// Adds the gift of the start portrait first and the hero routes after it. The gift hangs on the
// same path as the portrait list, so that the list already holds the portrait when a new player
// first asks for it.
bool HeroRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error) {
    // A new player holds the portrait of the lowest index, so that the collection has one to wear.
    const TableRows portraits = TableRows::load(data, "portrait");
    std::optional<std::int32_t> lowest;
    for (const rapidjson::Value& row : portraits.rows()) {
        const auto idx = static_cast<std::int32_t>(TableRows::integer(row, "idx"));
        // Indexes of 0 and below do not count: of 0, 7 and 3 the lowest is 3.
        if (idx > 0 && (!lowest || idx < *lowest)) lowest = idx;
    }
    // A table without a usable portrait adds no gift, and the other routes are still registered.
    if (lowest) {
        const std::int32_t portrait = *lowest;
        if (!routes.add(start_gift::beforeRead("v0/user/emblem/readUserEmblemList", players, kStartPortraitGiven,
                                               [portrait](CollectionStore& store, std::uint32_t user) {
                                                   return store.addPortrait(user, portrait);
                                               }),
                        error))
            return false;
    }
    // The first refusal ends the registration with false and leaves error as the table set it.
    for (Route& route : heroRoutes(data, players)) {
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}

// Ties the start pieces to the player's first equipment read. It is separate from add because that
// path is not among the routes built above, so the caller has to call it as well.
bool HeroRoutes::addStartEquipment(RouteTable& routes, const DataFolder& data, PlayerStore& players,
                                   std::string& error) {
    // Chosen once at registration from the tables, so each new player is given the same pieces.
    const std::vector<CollectionStore::Piece> pieces = startEquipment(data);
    // With nothing to give there is no gift to register, which counts as success.
    if (pieces.empty()) return true;
    return routes.add(start_gift::beforeRead("v0/user/equipment", players, kStartEquipmentGiven,
                                             [pieces](CollectionStore& store, std::uint32_t user) {
                                                 for (const CollectionStore::Piece& piece : pieces) {
                                                     // The first piece that cannot be stored ends the
                                                     // gift and reports it as failed, leaving the
                                                     // remaining pieces out.
                                                     if (!store.addNewPiece(user, piece)) return false;
                                                 }
                                                 return true;
                                             }),
                      error);
}
