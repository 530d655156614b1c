#pragma once

// The leader's directed walk (state 9, the walk a drag of the pad starts) toward one of the
// field's exit markers, for scenarios that cannot aim the pad at a marker: once a frame the leader
// walks straight at the marker's centre, and the main scene's own frame check finds it over the
// marker and moves the team on. The walk ends when a field move starts, the leader or the scene is
// gone, or after a long while without reaching the marker.
struct DirectedWalkStep {
    // 0 when the walk started; 1 when that exit's marker is not shown, -1 without the main scene,
    // its leader or such a direction (0 right, 1 left, 2 down, 3 up).
    static int start(int direction);
    // The same walk toward the door of an entry field, up into its touch area: 0 when it started,
    // 1 when the field shows no door, -1 without the main scene or its leader. `second` heads for
    // the field's second door (the hatchery's egg door).
    static int startToEntrance(bool second = false);
    // Whether a walk is still under way.
    static bool walking();
    // Ends a walk under way at once.
    static void stop();
};
