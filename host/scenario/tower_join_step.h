#pragma once

// Until the tower's entry popup starts its run, the scenarios enter the tower as its start button
// will: the main scene joins the content and redraws the tower field behind the wipe.
struct TowerJoinStep {
    // False without the main scene.
    static bool show();
};
