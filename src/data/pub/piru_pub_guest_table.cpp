/*
 * Loads the pub's guests from piru_pub_guest into PubTables::pubGuestList, with the columns level1
 * up to Guest::kLevels handed to setQuest.
 */
#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/pub/info_pub_guest.h"
#include "data/pub/pub_tables.h"

namespace {

// Known by the NPC type and index: a refresh rewrites the table's own lookup's record of them.
RecordTable<InfoPubGuest> piruPubGuestTable() {
    using Guest = InfoPubGuest;
    return {
        .names = {"piru_pub_guest"},
        .columns =
            {
                requiredColumn<&Guest::setNpcType>("pub_npc_type"),
                requiredColumn<&Guest::setNpcIdx>("pub_npc_idx"),
                requiredColumn<&Guest::setResourceIdx>("resource_idx"),
                requiredColumn<&Guest::setNpcName>("pub_npc_name"),
                requiredColumn<&Guest::setListType>("listup_type"),
                columnFamily<&Guest::setQuest>("level%d", 1, Guest::kLevels),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Guest>& {
            return manager.pub().pubGuestList;
        },
        .existingRow =
            [](GameManager& manager, std::string_view, const JsonRow& row) {
                // Neither column is enough alone: guests of type 2 with indexes 1 and 2 are two
                // records, and GetInfoPubGuest(2) returns both. The overload with two arguments
                // picks the single record to rewrite, so its comparison also decides which rows
                // count as the same guest.
                return manager.pub().GetInfoPubGuest(record_table_detail::intColumn(row, "pub_npc_type"),
                                                     record_table_detail::intColumn(row, "pub_npc_idx"));
            },
    };
}

}  // namespace

GAME_TABLE(piru_pub_guest_table) { registerTable(registry, piruPubGuestTable()); }
