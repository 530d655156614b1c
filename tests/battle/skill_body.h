#pragma once

// A body skeleton for the hero and boss classes under test: each skill animation lasts 1 s, the
// attack hits at 0.5 s. The tests call the skill hooks themselves.
inline constexpr const char* kSkillBodySkeleton = R"({
  "size": {"width": 40, "height": 80},
  "bones": [{"name": "root"}],
  "animations": [
    {"name": "idle", "duration": 1.0}, {"name": "run", "duration": 0.5},
    {"name": "attack", "duration": 1.0, "events": [{"name": "hit", "time": 0.5}]},
    {"name": "skill_1", "duration": 1.0}, {"name": "skill_2", "duration": 1.0},
    {"name": "skill_3", "duration": 1.0}, {"name": "death", "duration": 1.0}
  ]
})";

// The same body whose skills land at 0.3 s and end at 1 s, for casting through the skill use.
inline constexpr const char* kCastingBodySkeleton = R"({
  "size": {"width": 40, "height": 80},
  "bones": [{"name": "root"}],
  "animations": [
    {"name": "idle", "duration": 1.0}, {"name": "run", "duration": 0.5},
    {"name": "attack", "duration": 1.0, "events": [{"name": "hit", "time": 0.5}]},
    {"name": "skill_1", "duration": 1.0, "events": [{"name": "hit", "time": 0.3}]},
    {"name": "skill_2", "duration": 1.0, "events": [{"name": "hit", "time": 0.3}]},
    {"name": "skill_3", "duration": 1.0, "events": [{"name": "hit", "time": 0.3}]},
    {"name": "death", "duration": 1.0}
  ]
})";

