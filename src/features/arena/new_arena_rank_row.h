#pragma once
#include <algorithm>
#include <cstdint>

#include "arena_generated.h"
#include "features/arena/arena_hub_look.h"
#include "ui/rank/cell_rank_list.h"

// A new arena ranking entry on a ranking row, as the hub's ranking view and the ranking popup show
// it: a negative point reads as 0, and the entry's records 1, 3 and 2 fill the row's record cells.
inline void showNewArenaRankEntry(CellRankList& row, int index,
                                  const GameWeb::Document::Protocol::Definition::proto_userArenaRankingInfo_v4& entry) {
    row.setData(index, RANKLIST_NEW_ARENA, static_cast<int>(entry.user_idx()), arena_hub_look::textOf(entry.nickname()),
                entry.portrait(), entry.rank(), static_cast<std::uint64_t>(std::max(0, entry.point())),
                arena_hub_look::textOf(entry.guild_name()), entry.emblem_0(), entry.emblem_1(), entry.emblem_2(),
                entry.record_1(), entry.record_3(), entry.record_2(), entry.grade() + 1);
}
