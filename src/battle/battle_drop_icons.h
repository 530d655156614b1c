#pragma once

// The name of every kill drop on the battle field, lying there or flying to the leader, so that
// the drops can be told from the field's other sprites.
inline constexpr const char* kBattleDropIconName = "DropIcon";
