#include <cstdint>
#include <optional>
#include <vector>

#include "creature_routes.h"
#include "creature_store.h"
#include "start_gift_route.h"
#include "table_rows.h"

namespace {

constexpr const char* kStartPetsGiven = "start_pets";
// An evolution or skill level beyond the shipped tables' is taken as a damaged row.
constexpr std::int64_t kHighestStartLevel = 100;

bool inside(std::int64_t value) { return value >= 0 && value <= kHighestStartLevel; }

// The server's "start_pet" rows whose pet the pet table holds.
std::vector<CreatureStore::Pet> startPets(const TableRows& rows, const TableRows& pets) {
    std::vector<CreatureStore::Pet> given;
    for (const rapidjson::Value& row : rows.rows()) {
        if (!row.IsObject()) continue;
        const std::int64_t index = TableRows::integer(row, "pet");
        const std::int64_t values[] = {TableRows::integer(row, "evolution"), TableRows::integer(row, "pieces"),
                                       TableRows::integer(row, "skill2"), TableRows::integer(row, "skill3"),
                                       TableRows::integer(row, "skill4")};
        bool usable = index > 0 && pets.first("id", index) != nullptr;
        for (const std::int64_t value : values) usable = usable && inside(value);
        if (!usable) continue;
        given.push_back({static_cast<std::int32_t>(index), static_cast<std::int32_t>(values[0]),
                         static_cast<std::int32_t>(values[1]),
                         {static_cast<std::int32_t>(values[2]), static_cast<std::int32_t>(values[3]),
                          static_cast<std::int32_t>(values[4])}});
    }
    return given;
}

}  // namespace

bool CreatureRoutes::addStartPets(RouteTable& routes, const DataFolder& data, PlayerStore& players,
                                  std::string& error) {
    const std::vector<CreatureStore::Pet> pets = startPets(TableRows::load(data, "start_pet"), TableRows::load(data, "pet"));
    if (pets.empty()) return true;
    CreatureStore creatures(players);
    return routes.add(start_gift::beforeRead("v0/user/pet/readUserPetList", players, kStartPetsGiven,
                                             [creatures, pets](CollectionStore&, std::uint32_t user) mutable {
                                                 for (const CreatureStore::Pet& pet : pets) {
                                                     // One held already stays as it is.
                                                     if (creatures.pet(user, pet.index)) continue;
                                                     if (!creatures.setPet(user, pet)) return false;
                                                 }
                                                 return true;
                                             }),
                      error);
}
