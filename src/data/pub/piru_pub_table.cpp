/*
 * Loads the pub's own levels from piru_pub into PubTables::pubList, one InfoPub for each row,
 * keyed by level.
 */
#include "data/game_manager.h"
#include "data/loading/record_table.h"
#include "data/pub/info_pub.h"
#include "data/pub/pub_tables.h"

namespace {

RecordTable<InfoPub> piruPubTable() {
    // Columns are found by these exact strings, pub_innner_npc and pub_innner_interior included,
    // so respelling one here without the data would leave a required column unmatched.
    return {
        .names = {"piru_pub"},
        .columns =
            {
                requiredColumn<&InfoPub::setLevel>("level"),
                requiredColumn<&InfoPub::setPubOuter>("pub_outer"),
                requiredColumn<&InfoPub::setInteriorNPCIdx>("pub_innner_npc"),
                requiredColumn<&InfoPub::setInteriorObjectIdx>("pub_innner_interior"),
                requiredColumn<&InfoPub::setCapacity>("pub_capacity"),
                requiredColumn<&InfoPub::setQuestLimit>("pub_quest_limit"),
                requiredColumn<&InfoPub::setCustomer>("pub_customer"),
                requiredColumn<&InfoPub::setEXP>("pub_exp"),
                requiredColumn<&InfoPub::setType>("type"),
                requiredColumn<&InfoPub::setIdx>("idx"),
                requiredColumn<&InfoPub::setCount>("count"),
            },
        .table = [](GameManager& manager, std::string_view, std::int32_t) -> RecordList<InfoPub>& {
            // GetNextInfoPub steps through this list by asking for level + 1, so levels should
            // follow one another without gaps: with rows 1, 2 and 4, the step from 2 looks for 3
            // and not for 4.
            return manager.pub().pubList;
        },
        .keyColumn = "level",
        .keyOf = &InfoPub::getLevel,
    };
}

}  // namespace

GAME_TABLE(piru_pub_table) { registerTable(registry, piruPubTable()); }
