#include "data/event_rewards/event_reward_tables.h"
#include "data/event_rewards/info_event_quest.h"
#include "data/game_manager.h"
#include "data/loading/record_table.h"

namespace {

// The newcomer event's quests come from elsewhere; its rows are accepted and kept nowhere.
constexpr int kNewcomerEvent = 46;

// A quest is known by its event and its index: a refresh rewrites it in place, keeping the
// player's progress and reward flag, instead of adding it again.
RecordTable<InfoEventQuest> eventQuestTable() {
    using Quest = InfoEventQuest;
    return {
        .names = {"event_quest"},
        .columns =
            {
                requiredColumn<&Quest::setEventIdx>("eventidx"),
                requiredColumn<&Quest::setIdx>("idx"),
                requiredColumn<&Quest::setCategory>("category_idx"),
                requiredColumn<&Quest::setTitle>("quest_title"),
                requiredColumn<&Quest::setDesc>("quest_desc"),
                requiredColumn<&Quest::setQuestType>("quest_type"),
                requiredColumn<&Quest::setQuestIdx1>("quest_idx1"),
                requiredColumn<&Quest::setQuestIdx2>("quest_idx2"),
                requiredColumn<&Quest::setQuestCount>("quest_count"),
                requiredColumn<&Quest::setRewardType>("reward_type"),
                requiredColumn<&Quest::setRewardIdx>("reward_idx"),
                requiredColumn<&Quest::setRewardCount>("reward_count"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Quest>& {
            return manager.eventRewards().eventQuestList;
        },
        .existingRow = [](GameManager& manager, std::string_view, const JsonRow& row) {
            return manager.eventRewards().GetInfoEventQuest(record_table_detail::intColumn(row, "eventidx"),
                                                             record_table_detail::intColumn(row, "idx"));
        },
        .skipRow = [](const JsonRow& row) { return record_table_detail::intColumn(row, "eventidx") == kNewcomerEvent; },
        .skipAfter = 1,
    };
}

}  // namespace

GAME_TABLE(event_quest_table) { registerTable(registry, eventQuestTable()); }
