#pragma once
#include <string>

// The new arena's grade records (arena kind 3) as its screens show them. A grade the table lacks
// shows the first grade's icon and the name of the kind's grade 0, or no name without that.
namespace new_arena_grade {

inline constexpr int kArenaKind = 3;

int icon(int gradeIdx);
std::string name(int gradeIdx);

}  // namespace new_arena_grade
