#pragma once

// A boss body for the tests' boss records of resource 1 ("res/character/boss/b1.json").
inline constexpr const char* kTestBossBody = R"({
  "size": {"width": 60, "height": 90},
  "bones": [{"name": "root"}],
  "animations": [
    {"name": "idle", "duration": 1.0},
    {"name": "run", "duration": 0.5},
    {"name": "attack", "duration": 1.0, "events": [{"name": "hit", "time": 0.5}]},
    {"name": "death", "duration": 1.0}
  ]
})";
