/*
 * Reads the numbered reward columns of a table row and turns them into reward records for a reply.
 * Slot selection happens in rewardsOf for every path; pay and payRange then only write records,
 * while payKept passes the same rewards to the crediting code along with the player store.
 */
#include "table_rewards.h"

#include <cstdint>
#include <string>

#include "table_rows.h"
#include "town_rewards.h"

namespace table_rewards {

namespace {

std::int32_t slotValue(const rapidjson::Value& row, std::string name, int slot) {
    // Slot 2 turns "reward%d_type" into "reward2_type". Only the first "%d" is replaced, and a
    // name without one is read unchanged for every slot.
    const std::size_t at = name.find("%d");
    if (at != std::string::npos) name.replace(at, 2, std::to_string(slot));
    return static_cast<std::int32_t>(TableRows::integer(row, name.c_str()));
}

}  // namespace

void pay(flatbuffers::FlatBufferBuilder& fbb, const rapidjson::Value& row, int slots, Offsets& paid,
         const Columns& columns) {
    payRange(fbb, row, 1, slots, paid, columns);
}

void payRange(flatbuffers::FlatBufferBuilder& fbb, const rapidjson::Value& row, int first, int last, Offsets& paid,
              const Columns& columns) {
    for (const TownStore::Reward& reward : rewardsOf(row, first, last, columns))
        paid.push_back(town_rewards::recordOf(fbb, reward));
}

std::vector<TownStore::Reward> rewardsOf(const rapidjson::Value& row, int first, int last, const Columns& columns) {
    std::vector<TownStore::Reward> rewards;
    for (int slot = first; slot <= last; ++slot) {
        const std::int32_t type = slotValue(row, columns.type, slot);
        // An absent type column also reads as 0. The slot is skipped without ending the loop, so
        // later slots still pay.
        if (type == 0) continue;
        rewards.push_back({type, slotValue(row, columns.index, slot), slotValue(row, columns.count, slot)});
    }
    return rewards;
}

void payKept(flatbuffers::FlatBufferBuilder& fbb, PlayerStore& players, std::uint32_t user, const rapidjson::Value& row,
             int slots, Offsets& paid, const Columns& columns) {
    town_rewards::creditAll(fbb, players, user, rewardsOf(row, 1, slots, columns), paid);
}

}  // namespace table_rewards
