/*
 * Registers the zuvuvor table, which fills InfoMonster records in zuvuvorList and names the
 * player's creature of the same id as a copy. Rows out of use are dropped early; for the others
 * the finishing step picks monster or boss by rarity, derives the order, then loads the skills and
 * stores the table's seals.
 */
#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

#include "data/characters/character_columns.h"
#include "data/characters/character_tables.h"
#include "data/characters/info_monster.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

// Rarities from this one on are boss-kind creatures.
constexpr int kBossRarity = 4;
// The order is this minus the rarity, so rarity 5 gets order 0 and rarity 1 gets order 4: an
// ascending sort by order puts the rarest first.
constexpr int kLastRarityOrder = 5;

// The use_unuse column must stay directly behind the shared character columns, because skipAfter
// below counts those plus one. A column put in between would move the switch past that point.
std::vector<Column<InfoMonster>> zuvuvorColumns() {
    return columnsInOrder<InfoMonster>({
        characterColumns<InfoMonster>(),
        {
            checkedColumn<InfoMonster, int>("use_unuse"),
            requiredColumn<&InfoMonster::setRarity>("rarity"),
            requiredColumn<&InfoMonster::setBornArea>("born_area"),
            reinforceMaterialColumns(),
            requiredColumn<&InfoUnit::setParkCost>("park_cost"),
            requiredColumn<&InfoUnit::setParkCooltime>("park_cooltime"),
            requiredColumn<&InfoUnit::setParkMoveSpeed>("park_move_speed"),
            columnFamily<&InfoMonster::setTableSealIdx>("seal%d", 1, InfoMonster::kSeals),
        },
    });
}

RecordTable<InfoMonster> zuvuvorTable() {
    const std::vector<Column<InfoMonster>> columns = zuvuvorColumns();
    return {
        .names = {"zuvuvor"},
        .columns = columns,
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoMonster>& {
            return manager.characters().zuvuvorList;
        },
        .keyColumn = "id",
        .keyOf = &InfoMonster::getIdx,
        .finish =
            [](InfoMonster& record) {
                // Rarity 3 still settles as a monster, rarity 4 as a boss. The rarity comes from
                // the row, so this choice has to wait until the columns are read.
                settleCharacter(
                    record,
                    record.getRarity() < kBossRarity ? E_CHARACTER_TYPE::MONSTER : E_CHARACTER_TYPE::BOSS,
                    false);
                // The player's creatures keep their own order.
                // In 64 bits: a rarity from a hostile row must not overflow the order.
                if (!record.getIsZuvuvor()) {
                    // With the lowest int as rarity, the difference is 5 + 2147483648 =
                    // 2147483653, which the clamp below brings down to 2147483647.
                    const std::int64_t order = std::int64_t{kLastRarityOrder} - record.getRarity();
                    record.setOrder(static_cast<int>(std::clamp<std::int64_t>(
                        order, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
                }
                record.loadSkillInfo();
                record.storeTableSeals();
            },
        .playerCopies = [](GameManager& manager,
                           std::int32_t id) { return copiesOf(manager.characters().GetPlayerZuvuvor(id)); },
        // A creature out of use is skipped once its switch has been read.
        .skipRow = [](const JsonRow& row) { return record_table_detail::intColumn(row, "use_unuse") == 0; },
        .skipAfter = characterColumns<InfoMonster>().size() + 1,
    };
}

}  // namespace

GAME_TABLE(zuvuvor_table) { registerTable(registry, zuvuvorTable()); }
