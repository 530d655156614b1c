#pragma once

namespace testing_support {

// The game loads the UI effect skeleton once and keeps it for the whole process, so the first case
// to read it decides it for every later case of the program: each fixture that plays it writes this
// same one, with the cells' equipment glows, the legend guide's effects, the lab's buff pick-up,
// whose "in" comes 0.1 s in and "go" at 1 s, and the arena round's debuff.
inline constexpr const char* kUiEffectSkeleton = R"({
    "animations": [{"name": "equip_10_3", "duration": 1}, {"name": "relic_1", "duration": 1},
                   {"name": "idle", "duration": 1}, {"name": "quest_reward_fx2", "duration": 1},
                   {"name": "event_reward_fx", "duration": 1},
                   {"name": "all_buff_1", "duration": 1.5,
                    "events": [{"name": "in", "time": 0.1}, {"name": "go", "time": 1.0}]},
                   {"name": "all_debuff_1", "duration": 1.5}, {"name": "null", "duration": 0.1}]})";

}  // namespace testing_support
