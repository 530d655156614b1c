#pragma once

namespace testing_support {

// The game loads the UI effect skeleton once and keeps it for the whole process, so the first case
// to read it decides it for every later case of the program, in whatever order they run: every
// fixture that plays it writes this same one, with every animation a case plays on it (the cells'
// equipment glows, the reward and pass effects, the legend guide's effects, the lab's buff pick-up,
// whose "in" comes 0.1 s in and "go" at 1 s, the arena round's debuff, the tower, shop, to-do, guild
// skill and advert effects, and the pull event's boxes).
inline constexpr const char* kUiEffectSkeleton = R"({
    "skins": [{"name": "basic"}],
    "animations": [{"name": "equip_10_3", "duration": 1}, {"name": "relic_1", "duration": 1},
                   {"name": "idle", "duration": 1}, {"name": "quest_reward_fx", "duration": 1},
                   {"name": "quest_reward_fx2", "duration": 1}, {"name": "event_reward_fx", "duration": 1},
                   {"name": "all_buff_1", "duration": 1.5,
                    "events": [{"name": "in", "time": 0.1}, {"name": "go", "time": 1.0}]},
                   {"name": "all_debuff_1", "duration": 1.5}, {"name": "null", "duration": 0.1},
                   {"name": "infinity_tower_fx", "duration": 1}, {"name": "ads_free1", "duration": 1},
                   {"name": "animation_30102_up", "duration": 1}, {"name": "animation_30102_down", "duration": 1},
                   {"name": "today_fx", "duration": 1}, {"name": "guild_skill_up", "duration": 1},
                   {"name": "gacha_1", "duration": 1}, {"name": "gacha_2", "duration": 1},
                   {"name": "box", "duration": 1}, {"name": "box_light", "duration": 1},
                   {"name": "wait_pick", "duration": 1}]})";

}  // namespace testing_support
