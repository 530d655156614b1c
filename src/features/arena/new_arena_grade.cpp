/*
 * Both lookups read arena kind 3 from the ranking tables afresh on each call and replace a missing
 * record with a fallback, so callers never handle null.
 */
#include "features/arena/new_arena_grade.h"

#include "data/game_manager.h"
#include "data/rankings/ranking_records.h"
#include "data/rankings/ranking_tables.h"

namespace new_arena_grade {

namespace {

constexpr int kFallbackIcon = 1;

}  // namespace

int icon(int gradeIdx) {
    const InfoArena* record = GameManager::getInstance().rankings().GetArenaInfo(kArenaKind, gradeIdx);
    return record != nullptr ? record->getIcon() : kFallbackIcon;
}

std::string name(int gradeIdx) {
    const RankingTables& grades = GameManager::getInstance().rankings();
    const InfoArena* record = grades.GetArenaInfo(kArenaKind, gradeIdx);
    // Grade 0 may be missing too, hence the second null check.
    if (record == nullptr) record = grades.GetArenaInfo(kArenaKind, 0);
    return record != nullptr ? record->getName() : std::string();
}

}  // namespace new_arena_grade
