/*
 * Registers the dungeon_defense table, which fills one InfoDungeonDefense per level in
 * defenseList. The column list is built in stages: level and tower values, rewards, relics for
 * grades 3 to 5, then the seven days with their monsters and pattern. Templates bind each grade
 * and day to its setter at compile time, so the calls that build the list only supply the column
 * names.
 */
#include <string_view>
#include <vector>

#include "data/dungeons/dungeon_tables.h"
#include "data/dungeons/info_dungeon_defense.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

using DefenseLevel = InfoDungeonDefense;

// Grade 3 to 5: its ratio, then its seven relics.
template <int Grade>
void addDefenseRelicGrade(std::vector<Column<DefenseLevel>>& columns, const char* relicPattern) {
    // The range runs from the grade to itself, so the family is a single column: grade 3 gives
    // 3_ratio. Ratios and relics may be null in a row.
    columns.push_back(
        columnFamily<&DefenseLevel::setRelicRatioOf>("%d_ratio", Grade, Grade, ColumnRule::Nullable));
    // The %d here is the relic's number, not the grade: for grade 3 the names run from 3_1_idx to
    // 3_7_idx.
    columns.push_back(columnFamily<&DefenseLevel::setRelicIndexOf<Grade>>(
        relicPattern, 1, DefenseLevel::kRelicsPerGrade, ColumnRule::Nullable));
}

// Day key 0 (Monday) to 6: the five monster slots of the day, then its pattern.
template <int Day>
void addDefenseDay(std::vector<Column<DefenseLevel>>& columns, const char* monsterPattern,
                   const char* pattern) {
    // Day columns carry no Nullable rule, unlike rewards and relics. Monday's slots are mon_m1 to
    // mon_m5.
    columns.push_back(
        columnFamily<&DefenseLevel::setDayMonsterOf<Day>>(monsterPattern, 1, DefenseLevel::kDayMonsters));
    columns.push_back(requiredColumn<&DefenseLevel::setDayPattern<Day>>(pattern));
}

// The three reward families are interleaved so that the type, index and count of one reward stand
// together: r_type1, r_idx1, r_cnt1, then r_type2.
std::vector<Column<DefenseLevel>> defenseLevelColumns() {
    std::vector<Column<DefenseLevel>> columns = columnsInOrder<DefenseLevel>({
        {
            requiredColumn<&DefenseLevel::setIdx>("idx"),
            requiredColumn<&DefenseLevel::setLevel>("lv"),
            requiredColumn<&DefenseLevel::setEvolutionLevel>("e_lv"),
            requiredColumn<&DefenseLevel::setReinforceLevel>("r_lv"),
            requiredColumn<&DefenseLevel::setTowerLevel>("t_lv"),
            requiredColumn<&DefenseLevel::setTowerHp>("t_hp"),
            requiredColumn<&DefenseLevel::setTowerAg>("t_ag"),
        },
        interleaved<DefenseLevel>({
            columnFamily<&DefenseLevel::setRewardTypeOf>("r_type%d", 1, DefenseLevel::kRewards,
                                                         ColumnRule::Nullable),
            columnFamily<&DefenseLevel::setRewardIdxOf>("r_idx%d", 1, DefenseLevel::kRewards,
                                                        ColumnRule::Nullable),
            columnFamily<&DefenseLevel::setRewardCountOf>("r_cnt%d", 1, DefenseLevel::kRewards,
                                                          ColumnRule::Nullable),
        }),
    });
    // The grade appears twice, as template argument and as the digit in the pattern. Nothing ties
    // the two together, so a mismatch would compile and file relics under another grade.
    addDefenseRelicGrade<3>(columns, "3_%d_idx");
    addDefenseRelicGrade<4>(columns, "4_%d_idx");
    addDefenseRelicGrade<5>(columns, "5_%d_idx");
    // Days count from Monday as 0 to Sunday as 6, unlike the C library's tm_wday, where Sunday is
    // 0. The number and the name prefix must be changed together.
    addDefenseDay<0>(columns, "mon_m%d", "mon_ptn");
    addDefenseDay<1>(columns, "tue_m%d", "tue_ptn");
    addDefenseDay<2>(columns, "wed_m%d", "wed_ptn");
    addDefenseDay<3>(columns, "thu_m%d", "thu_ptn");
    addDefenseDay<4>(columns, "fri_m%d", "fri_ptn");
    addDefenseDay<5>(columns, "sat_m%d", "sat_ptn");
    addDefenseDay<6>(columns, "sun_m%d", "sun_ptn");
    return columns;
}

// One relic defense level per row. A refresh finds the level as the entry screens do, levels
// below 2 as level 1, and rewrites its rewards, relics and days entry by entry.
RecordTable<DefenseLevel> dungeonDefenseTable() {
    return {
        .names = {"dungeon_defense"},
        .columns = defenseLevelColumns(),
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<DefenseLevel>& {
            // New levels are filed here, while the lookup below finds the level a refresh
            // rewrites; both must work on the same list.
            return manager.dungeons().defenseList;
        },
        .existing = [](GameManager& manager,
                       std::int32_t key) { return manager.dungeons().GetDungeonDefenseInfo(key, false); },
    };
}

}  // namespace

GAME_TABLE(dungeon_defense_table) { registerTable(registry, dungeonDefenseTable()); }
