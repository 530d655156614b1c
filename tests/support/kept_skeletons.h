#pragma once

namespace testing_support {

// The game reads the field's story objects, their quest markers, the NPCs and the emotions once and
// keeps them for the whole process, so the first case to read one decides it for every later case
// of the program, in whatever order they run: every fixture that plays one writes this same one,
// with every animation a case of any program plays on it.

// The story objects of the field, the pub's guests and the summon overlay.
inline constexpr const char* kMainObjectSkeleton = R"({"skins": [{"name": "default"}], "animations": [
    {"name": "obj_04_3", "duration": 1}, {"name": "obj_04_6", "duration": 1}, {"name": "obj_05_1", "duration": 1},
    {"name": "obj_05_3", "duration": 1}, {"name": "obj_05_6", "duration": 1}, {"name": "obj_06_3", "duration": 1},
    {"name": "obj_1028_1", "duration": 1}]})";

// The quest markers over the story objects and the town's NPCs, and the NPCs' speech mark.
inline constexpr const char* kConditionSkeleton = R"({"animations": [
    {"name": "exclamation_green", "duration": 1}, {"name": "exclamation_yellow", "duration": 1},
    {"name": "question_green", "duration": 1}, {"name": "speech", "duration": 1}]})";

// The pub guests' moods.
inline constexpr const char* kEmotionSkeleton = R"({"animations": [
    {"name": "emotion_1", "duration": 1}, {"name": "emotion_2", "duration": 1}, {"name": "emotion_3", "duration": 1},
    {"name": "emotion_4", "duration": 1}, {"name": "emotion_5", "duration": 1}, {"name": "emotion_6", "duration": 1},
    {"name": "emotion_7", "duration": 1}, {"name": "emotion_8", "duration": 1}, {"name": "emotion_9", "duration": 1}]})";

// The town's NPCs and portal, and the pub's dealers.
inline constexpr const char* kNpcSkeleton = R"({"animations": [
    {"name": "quest1_idle", "duration": 1}, {"name": "shop1_idle", "duration": 1}, {"name": "portal1", "duration": 1},
    {"name": "portal1_1", "duration": 1}, {"name": "pub_info_idle", "duration": 1},
    {"name": "pub_card_idle", "duration": 1}, {"name": "_idle", "duration": 1}]})";

}  // namespace testing_support
