#pragma once

// The chapter pass screen opened as the mission tab's pass ticket opens it: the player's chapter
// pass is read from the game server, then the HUD draws its layer popup 7.
struct ChapterPassStep {
    // False without the HUD; the screen opens once the read is answered.
    static bool show();
};
