#pragma once
#include <optional>

class GameScene;

// The portrait rules that read what the scene holds beyond the saved player state: the fight under
// way, the arena team, the town's walkers, the town shops, the creatures' seals and the
// attendance. Counting rules count on the scene's portrait counters. None for any other trigger.
std::optional<bool> portraitRuleOfScene(GameScene& scene, int trigger, int value);
