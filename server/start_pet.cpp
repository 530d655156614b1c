#include <cstdint>
#include <optional>
#include <vector>

#include "creature_routes.h"
#include "creature_store.h"
#include "player_store.h"
#include "start_gift_route.h"
#include "table_rows.h"

namespace {

constexpr const char* kStartPetsGiven = "start_pets";
// An evolution or skill level beyond the shipped tables' is taken as a damaged row.
constexpr std::int64_t kHighestStartLevel = 100;
// More pet food than this in one row is taken as a damaged row.
constexpr std::int64_t kMostStartFood = 100000;

// Deck indices the team store keeps: the saved decks and the fixed keys of the other teams.
constexpr std::int64_t kHighestDeckKey = 1000;
// The reads a new player's first session may send first: the team list (the loading's first team
// read) and the pet list. Whichever comes first makes the gift.
constexpr const char* kGiftReads[] = {"v0/user/hero/slot/all/list", "v0/user/pet/readUserPetList"};

bool inside(std::int64_t value) { return value >= 0 && value <= kHighestStartLevel; }

struct StartPet {
    CreatureStore::Pet pet;
    // The teams (deck indices) the pet stands in as their pet.
    std::vector<std::int64_t> decks;
    // Pet food given with it.
    std::int64_t food = 0;
};

// The row's "decks": deck indices; none, or a damaged list, gives no place.
std::optional<std::vector<std::int64_t>> decksOf(const rapidjson::Value& row) {
    std::vector<std::int64_t> decks;
    const auto found = row.FindMember("decks");
    if (found == row.MemberEnd()) return decks;
    if (!found->value.IsArray()) return std::nullopt;
    for (const rapidjson::Value& deck : found->value.GetArray()) {
        if (!deck.IsInt64() || deck.GetInt64() < 0 || deck.GetInt64() > kHighestDeckKey) return std::nullopt;
        decks.push_back(deck.GetInt64());
    }
    return decks;
}

// The server's "start_pet" rows whose pet the pet table holds.
std::vector<StartPet> startPets(const TableRows& rows, const TableRows& pets) {
    std::vector<StartPet> given;
    for (const rapidjson::Value& row : rows.rows()) {
        if (!row.IsObject()) continue;
        const std::int64_t index = TableRows::integer(row, "pet");
        const std::int64_t values[] = {TableRows::integer(row, "evolution"), TableRows::integer(row, "pieces"),
                                       TableRows::integer(row, "skill2"), TableRows::integer(row, "skill3"),
                                       TableRows::integer(row, "skill4")};
        bool usable = index > 0 && pets.first("id", index) != nullptr;
        for (const std::int64_t value : values) usable = usable && inside(value);
        const std::optional<std::vector<std::int64_t>> decks = decksOf(row);
        const std::int64_t food = TableRows::integer(row, "food");
        if (!usable || !decks || food < 0 || food > kMostStartFood) continue;
        given.push_back({{static_cast<std::int32_t>(index), static_cast<std::int32_t>(values[0]),
                          static_cast<std::int32_t>(values[1]),
                          {static_cast<std::int32_t>(values[2]), static_cast<std::int32_t>(values[3]),
                           static_cast<std::int32_t>(values[4])}},
                         *decks,
                         food});
    }
    return given;
}

}  // namespace

bool CreatureRoutes::addStartPets(RouteTable& routes, const DataFolder& data, PlayerStore& players,
                                  std::string& error) {
    const std::vector<StartPet> pets = startPets(TableRows::load(data, "start_pet"), TableRows::load(data, "pet"));
    if (pets.empty()) return true;
    CreatureStore creatures(players);
    PlayerStore* teams = &players;
    const auto give = [creatures, teams, pets](CollectionStore& store, std::uint32_t user) mutable {
        std::int64_t food = 0;
        for (const StartPet& start : pets) {
            // One held already stays as it is.
            if (!creatures.pet(user, start.pet.index) && !creatures.setPet(user, start.pet)) return false;
            for (const std::int64_t deck : start.decks) {
                // A team that has a pet keeps it.
                const TeamPlace place{"deck", deck, "pet", 1};
                if (teams->teamMember(user, place) == 0 && !teams->setTeamMember(user, place, start.pet.index))
                    return false;
            }
            food += start.food;
        }
        // Last, so that a gift tried again after a failure does not give the food twice.
        return food == 0 || store.setItemCount(user, CreatureRoutes::kPetFood,
                                               store.itemCount(user, CreatureRoutes::kPetFood) + food);
    };
    for (const char* read : kGiftReads) {
        if (!routes.add(start_gift::beforeRead(read, players, kStartPetsGiven, give), error)) return false;
    }
    return true;
}
