#pragma once

namespace testing_support {

// The card and item trade's craft skeleton, "res/ui/effect/spine_craft.json". The game reads it once
// per process, so the trade fixtures all write this same one; the make-up animations call the result
// popup at 1 s, and the card one asks for its sound "ui_card_make.mp3" at 0.5 s.
inline constexpr const char* kCraftSkeleton = R"({"animations": [{"name": "animation_card_ready_up", "duration": 1},
    {"name": "animation_card_ready_down", "duration": 1}, {"name": "animation_card_basic_down", "duration": 1},
    {"name": "animation_card_make_down", "duration": 1},
    {"name": "animation_card_make_up", "duration": 1.5,
     "events": [{"name": "sound", "time": 0.5, "string": "ui_card_make.mp3"}, {"name": "popup", "time": 1.0}]},
    {"name": "animation_item_ready_up", "duration": 1}, {"name": "animation_item_ready_down", "duration": 1},
    {"name": "animation_item_basic_down", "duration": 1}, {"name": "animation_item_make_down", "duration": 1},
    {"name": "animation_item_make_up", "duration": 1.5, "events": [{"name": "popup", "time": 1.0}]}]})";

}  // namespace testing_support
