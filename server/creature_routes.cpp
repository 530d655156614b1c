/*
 * Answers the reads and changes of a player's pets, creatures and seals, takes in battle powers
 * and shows another player's team, all from the player store. List reads and changes go through
 * two route templates that share one CreatureData: the first takes the user from the path and
 * calls a build function, the second takes the user from the body and calls a change function with
 * a flag telling whether the player exists. A change finishes its checks before its first write,
 * and all but the battle power report answer with a result code, 127 when the change went through.
 * The start creature is registered apart, as a step before the creature list is read.
 */
#include "creature_routes.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "collection_store.h"
#include "creature_store.h"
#include "hero_generated.h"
#include "hero_state_generated.h"
#include "pet_generated.h"
#include "route_body.h"
#include "start_gift_route.h"
#include "table_rows.h"
#include "team_generated.h"

namespace {

namespace proto = GameWeb::Document::Protocol::Definition;
using CreatureRow = CreatureStore::Creature;

// The creature tables and the items and gold the changes spend and report.
struct CreatureData {
    // The three pet tables are loaded once, when this is built, so no handler loads them again.
    CreatureData(PlayerStore& players, const DataFolder& data)
        : creatures(players),
          owned(players),
          petEvolution(TableRows::load(data, "pet_data_evolution")),
          petExp(TableRows::load(data, "pet_data_exp")),
          petMaxLevel(TableRows::load(data, "pet_data_maxlevel")) {}
    CreatureStore creatures;
    CollectionStore owned;
    // The row whose level is the pet's current evolution prices the next one: going from 2 to 3
    // reads the row of level 2.
    TableRows petEvolution;
    // Priced by the skill's current level in the same way: raising 3 to 4 reads the row of level
    // 3.
    TableRows petExp;
    // Found by the pet's evolution, not by a skill's level; its max_level is the highest level a
    // skill may reach at that evolution.
    TableRows petMaxLevel;
};

// The result codes travel to the client as plain numbers in the replies, so changing one here
// changes the protocol.
constexpr std::int32_t kCreatureChanged = 127;
// The attempt was paid for but left the seal at its level.
constexpr std::int32_t kCreatureSealFailed = 102;
// Not enough pieces or items for the change.
constexpr std::int32_t kCreatureShort = 4;
// No such creature, or not one the change can take.
constexpr std::int32_t kCreatureNoSuchPlace = 5;
constexpr std::int32_t kCreatureNoSuchPlayer = 6;
// A store write reported failure after all checks had passed.
constexpr std::int32_t kCreatureNotStored = 7;
// A pet's evolution without the pieces or gold its row asks.
constexpr std::int32_t kPetEvolutionShort = 12;
// A pet's skill level-up refused: no such skill or level, too little gold, too little pet food.
constexpr std::int32_t kPetSkillRefused = 1;
constexpr std::int32_t kPetGoldShort = 20;
constexpr std::int32_t kPetFoodShort = 6;
constexpr std::int32_t kPetFood = CreatureRoutes::kPetFood;
// Skills 2 to 4 open at these evolutions.
constexpr std::int32_t kPetSkillUnlock[] = {1, 4, 7};

// One creature level costs one level-up stone.
constexpr std::int32_t kCreatureLevelUpStone = 10001;
// A seal attempt spends as many of these as the request asks for, yet raises the seal by one level
// at most.
constexpr std::int32_t kCreatureSealProtection = 604;
// A re-rolled passive is the next of this many kinds.
constexpr std::int32_t kCreaturePassiveKinds = 20;
// Places in a team list count from 1, so they run from 1 to 5.
constexpr int kCreatureTeamMembers = 5;
// The bound itself is refused: slot types 0 to 30 are read.
constexpr int kCreatureSlotTypes = 31;
// The start creature has seal slots in the shipped tables, so its seal tab shows its seals.
constexpr std::int32_t kStartCreature = 3001;
constexpr std::string_view kStartCreatureGiven = "creature_start";

std::uint32_t creatureGold(CreatureData& store, std::uint32_t user) {
    return store.owned.gold(user);
}
// The count is raised to 0 before the cast, since a negative one would turn into a huge unsigned
// number: -1 would be sent as 4294967295.
std::uint32_t creatureItems(CreatureData& store, std::uint32_t user, std::int32_t item) {
    return static_cast<std::uint32_t>(std::max<std::int32_t>(store.owned.itemCount(user, item), 0));
}

// The evolution goes out twice, as the second and the fourth field, so both must follow it if it
// changes. skills[0] to skills[2] are the pet's skills 2 to 4.
proto::proto_userPetInfo petEntryOf(const CreatureStore::Pet& pet) {
    return {pet.index, pet.evolution, pet.pieces, pet.evolution, pet.skills[0], pet.skills[1], pet.skills[2]};
}
proto::proto_userMonsterInfo creatureEntryOf(const CreatureRow& creature) {
    return {creature.index,
            creature.level,
            creature.evolution,
            creature.reinforce,
            creature.pieces,
            creature.passives[0],
            creature.passives[1],
            0,
            0,
            0,
            0};
}

// A list read's one path parameter, the user index; empty after answering in refusal.
std::optional<std::uint32_t> creatureReader(const RouteRequest& request, PlayerStore& players,
                                            RouteReply& refusal) {
    // Text that is no number gives 400 and a number no player has gives 404. The lists refuse by
    // HTTP status because their replies are built without a result code, unlike most changes.
    const std::optional<std::uint32_t> user = route_body::decimal(request.parameters[0]);
    if (!user) {
        refusal = RouteReply::text(400, "the user index is not a number");
        return std::nullopt;
    }
    if (!players.hasUser(*user)) {
        refusal = RouteReply::text(404, "no such player");
        return std::nullopt;
    }
    return user;
}

// A list read: the user index as its path parameter, the reply built from the store.
template <class Build>
Route creatureListRoute(PlayerStore& players, std::shared_ptr<CreatureData> store, const char* path,
                        Build build) {
    // The handler holds the shared store by its own pointer, which keeps the store alive as long
    // as a route uses it, but players only by reference, so the player store must outlive the
    // route table's use of it.
    return {"GET",
            path,
            "",
            [&players, store, build](const RouteRequest& request) -> std::optional<RouteReply> {
                RouteReply refusal;
                const std::optional<std::uint32_t> user = creatureReader(request, players, refusal);
                if (!user) return refusal;
                flatbuffers::FlatBufferBuilder fbb(256);
                build(fbb, *store, *user);
                return route_body::reply(fbb);
            },
            1,
            1};
}

// A player without pets gets an empty list in the reply, not a missing one, because the vector is
// passed even when nothing was added to it.
void buildPetList(flatbuffers::FlatBufferBuilder& fbb, CreatureData& store, std::uint32_t user) {
    std::vector<proto::proto_userPetInfo> entries;
    for (const CreatureStore::Pet& pet : store.creatures.pets(user)) entries.push_back(petEntryOf(pet));
    fbb.Finish(proto::Createproto_userPetListDirect(fbb, &entries));
}

void buildCreatureList(flatbuffers::FlatBufferBuilder& fbb, CreatureData& store, std::uint32_t user) {
    std::vector<proto::proto_userMonsterInfo> entries;
    for (const CreatureRow& creature : store.creatures.creatures(user)) entries.push_back(creatureEntryOf(creature));
    fbb.Finish(proto::Createproto_userMonsterListDirect(fbb, &entries));
}

// The seals of all the player's creatures form one flat list; an entry names its creature, so the
// client can group them.
void buildSealList(flatbuffers::FlatBufferBuilder& fbb, CreatureData& store, std::uint32_t user) {
    std::vector<proto::proto_monsterGrothInfo> entries;
    for (const CreatureStore::Seal& seal : store.creatures.seals(user))
        entries.emplace_back(seal.creature, seal.seal, seal.level);
    fbb.Finish(proto::Createproto_userMonsterGrothListDirect(fbb, &entries));
}

// A change: the body as its table, the result of the work and the reply it builds.
template <class Request, class Change>
Route creatureChangeRoute(PlayerStore& players, std::shared_ptr<CreatureData> store, const char* path,
                          const char* requestTable, Change change) {
    // Request and requestTable must name the same table: the string goes to the route, while the
    // handler reads the body as Request.
    return {"POST", path, requestTable,
            [&players, store, change](const RouteRequest& request) -> std::optional<RouteReply> {
                const Request& body = *route_body::of<Request>(request);
                const std::uint32_t user = route_body::userOf(body);
                flatbuffers::FlatBufferBuilder fbb(256);
                // An unknown player is passed on as a flag instead of being refused here, because
                // the reply's table differs from change to change and only the change function can
                // build it.
                change(fbb, *store, user, players.hasUser(user), body);
                return route_body::reply(fbb);
            }};
}

// Spends the pieces the request names, then raises the creature one step; a summon starts it at
// level 1.
void evolveCreature(flatbuffers::FlatBufferBuilder& fbb, CreatureData& store, std::uint32_t user, bool known,
                    const proto::proto_updateUserMonsterEvolutionLevel& body) {
    // Works on rows in memory until all the pieces have been checked, so a refusal halfway through
    // the list writes nothing. The evolving creature may also be one of the spenders; both uses
    // then share one row.
    const auto index = static_cast<std::int32_t>(body.monster_index());
    // Every creature the change touches, the evolving one first; creatures not held yet start empty.
    std::map<std::int32_t, CreatureRow> touched;
    // Loads a row on first use and returns that same row afterwards. The references stay valid
    // while more rows are added because std::map never moves its elements; a vector in its place
    // would leave the evolving creature's reference dangling.
    const auto held = [&](std::int32_t id) -> CreatureRow& {
        auto found = touched.find(id);
        if (found == touched.end())
            found =
                touched.emplace(id, store.creatures.creature(user, id).value_or(CreatureRow{id, 0, 0, 0, 0, {0, 0}}))
                    .first;
        return found->second;
    };
    CreatureRow& creature = held(index);
    std::int32_t result = known ? kCreatureChanged : kCreatureNoSuchPlayer;
    std::vector<std::int32_t> spenders;
    if (result == kCreatureChanged && body.pieces() != nullptr) {
        for (const proto::proto_monsterPieceInfo* spent : *body.pieces()) {
            CreatureRow& spender = held(spent->monster_index());
            // The count is tested against what earlier entries have left, so a creature named
            // twice cannot spend the same pieces twice: with 10 held, entries of 6 and 6 stop at
            // the second, where 4 are left. A negative count is refused because subtracting it
            // would add pieces.
            if (spent->count() < 0 || spender.pieces < spent->count()) {
                result = kCreatureShort;
                break;
            }
            spender.pieces -= spent->count();
            spenders.push_back(spender.index);
        }
    }
    std::vector<proto::proto_monsterPieceInfo> left;
    // A refused change reports the evolution as stored, or 0 for a creature not held.
    std::int32_t evolution = store.creatures.creature(user, index).value_or(CreatureRow{}).evolution;
    if (result == kCreatureChanged) {
        // A creature not summoned yet goes from level 0 to 1, while one at level 12 stays at 12;
        // only the evolution moves on each call.
        creature.level = std::max(creature.level, 1);
        creature.evolution += 1;
        evolution = creature.evolution;
        // Read after the whole spending is done, so a creature named twice is listed twice with
        // the same final count.
        for (std::int32_t id : spenders) left.emplace_back(id, touched[id].pieces);
        // The evolving creature was put in the map before the spenders, so this loop saves it even
        // when the request spends nothing.
        for (const auto& [id, changed] : touched) {
            if (!store.creatures.setCreature(user, changed)) result = kCreatureNotStored;
        }
    }
    fbb.Finish(proto::Createproto_updateUserMonsterEvolutionLevelResultDirect(
        fbb, result, evolution, &left, known ? creatureGold(store, user) : 0));
}

// Spends one stone per level and takes the number of levels from the request: 3 levels on a level
// 5 creature with 10 stones give level 8 and leave 7 stones.
void levelCreature(flatbuffers::FlatBufferBuilder& fbb, CreatureData& store, std::uint32_t user, bool known,
                   const proto::proto_updateUserMonsterLevel& body) {
    std::optional<CreatureRow> creature =
        store.creatures.creature(user, static_cast<std::int32_t>(body.monster_index()));
    const std::int64_t stones = store.owned.itemCount(user, kCreatureLevelUpStone);
    std::int32_t result = kCreatureChanged;
    if (!known) {
        result = kCreatureNoSuchPlayer;
    } else if (!creature || creature->level < 1 || body.levels() == 0) {
        // A creature can be held below level 1 when it has pieces but was not summoned; it has to
        // be summoned through the evolution change before it can be levelled.
        result = kCreatureNoSuchPlace;
    } else if (stones < body.levels()) {
        result = kCreatureShort;
    } else {
        creature->level += static_cast<std::int32_t>(body.levels());
        if (!store.creatures.setCreature(user, *creature) ||
            !store.owned.setItemCount(user, kCreatureLevelUpStone, static_cast<std::int32_t>(stones - body.levels())))
            result = kCreatureNotStored;
    }
    // The stones are read from the store again, so the reply shows what is left after the
    // spending. The level is 0 when the creature is not held.
    fbb.Finish(proto::Createproto_updateUserMonsterLevelResult(
        fbb, result, creature ? creature->level : 0, known ? creatureGold(store, user) : 0,
        creatureItems(store, user, kCreatureLevelUpStone)));
}

void rerollPassive(flatbuffers::FlatBufferBuilder& fbb, CreatureData& store, std::uint32_t user, bool known,
                   const proto::proto_updateUserMonsterPassiveSkill& body) {
    const auto index = static_cast<std::int32_t>(body.monster_index());
    const int slot = static_cast<int>(body.slot());
    std::optional<CreatureRow> creature = store.creatures.creature(user, index);
    std::int32_t result = kCreatureChanged;
    std::int32_t kind = 0;
    if (!known) {
        result = kCreatureNoSuchPlayer;
    } else if (!creature || slot < 1 || slot > 2) {
        result = kCreatureNoSuchPlace;
    } else {
        // The next kind follows from the one the request names, not from the stored one, and wraps
        // within 1 to 20: 0 gives 1, 19 gives 20 and 20 gives 1 again. On a refusal the kind stays
        // 0.
        kind = static_cast<std::int32_t>(body.current_kind() % kCreaturePassiveKinds) + 1;
        // Slots count from 1 in the request and from 0 in the row, and the check above lets only 1
        // and 2 through.
        creature->passives[slot - 1] = kind;
        if (!store.creatures.setCreature(user, *creature)) result = kCreatureNotStored;
    }
    fbb.Finish(proto::Createproto_updateUserMonsterPassiveSkillResult(fbb, result, index, slot, kind));
}

// The pet goes one grade up (a pet not held yet is summoned at its first grade); the reply
// carries the result, the pet, the gold held and the pet's pieces and grade as they are now.
void gradePet(flatbuffers::FlatBufferBuilder& fbb, CreatureData& store, std::uint32_t user, bool known,
              const proto::proto_updateUserPetGrade& body) {
    const auto index = static_cast<std::int32_t>(body.pet_index());
    // A pet not held starts at evolution 0, which leaves the cost below null, so the summon skips
    // the price check and the gold write.
    CreatureStore::Pet pet = store.creatures.pet(user, index).value_or(CreatureStore::Pet{index, 0, 0, {0, 0, 0}});
    std::int32_t result = known ? kCreatureChanged : kCreatureNoSuchPlayer;
    // An owned pet's evolution spends its row's pieces and gold; the first grade (a summon) is free.
    const rapidjson::Value* cost = pet.evolution >= 1 ? store.petEvolution.first("level", pet.evolution) : nullptr;
    const std::int64_t pieces = cost != nullptr ? TableRows::integer(*cost, "piece") : 0;
    const std::int64_t gold = cost != nullptr ? TableRows::integer(*cost, "gold") : 0;
    std::optional<CollectionStore::Holdings> holdings = known ? store.owned.holdings(user) : std::nullopt;
    // If a row of evolution 2 asks 30 pieces, a pet with 50 goes to evolution 3 with 20 left, and
    // one with 29 is refused. Missing holdings are refused here too, which is what lets the gold
    // be taken below without another check.
    if (result == kCreatureChanged && cost != nullptr && (pet.pieces < pieces || !holdings || holdings->gold < gold))
        result = kPetEvolutionShort;
    if (result == kCreatureChanged) {
        pet.evolution += 1;
        pet.pieces -= static_cast<std::int32_t>(pieces);
        if (cost != nullptr) holdings->gold -= static_cast<std::uint32_t>(gold);
        // The holdings are written only when there was a price, since without one they may be
        // empty.
        if (!store.creatures.setPet(user, pet) || (cost != nullptr && !store.owned.setHoldings(user, *holdings)))
            result = kCreatureNotStored;
    }
    fbb.Finish(proto::Createproto_updateUserPetGradeResult(
        fbb, result, body.pet_index(), known ? static_cast<std::int32_t>(creatureGold(store, user)) : 0,
        static_cast<std::uint32_t>(std::max(pet.pieces, 0)), pet.evolution));
}

// N levels of a pet skill spend the sums of the "pet_data_exp" rows from the skill's level up,
// within the cap of the pet's evolution; the reply carries the totals after the change.
void levelPetSkill(flatbuffers::FlatBufferBuilder& fbb, CreatureData& store, std::uint32_t user, bool known,
                   const proto::proto_updateUserPetSkillLevel& body) {
    const auto index = static_cast<std::int32_t>(body.pet_index());
    // Skill types 1 to 3 of the request become slots 2 to 4, the skill numbers, and slot - 2 then
    // indexes both the pet's skills and the unlock table. Type 1 is slot 2, index 0, open from
    // evolution 1; type 3 is slot 4, index 2, open from evolution 7.
    const int slot = static_cast<int>(body.skill_type()) + 1;
    std::optional<CreatureStore::Pet> pet = known ? store.creatures.pet(user, index) : std::nullopt;
    std::optional<CollectionStore::Holdings> holdings = known ? store.owned.holdings(user) : std::nullopt;
    const std::int64_t foodHeld = known ? store.owned.itemCount(user, kPetFood) : 0;
    std::int32_t result = kCreatureChanged;
    std::int32_t level = 0;
    if (!known) {
        result = kCreatureNoSuchPlayer;
    } else if (!pet || !holdings || slot < 2 || slot > 4 || body.count() == 0 || body.count() > 10 ||
               pet->evolution < kPetSkillUnlock[slot - 2] || pet->skills[slot - 2] < 1) {
        // The order of the tests matters: the slot's range is checked before it is used as an
        // index, and the pet before it is read. The level in the reply stays 0 on this path.
        result = kPetSkillRefused;
    } else {
        level = pet->skills[slot - 2];
        const auto count = static_cast<std::int32_t>(body.count());
        const rapidjson::Value* capRow = store.petMaxLevel.first("level", pet->evolution);
        const std::int64_t cap = capRow != nullptr ? TableRows::integer(*capRow, "max_level") : 0;
        std::int64_t food = 0;
        std::int64_t gold = 0;
        // Reaching the cap is allowed, passing it is not: with a cap of 10, level 8 may rise by 2
        // but not by 3. Without a cap row the cap is 0, so the rise is refused.
        bool priced = level + count <= cap;
        // Sums the rows from the current level up to the one before the target: 2 levels from
        // level 3 add the rows of 3 and 4 and end at 5. A missing row refuses the whole rise, so
        // no step goes unpriced. The request's limit of 10 levels bounds the lookups.
        for (std::int32_t step = level; priced && step < level + count; ++step) {
            const rapidjson::Value* row = store.petExp.first("level", step);
            priced = row != nullptr;
            if (!priced) break;
            food += TableRows::integer(*row, "count");
            gold += TableRows::integer(*row, "gold");
        }
        if (!priced) {
            result = kPetSkillRefused;
        } else if (holdings->gold < gold) {
            // Gold is tested before pet food, so a player short of both is told about the gold.
            // The level in the reply is then the unchanged one.
            result = kPetGoldShort;
        } else if (foodHeld < food) {
            result = kPetFoodShort;
        } else {
            level += count;
            pet->skills[slot - 2] = level;
            holdings->gold -= static_cast<std::uint32_t>(gold);
            if (!store.creatures.setPet(user, *pet) || !store.owned.setHoldings(user, *holdings) ||
                !store.owned.setItemCount(user, kPetFood, foodHeld - food))
                result = kCreatureNotStored;
        }
    }
    fbb.Finish(proto::Createproto_updateUserPetSkillLevelResult(
        fbb, result, body.pet_index(), known ? static_cast<std::int32_t>(creatureGold(store, user)) : 0,
        known ? static_cast<std::int32_t>(creatureItems(store, user, kPetFood)) : 0, level));
}

// The material names the seal it raises and is spent on every attempt; the attempt holds only
// with protection items added.
void raiseSeal(flatbuffers::FlatBufferBuilder& fbb, CreatureData& store, std::uint32_t user, bool known,
               const proto::proto_updateUserMonsterGrothLevel& body) {
    const auto index = static_cast<std::int32_t>(body.monster_index());
    const auto material = static_cast<std::int32_t>(body.seal_item_index());
    const std::int64_t materials = store.owned.itemCount(user, material);
    const std::int64_t protections = store.owned.itemCount(user, kCreatureSealProtection);
    // Read before any check, so a refused attempt still reports the level that is kept.
    std::int32_t level = store.creatures.sealLevel(user, index, material);
    std::int32_t result = kCreatureChanged;
    if (!known) {
        result = kCreatureNoSuchPlayer;
    } else if (!store.creatures.creature(user, index)) {
        result = kCreatureNoSuchPlace;
    } else if (materials < 1 || protections < body.protection_count()) {
        result = kCreatureShort;
    } else {
        // Whether the attempt holds depends only on a protection count above 0, not on its size.
        // With 5 protections held, asking for 2 takes level 3 to 4 and leaves 3; asking for 0
        // keeps level 3, still costs the material and answers with kCreatureSealFailed.
        const bool held = body.protection_count() > 0;
        if (held) ++level;
        // The writes run left to right and stop at the first failure, with the costs before the
        // seal. An attempt that did not hold skips the seal's write, as its level did not change.
        const bool stored =
            store.owned.setItemCount(user, material, static_cast<std::int32_t>(materials - 1)) &&
            store.owned.setItemCount(user, kCreatureSealProtection,
                                      static_cast<std::int32_t>(protections - body.protection_count())) &&
            (!held || store.creatures.setSeal(user, {index, material, level}));
        result = !stored ? kCreatureNotStored : held ? kCreatureChanged : kCreatureSealFailed;
    }
    const proto::proto_monsterGrothInfo seal(index, material, level);
    fbb.Finish(proto::Createproto_updateUserMonsterGrothLevelResult(
        fbb, result, &seal, creatureItems(store, user, material),
        creatureItems(store, user, kCreatureSealProtection)));
}

// Passes the reported powers of one deck to the store, a missing list as an empty one. The reply
// is the same for a known and an unknown player, as it carries no result.
void reportPower(flatbuffers::FlatBufferBuilder& fbb, CreatureData& store, std::uint32_t user, bool known,
                 const proto::proto_updateUserHeroBattlePower_v2& body) {
    if (known) {
        std::vector<CreatureStore::Power> powers;
        if (body.powers() != nullptr) {
            for (const proto::proto_BattlePowerInfo* power : *body.powers())
                powers.push_back({power->position(), power->battle_power()});
        }
        store.creatures.setPowers(user, body.deck_index(), powers);
    }
    fbb.Finish(proto::Createproto_unreadReply(fbb));
}

// The members of one list of a content's team, in position order; empty places are left out.
std::vector<flatbuffers::Offset<proto::proto_anotherUserMember>> anotherMembers(
    flatbuffers::FlatBufferBuilder& fbb, PlayerStore& players, std::uint32_t user, std::int64_t slotType,
    const char* member) {
    std::vector<flatbuffers::Offset<proto::proto_anotherUserMember>> members;
    for (int position = 1; position <= kCreatureTeamMembers; ++position) {
        const std::int64_t id = players.teamMember(user, {"slot", slotType, member, position});
        // An id of 0 or less marks an empty place. It is skipped, so the list can be shorter than
        // five and an entry's index does not tell its position.
        if (id <= 0) continue;
        // Only the hero's id comes from the player's team; the second field is fixed at 1 and the
        // others at 0.
        const proto::proto_userHero hero(static_cast<std::uint32_t>(id), 1, 0, 0, 0, 0, 0, 0, 0, 0, 0);
        members.push_back(proto::Createproto_anotherUserMemberDirect(fbb, &hero, nullptr));
    }
    return members;
}

// Reads the player's team for one content, the slot type: up to five heroes, up to five
// supporters, one pet and one creature. The viewer is not asked for, only the player being looked
// at.
Route anotherTeamRoute(PlayerStore& players, std::shared_ptr<CreatureData> store) {
    return {
        "GET",
        "v4/user/hero/list",
        "",
        [&players, store](const RouteRequest& request) -> std::optional<RouteReply> {
            const std::optional<std::uint32_t> user = route_body::decimal(request.parameters[0]);
            const std::optional<std::uint32_t> slotType = route_body::decimal(request.parameters[1]);
            if (!user || !slotType || *slotType >= kCreatureSlotTypes)
                return RouteReply::text(400, "the user index or slot type is not a number of a content");
            if (!players.hasUser(*user)) return RouteReply::text(404, "no such player");
            flatbuffers::FlatBufferBuilder fbb(256);
            // FlatBuffers does not allow one table to be built inside another, so both member
            // lists are finished before the team that points to them is started.
            const auto heroes = anotherMembers(fbb, players, *user, *slotType, "hero");
            const auto supporters = anotherMembers(fbb, players, *user, *slotType, "supporter");
            const std::int64_t petId = players.teamMember(*user, {"slot", *slotType, "pet", 1});
            const std::int64_t creatureId = players.teamMember(*user, {"slot", *slotType, "zuvuvor", 1});
            std::optional<proto::proto_userPetInfo> pet;
            if (petId > 0) {
                // A pet placed in the team but not found in the creature store is still shown, by
                // its id with zeros; the creature below is handled alike.
                pet =
                    petEntryOf(store->creatures.pet(*user, static_cast<std::int32_t>(petId))
                                   .value_or(CreatureStore::Pet{static_cast<std::int32_t>(petId), 0, 0, {}}));
            }
            std::optional<proto::proto_userMonsterInfo> creature;
            if (creatureId > 0) {
                creature = creatureEntryOf(
                    store->creatures.creature(*user, static_cast<std::int32_t>(creatureId))
                        .value_or(CreatureRow{static_cast<std::int32_t>(creatureId), 0, 0, 0, 0, {0, 0}}));
            }
            // The pet and creature live in the optionals until this call has copied them into the
            // buffer. An empty place is passed as null, which leaves its field out of the reply.
            fbb.Finish(proto::Createproto_anotherUserTeamDirect(
                fbb, pet ? &*pet : nullptr, creature ? &*creature : nullptr, &heroes, &supporters));
            return route_body::reply(fbb);
        },
        2,
        2};
}

}  // namespace

