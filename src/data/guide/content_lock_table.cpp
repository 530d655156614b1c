/*
 * Registers the content lock table: its columns fill one InfoContentLock per row, and the guide
 * tables supply both the list and the lookup by idx.
 */
#include "data/game_manager.h"
#include "data/guide/guide_tables.h"
#include "data/guide/info_content_lock.h"
#include "data/loading/record_table.h"

namespace {

// A refresh rewrites the first lock of the row's content.
RecordTable<InfoContentLock> contentLockTable() {
    using Lock = InfoContentLock;
    // The unlock columns are stored as they come, without a check of type against index. What
    // unlock_idx means depends on unlock_type: a main quest for the quest kinds, a level for
    // kAccountLevel and kPubLevel.
    return {
        .names = {"content_lock"},
        .columns =
            {
                requiredColumn<&Lock::setIdx>("idx"),
                requiredColumn<&Lock::setOrder>("order"),
                requiredColumn<&Lock::setWeekOrder>("week_order"),
                requiredColumn<&Lock::setMonthOrder>("month_order"),
                requiredColumn<&Lock::setUnlock_type>("unlock_type"),
                requiredColumn<&Lock::setUnlock_idx>("unlock_idx"),
                requiredColumn<&Lock::setUnlock_toast>("unlock_toast"),
                requiredColumn<&Lock::setTutorial_idx>("tutorial_idx"),
                requiredColumn<&Lock::setQuest_idx>("quest_idx"),
                requiredColumn<&Lock::setTileOpen>("tile_open"),
                requiredColumn<&Lock::setTileX>("tile_x"),
                requiredColumn<&Lock::setTileY>("tile_y"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Lock>& {
            // Later code reaches a lock through its idx, so idx should be unique within this list.
            return manager.guide().contentLockList;
        },
        .existing = [](GameManager& manager, std::int32_t idx) { return manager.guide().GetInfoContentLock(idx); },
    };
}

}  // namespace

GAME_TABLE(content_lock_table) { registerTable(registry, contentLockTable()); }
