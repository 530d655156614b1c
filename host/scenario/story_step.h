#pragma once

// Until the town's talk boxes start their scenes, a scenario opens the story layer on the current
// main quest's opening scene, as the quest-finish reply opens the next quest's.
struct StoryStep {
    // False without the HUD or its story layer.
    static bool show();
};
