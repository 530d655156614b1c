#pragma once

namespace testing_support {

// The game keeps the box effect skeleton for the whole process, both as the pick-up piece effect
// and as the box opening's, so the first case to read it decides it for every later case of the
// program, in whatever order they run: every fixture that plays it writes this same one, with every
// animation a case plays on it (the openings and taps, each showing its reward at 0.8 s, the tap
// animations taking 0.5 s; the pick-up wait of the reward toasts and the transcendence; the rest
// animation, whose reveal the box opening must ignore).
inline constexpr const char* kBoxSkeleton = R"({"animations": [
  {"name": "30001_open", "duration": 1.0, "events": [{"name": "sound", "time": 0.2, "string": "box.mp3"},
                                                      {"name": "appear", "time": 0.5}, {"name": "show", "time": 0.8}]},
  {"name": "30001_tap", "duration": 1.0, "events": [{"name": "appear", "time": 0.5}, {"name": "show", "time": 0.8}]},
  {"name": "30001_wait_1", "duration": 1.0},
  {"name": "30015_open", "duration": 1.0, "events": [{"name": "show", "time": 0.8}]},
  {"name": "30002_open", "duration": 2.0, "events": [{"name": "show", "time": 1.5}]},
  {"name": "60001_open", "duration": 1.0, "events": [{"name": "show", "time": 0.8}]},
  {"name": "30005_pick_1_open", "duration": 1.0, "events": [{"name": "appear", "time": 0.5}, {"name": "show", "time": 0.8}]},
  {"name": "30005_pick_3_open", "duration": 1.0, "events": [{"name": "appear", "time": 0.5}, {"name": "show", "time": 0.8}]},
  {"name": "30005_pick_1_tap", "duration": 1.0, "events": [{"name": "show", "time": 0.8}]},
  {"name": "30005_pick_wait_1", "duration": 1.0},
  {"name": "32040_pick_1_open", "duration": 1.0}, {"name": "32040_pick_3_open", "duration": 1.0},
  {"name": "32036_pick_1_open", "duration": 1.0}, {"name": "32036_pick_2_open", "duration": 1.0},
  {"name": "32036_pick_3_open", "duration": 1.0},
  {"name": "open", "duration": 0.3}, {"name": "jackpot", "duration": 0.3},
  {"name": "wait", "duration": 1.0}, {"name": "wait_pick", "duration": 1.0},
  {"name": "null", "duration": 0.1, "events": [{"name": "show", "time": 0.05}]}]})";

}  // namespace testing_support
