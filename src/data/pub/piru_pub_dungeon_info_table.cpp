/*
 * Builds the pub dungeon's tile groups from the flat rows of piru_pub_dungeon_info. Each row
 * carries both its group's identity (type, idx) and one tile, so the columns are split between a
 * parent and a child record. The callbacks then decide which group a row belongs to and whether
 * its tile is already there. The finished groups are what the tile and tile group lookups of
 * PubTables search.
 */
#include "data/game_manager.h"
#include "data/loading/gathered_table.h"
#include "data/pub/info_pub_dungeon_tile.h"
#include "data/pub/info_pub_dungeon_tile_group.h"
#include "data/pub/pub_tables.h"
#include "data/tables/pair_key.h"

namespace {

using record_table_detail::intColumn;

// Tiles gather into one group per (type, idx); a row at a position the group already has rewrites
// that tile, whatever its number, so a group holds one tile per position. Emptied before every pass.
GatheredTable<InfoPubDungeonTileGroup, InfoPubDungeonTile> piruPubDungeonInfoTable() {
    using Group = InfoPubDungeonTileGroup;
    using Tile = InfoPubDungeonTile;
    return {
        .names = {"piru_pub_dungeon_info"},
        .rules = {.update = UpdateFlag::Ignored, .empty = EmptyFirst::EveryPass},
        .parentColumns =
            {
                requiredColumn<&Group::setType>("type"),
                requiredColumn<&Group::setIdx>("idx"),
            },
        .childColumns =
            {
                requiredColumn<&Tile::setX>("x"),
                requiredColumn<&Tile::setY>("y"),
                requiredColumn<&Tile::setNum>("num"),
                requiredColumn<&Tile::setWaveIdx>("wave_idx"),
                requiredColumn<&Tile::setFType>("f_type"),
                requiredColumn<&Tile::setFIdx>("f_idx"),
                requiredColumn<&Tile::setBuffType>("buff_type"),
                columnFamily<&Tile::setRewardIdx>("reward_idx%d", 1, Tile::kRewards),
            },
        .table = [](GameManager& manager, std::string_view) -> RecordList<Group>& {
            return manager.pub().pubDungeonTileGroupList;
        },
        .sameRow =
            [](const Group& group, const JsonRow& row) {
                // Both parts have to agree: a row of type 1, idx 2 does not belong to the group of
                // type 1, idx 3. The two pairKey callbacks below express the same identity, so a
                // change to what makes a group must be made in all three.
                return group.getType() == intColumn(row, "type") && group.getIdx() == intColumn(row, "idx");
            },
        .parentGroup = [](const Group& group) { return pairKey(group.getType(), group.getIdx()); },
        .rowGroup = [](const RowMembers& row) { return pairKey(intColumn(row, "type"), intColumn(row, "idx")); },
        .add = [](Group& group, Tile* tile) { group.addTile(tile); },
        .clearChildren = [](Group& group) { group.clearTiles(); },
        .findChild = [](const Group& group, const JsonRow& row) -> Tile* {
            // The number takes no part in the match, although GetInfoPubDungeonTile searches by it
            // later: rows with x 2, y 3, num 5 and then x 2, y 3, num 9 end as one tile numbered
            // 9.
            return group.getTile(intColumn(row, "x"), intColumn(row, "y"));
        },
        .mergeChildren = true,
    };
}

}  // namespace

GAME_TABLE(piru_pub_dungeon_info_table) { registerTable(registry, piruPubDungeonInfoTable()); }
