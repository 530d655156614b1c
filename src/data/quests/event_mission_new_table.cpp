/*
 * Describes how rows of "event_mission_new" become InfoWeekMission records and registers that
 * description as a game table. Each column hands its value to one setter, and the records land in
 * the quest tables' weekMissionList, which the GetWeekMission lookups read. A record and a row are
 * matched on the same three fields that the fullest of those lookups takes.
 */
#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/quests/info_week_mission.h"
#include "data/quests/quest_tables.h"

namespace {

RecordTable<InfoWeekMission> weekMissionTable() {
    using Mission = InfoWeekMission;
    // The number in a reward setter is the slot counted from 1, while the getters count from 0:
    // "reward_type2" fills slot 2, which getRewardType(1) reads.
    return {
        .names = {"event_mission_new"},
        .columns =
            {
                requiredColumn<&Mission::setWeekIdx>("week_idx"),
                requiredColumn<&Mission::setEventType>("event_type"),
                requiredColumn<&Mission::setEventIdx>("event_idx"),
                requiredColumn<&Mission::setTitleKey>("event_title"),
                requiredColumn<&Mission::setEventCount>("event_count"),
                requiredColumn<&Mission::setRewardTypeOf<1>>("reward_type"),
                requiredColumn<&Mission::setRewardIndexOf<1>>("reward_idx"),
                requiredColumn<&Mission::setRewardCountOf<1>>("reward_count"),
                requiredColumn<&Mission::setRewardTypeOf<2>>("reward_type2"),
                requiredColumn<&Mission::setRewardIndexOf<2>>("reward_idx2"),
                requiredColumn<&Mission::setRewardCountOf<2>>("reward_count2"),
                requiredColumn<&Mission::setRewardTypeOf<3>>("reward_type3"),
                requiredColumn<&Mission::setRewardIndexOf<3>>("reward_idx3"),
                requiredColumn<&Mission::setRewardCountOf<3>>("reward_count3"),
                requiredColumn<&Mission::setUrl1>("url_1"),
                requiredColumn<&Mission::setUrl2>("url_2"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoWeekMission>& {
            return manager.quests().weekMissionList;
        },
        // A mission is known by its week, its kind (in 8 bits) and its number.
        .sameRow =
            [](const InfoWeekMission& mission, const JsonRow& row) {
                using record_table_detail::intColumn;
                // setEventType keeps only 8 bits, so the row's value must be narrowed the same
                // way: 257 is stored as 1, and without the cast that record would not match its
                // own row.
                return mission.getWeekIdx() == intColumn(row, "week_idx") &&
                       mission.getEventType() == static_cast<std::uint8_t>(intColumn(row, "event_type")) &&
                       mission.getEventIdx() == intColumn(row, "event_idx");
            },
    };
}

}  // namespace

GAME_TABLE(event_mission_new_table) { registerTable(registry, weekMissionTable()); }
