#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "stand_in_list.h"

// Skeletons the host stands in for the characters' and effects' artwork that is not shipped. The
// battle scripts only wait on an animation's length and on its events ("hit" at 0.5 s), so each is
// a root bone, a size and a list of named animations with their durations and timed events.
//
// The list is one JSON file:
//   {
//     "sets": {"body": [{"name": "attack", "duration": 1.0, "events": [{"name": "hit", "time": 0.5}]}]},
//     "skeletons": [
//       {"paths": ["res/character/unit/u101.json"], "size": [60, 100], "sets": ["body"],
//        "animations": [{"name": "skill_1_ex", "duration": 1.0}]}
//     ]
//   }
// An entry names one file ("path") or several sharing everything else ("paths"); its animations are
// its sets' in order, then its own. An event may carry an "int", a "float" and a "string". Every
// skeleton has the skin "default", as an exported one does; an entry's "skins" names the others
// the game asks for (a hero's costumes).
struct StandInSkeletons {
    using Size = stand_in_list::Size;
    struct Event {
        std::string name;
        double time = 0.0;
        std::optional<int> whole;
        std::optional<double> number;
        std::optional<std::string> text;
    };
    struct Animation {
        std::string name;
        double duration = 0.0;
        std::vector<Event> events;
    };
    struct Skeleton {
        Size size;
        std::vector<Animation> animations;
        // "default" first, then the entry's own, each name once.
        std::vector<std::string> skins;
        const Animation* animation(const std::string& name) const;
    };
    // By path below the resource folder.
    std::map<std::string, Skeleton> skeletons;

    // Null with the reason in `error` when the list is malformed: a bad path or size, a path listed
    // twice, an unknown set, an animation or skin named twice in one skeleton, a negative duration,
    // or an event outside its animation.
    static std::optional<StandInSkeletons> parse(const std::string& json, std::string& error);

    // The skeleton file the platform's reader takes.
    static std::string skeletonJson(const Skeleton& skeleton);

    // Every file `write` makes, relative to its folder.
    std::vector<std::string> paths() const;
    // Writes every skeleton below `folder`; false with the reason in `error` at the first file that
    // cannot be written.
    bool write(const std::filesystem::path& folder, std::string& error) const;
};
