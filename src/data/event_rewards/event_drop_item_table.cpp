/*
 * Registers how event drop rows are loaded into the event rewards' drop list. A drop is identified
 * by three columns together, so the table supplies its own lookup of the existing record where a
 * single key would not do.
 */
#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_event_drop_item.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

using record_table_detail::intColumn;

RecordTable<InfoEventDropItem> eventDropItemTable() {
    using Drop = InfoEventDropItem;
    return {
        .names = {"event_drop_item"},
        .columns =
            {
                requiredColumn<&Drop::setIdx>("idx"),
                requiredColumn<&Drop::setFieldType>("f_type"),
                requiredColumn<&Drop::setFieldIdx>("f_idx"),
                requiredColumn<&Drop::setDropIdx>("d_idx"),
                requiredColumn<&Drop::setDropType>("d_type"),
                requiredColumn<&Drop::setDropCount>("d_cnt"),
                requiredColumn<&Drop::setDropProb>("d_prob"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Drop>& {
            return manager.eventRewards().eventDropItemList;
        },
        .existingRow = [](GameManager& manager, std::string_view, const JsonRow& row) {
            // The key is read straight from the row. Rows with idx 1 and f_type 2 but f_idx 3 and
            // 4 are looked up as different drops; d_idx and d_type take no part in the lookup.
            return manager.eventRewards().GetInfoEventDropItem(intColumn(row, "idx"), intColumn(row, "f_type"),
                                                               intColumn(row, "f_idx"));
        },
    };
}

}  // namespace

GAME_TABLE(event_drop_item_table) { registerTable(registry, eventDropItemTable()); }
