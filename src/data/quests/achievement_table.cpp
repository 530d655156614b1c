/*
 * Gathers the rows of the achievement table into one InfoAchievement per idx, each row adding an
 * AchievementLevel, and stores the result in QuestTables' achievementList.
 */
#include "data/game_manager.h"
#include "data/loading/gathered_table.h"
#include "data/quests/info_achievement.h"
#include "data/quests/quest_tables.h"

namespace {

// Each row is one level of the achievement of its idx; as with daily quests, a reload refills the
// levels and keeps the player's level and count.
GatheredTable<InfoAchievement, AchievementLevel> achievementTable() {
    using Level = AchievementLevel;
    // Only idx is written to the achievement itself; every other column goes to a level. Three
    // rows with idx 7 thus give one achievement with three levels. The child columns run
    // quest_title, quest_desc, quest_count, then reward1_type, reward1_idx, reward1_count,
    // reward2_type and onwards to Level::kRewards.
    return {
        .names = {"achievement"},
        .rules = {.update = UpdateFlag::Ignored},
        .parentColumns = {requiredColumn<&InfoAchievement::setIdx>("idx")},
        .childColumns = columnsInOrder<Level>({
            {
                requiredColumn<&Level::setTitleKey>("quest_title"),
                requiredColumn<&Level::setDescKey>("quest_desc"),
                requiredColumn<&Level::setQuestCount>("quest_count"),
            },
            interleaved<Level>({
                columnFamily<&Level::setRewardType>("reward%d_type", 1, Level::kRewards),
                columnFamily<&Level::setRewardIdx>("reward%d_idx", 1, Level::kRewards),
                columnFamily<&Level::setRewardCount>("reward%d_count", 1, Level::kRewards),
            }),
        }),
        .table = [](GameManager& manager, std::string_view) -> RecordList<InfoAchievement>& {
            // These records hold player progress beside the table data, so a reload must find them
            // again by idx and swap their levels; emptying the list would lose that progress.
            return manager.quests().achievementList;
        },
        .keyOf = &InfoAchievement::getIdx,
        .add = [](InfoAchievement& achievement,
                  AchievementLevel level) { achievement.addLevel(std::move(level)); },
        .clearChildren = [](InfoAchievement& achievement) { achievement.clearLevels(); },
    };
}

}  // namespace

GAME_TABLE(achievement_table) { registerTable(registry, achievementTable()); }
