#pragma once

// The field move the leader's walk off a field edge starts, for scenarios that cannot steer the
// leader there yet: the move is asked first, as the walk asks it.
struct FieldMoveStep {
    // 0 when the move started; otherwise the refusal (1 not cleared, 2 no field), or -1 without
    // the main scene.
    static int move(int direction);
    // The jump to a distant world field a quest shortcut makes; refused only without a field there.
    static int jump(int x, int y);
};