bool CreatureRoutes::add(RouteTable& routes, const DataFolder& data, PlayerStore& players, std::string& error) {
    // One store serves all these routes; each handler keeps a share of it after this function
    // returns.
    auto store = std::make_shared<CreatureData>(players, data);
    Route all[] = {
        creatureListRoute(players, store, "v0/user/pet/readUserPetList", buildPetList),
        creatureListRoute(players, store, "v0/user/pet/readUserMonsterList", buildCreatureList),
        creatureListRoute(players, store, "v0/user/pet/readUserMonsterGrothList", buildSealList),
        creatureChangeRoute<proto::proto_updateUserMonsterEvolutionLevel>(
            players, store, "v0/user/pet/updateUserMonsterEvolutionLevel",
            "proto_updateUserMonsterEvolutionLevel", evolveCreature),
        creatureChangeRoute<proto::proto_updateUserMonsterLevel>(
            players, store, "v0/user/pet/updateUserMonsterLevel", "proto_updateUserMonsterLevel",
            levelCreature),
        creatureChangeRoute<proto::proto_updateUserMonsterPassiveSkill>(
            players, store, "v0/user/pet/updateUserMonsterPassiveSkill",
            "proto_updateUserMonsterPassiveSkill", rerollPassive),
        creatureChangeRoute<proto::proto_updateUserPetGrade>(players, store, "v0/user/pet/updateUserPetGrade",
                                                             "proto_updateUserPetGrade", gradePet),
        creatureChangeRoute<proto::proto_updateUserPetSkillLevel>(players, store, "v0/user/pet/updateUserPetSkillLevel",
                                                                  "proto_updateUserPetSkillLevel", levelPetSkill),
        creatureChangeRoute<proto::proto_updateUserMonsterGrothLevel>(
            players, store, "v0/user/pet/updateUserMonsterGrothLevel", "proto_updateUserMonsterGrothLevel",
            raiseSeal),
        creatureChangeRoute<proto::proto_updateUserHeroBattlePower_v2>(
            players, store, "v2/user/hero/updateUserHeroBattlePower", "proto_updateUserHeroBattlePower_v2",
            reportPower),
        anotherTeamRoute(players, store)};
    // Registration stops at the first route refused, with the error left by the table; the routes
    // before it have been handed over by then.
    for (Route& route : all) {
        if (!routes.add(std::move(route), error)) return false;
    }
    return true;
}

bool CreatureRoutes::addStartCreature(RouteTable& routes, const DataFolder& data, PlayerStore& players,
                                      std::string& error) {
    // Data without this creature is no error: the gift is left out and the call succeeds, so no
    // player is given a creature the tables do not know.
    if (TableRows::load(data, "zuvuvor").first("id", kStartCreature) == nullptr) return true;
    CreatureStore creatures(players);
    // The path must stay equal to that of the creature list in add, since the gift is tied to this
    // read. The handler captures its own copy of the creature store, as the local one ends with
    // this function.
    return routes.add(start_gift::beforeRead("v0/user/pet/readUserMonsterList", players, kStartCreatureGiven,
                                             [creatures](CollectionStore&, std::uint32_t user) mutable {
                                                 // One already held (summoned before the first read) stays as it is.
                                                 if (creatures.creature(user, kStartCreature)) return true;
                                                 return creatures.setCreature(
                                                     user, CreatureRow{kStartCreature, 1, 1, 0, 0, {0, 0}});
                                             }),
                      error);
}
