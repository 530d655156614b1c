#pragma once

// A lap-time run started on the current world field as the world map's lap-time button starts
// one: the field is put in its start position, the start banner plays and its end starts the run
// of ten clears, whose average the HUD reports to the game server.
struct LapTimeStep {
    // False without the main scene's battle or the HUD's banner.
    static bool start();
};
