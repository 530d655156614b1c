/*
 * Loads piru_pub_guest_quest into PubTables::pubGuestQuestList, where GetInfoPubGuestQuest finds a
 * quest by its idx.
 */
#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/pub/info_pub_guest_quest.h"
#include "data/pub/pub_tables.h"

namespace {

RecordTable<InfoPubGuestQuest> piruPubGuestQuestTable() {
    using Quest = InfoPubGuestQuest;
    return {
        .names = {"piru_pub_guest_quest"},
        .columns =
            {
                requiredColumn<&Quest::setIdx>("idx"),
                requiredColumn<&Quest::setType>("type"),
                requiredColumn<&Quest::setTypeIdx>("type_idx"),
                requiredColumn<&Quest::setCount>("count"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<Quest>& {
            // Must be the member list itself, returned by reference: GetInfoPubGuestQuest searches
            // this same list, and records put in a copy would never be found.
            return manager.pub().pubGuestQuestList;
        },
        .keyOf = &Quest::getIdx,
    };
}

}  // namespace

GAME_TABLE(piru_pub_guest_quest_table) { registerTable(registry, piruPubGuestQuestTable()); }
