/*
 * Turns the skeleton list into one JSON file per path. Parsing first reads the named animation
 * sets, then builds each entry from the sets it refers to, its own animations, its skins and its
 * size, and stores a copy under each of its paths. The first problem ends the parse with a message
 * saying which set or skeleton it lies in. Writing does no checks of its own and relies on what
 * parsing let through.
 */
#include "stand_in_skeletons.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "table_files.h"

namespace {

using Value = rapidjson::Value;
using Animations = std::vector<StandInSkeletons::Animation>;

std::string inQuotes(const std::string& text) { return "\"" + text + "\""; }

// Whole numbers are accepted as well as fractions. False means the key is absent, not a number or
// not finite, and callers treat these cases alike.
bool readNumber(const Value& object, const char* key, double& out) {
    const auto it = object.FindMember(key);
    if (it == object.MemberEnd() || !it->value.IsNumber()) return false;
    out = it->value.GetDouble();
    return std::isfinite(out);
}

// Reads one event of an animation lasting duration seconds or whatever unit the list uses; both
// ends count, so with a duration of 1.5 a time of 0 or 1.5 is accepted and 1.6 is refused. The
// keys "int", "float" and "string" may be left out, but one that is present with the wrong type is
// an error.
bool readEvent(const Value& value, const std::string& where, double duration, StandInSkeletons::Event& out,
               std::string& error) {
    const auto nameIt = value.IsObject() ? value.FindMember("name") : value.MemberEnd();
    if (nameIt == value.MemberEnd() || !nameIt->value.IsString() || nameIt->value.GetStringLength() == 0) {
        error = where + ": an event needs a name";
        return false;
    }
    out.name = nameIt->value.GetString();
    if (!readNumber(value, "time", out.time) || out.time < 0.0 || out.time > duration) {
        error = where + ": event " + inQuotes(out.name) + " needs a time within the animation";
        return false;
    }
    if (const auto it = value.FindMember("int"); it != value.MemberEnd()) {
        if (!it->value.IsInt()) {
            error = where + ": event " + inQuotes(out.name) + "'s \"int\" is not a whole number";
            return false;
        }
        out.whole = it->value.GetInt();
    }
    // The value goes through a local first, so out.number is set only once the key has proved to
    // be a number.
    if (value.HasMember("float")) {
        double number = 0.0;
        if (!readNumber(value, "float", number)) {
            error = where + ": event " + inQuotes(out.name) + "'s \"float\" is not a number";
            return false;
        }
        out.number = number;
    }
    if (const auto it = value.FindMember("string"); it != value.MemberEnd()) {
        if (!it->value.IsString()) {
            error = where + ": event " + inQuotes(out.name) + "'s \"string\" is not text";
            return false;
        }
        out.text = it->value.GetString();
    }
    return true;
}

// Appends to out instead of replacing it, which lets an entry's own animations follow those copied
// from its sets. Names are not compared here; entryAnimations does that once the whole list is
// joined.
bool readAnimations(const Value& list, const std::string& where, Animations& out, std::string& error) {
    if (!list.IsArray()) {
        error = where + ": the animations are not a list";
        return false;
    }
    for (const Value& value : list.GetArray()) {
        StandInSkeletons::Animation animation;
        const auto nameIt = value.IsObject() ? value.FindMember("name") : value.MemberEnd();
        if (nameIt == value.MemberEnd() || !nameIt->value.IsString() || nameIt->value.GetStringLength() == 0) {
            error = where + ": an animation needs a name";
            return false;
        }
        animation.name = nameIt->value.GetString();
        // The duration has to be read before the events, since their times are checked against it.
        // A duration of 0 is allowed, and its events can then only be at time 0.
        if (!readNumber(value, "duration", animation.duration) || animation.duration < 0.0) {
            error = where + ": animation " + inQuotes(animation.name) + " needs a duration of 0 or more";
            return false;
        }
        if (const auto it = value.FindMember("events"); it != value.MemberEnd()) {
            if (!it->value.IsArray()) {
                error = where + ": animation " + inQuotes(animation.name) + "'s events are not a list";
                return false;
            }
            for (const Value& eventValue : it->value.GetArray()) {
                StandInSkeletons::Event event;
                if (!readEvent(eventValue, where + " animation " + inQuotes(animation.name), animation.duration,
                               event, error))
                    return false;
                animation.events.push_back(std::move(event));
            }
        }
        out.push_back(std::move(animation));
    }
    return true;
}

// One entry's animations: its sets' in order, then its own, each name once.
bool entryAnimations(const Value& entry, const std::string& where, const std::map<std::string, Animations>& sets,
                     Animations& out, std::string& error) {
    // Sets are copied in the order the entry names them, and a name that was not defined under the
    // top-level "sets" is an error.
    if (const auto it = entry.FindMember("sets"); it != entry.MemberEnd()) {
        if (!it->value.IsArray()) {
            error = where + ": \"sets\" is not a list";
            return false;
        }
        for (const Value& name : it->value.GetArray()) {
            const auto set = name.IsString() ? sets.find(name.GetString()) : sets.end();
            if (set == sets.end()) {
                error = where + ": unknown set " + (name.IsString() ? inQuotes(name.GetString()) : "");
                return false;
            }
            out.insert(out.end(), set->second.begin(), set->second.end());
        }
    }
    if (const auto it = entry.FindMember("animations"); it != entry.MemberEnd()) {
        if (!readAnimations(it->value, where, out, error)) return false;
    }
    // The check runs over the joined list, so it finds a name shared by two sets, by a set and the
    // entry's own animations, or by a set that is named twice. An entry cannot override a set's
    // animation by repeating its name.
    std::set<std::string> seen;
    for (const StandInSkeletons::Animation& animation : out) {
        if (!seen.insert(animation.name).second) {
            error = where + ": animation " + inQuotes(animation.name) + " is named twice";
            return false;
        }
    }
    return true;
}

// Every skeleton has the skin "default" in first place, whether or not the entry lists skins.
// Since it is already there, an entry that lists "default" itself is refused as naming it twice.
bool entrySkins(const Value& entry, const std::string& where, std::vector<std::string>& out, std::string& error) {
    out.assign(1, "default");
    const auto it = entry.FindMember("skins");
    if (it == entry.MemberEnd()) return true;
    if (!it->value.IsArray()) {
        error = where + ": \"skins\" is not a list";
        return false;
    }
    for (const Value& name : it->value.GetArray()) {
        if (!name.IsString() || name.GetStringLength() == 0) {
            error = where + ": a skin needs a name";
            return false;
        }
        if (std::find(out.begin(), out.end(), name.GetString()) != out.end()) {
            error = where + ": skin " + inQuotes(name.GetString()) + " is named twice";
            return false;
        }
        out.emplace_back(name.GetString());
    }
    return true;
}

// A text "path" wins and "paths" is then not looked at; a "path" of another type is passed over in
// favour of "paths". On success out holds at least one path, which parse needs when it takes the
// front one for its messages.
bool entryPaths(const Value& entry, std::vector<std::string>& out, std::string& error) {
    const auto one = entry.FindMember("path");
    const auto many = entry.FindMember("paths");
    if (one != entry.MemberEnd() && one->value.IsString()) {
        out.emplace_back(one->value.GetString());
    } else if (many != entry.MemberEnd() && many->value.IsArray() && !many->value.Empty()) {
        for (const Value& path : many->value.GetArray()) {
            if (!path.IsString()) {
                error = "a skeleton's \"paths\" holds a value that is not text";
                return false;
            }
            out.emplace_back(path.GetString());
        }
    } else {
        error = "a skeleton needs \"path\" or a non-empty \"paths\"";
        return false;
    }
    // Both forms meet here, so a single path and a list of paths go through the same check.
    for (const std::string& path : out) {
        if (!stand_in_list::safePath(path)) {
            error = "bad skeleton path " + inQuotes(path);
            return false;
        }
    }
    return true;
}

// Writes the optional values only when they were set, so a reader can tell an event with an "int"
// of 0 from one with none.
void writeEvent(rapidjson::Writer<rapidjson::StringBuffer>& writer, const StandInSkeletons::Event& event) {
    writer.StartObject();
    writer.Key("name");
    writer.String(event.name.c_str());
    writer.Key("time");
    writer.Double(event.time);
    if (event.whole) {
        writer.Key("int");
        writer.Int(*event.whole);
    }
    if (event.number) {
        writer.Key("float");
        writer.Double(*event.number);
    }
    if (event.text) {
        writer.Key("string");
        writer.String(event.text->c_str());
    }
    writer.EndObject();
}

}  // namespace

// A linear search that returns null when no animation has the name. The pointer leads into this
// skeleton's own list and stops being valid when that list changes or the skeleton goes away.
const StandInSkeletons::Animation* StandInSkeletons::Skeleton::animation(const std::string& name) const {
    for (const Animation& candidate : animations) {
        if (candidate.name == name) return &candidate;
    }
    return nullptr;
}

std::optional<StandInSkeletons> StandInSkeletons::parse(const std::string& json, std::string& error) {
    rapidjson::Document doc;
    if (!stand_in_list::parseObject(json, doc, error)) return std::nullopt;
    // The sets live only during the parse: the entries take copies, so the result keeps no link to
    // them.
    std::map<std::string, Animations> sets;
    // Sets are read before the skeletons wherever they stand in the JSON, because the entries look
    // them up by name. Leaving out "sets" is fine as long as no entry refers to one.
    if (const auto it = doc.FindMember("sets"); it != doc.MemberEnd()) {
        if (!it->value.IsObject()) {
            error = "\"sets\" is not an object";
            return std::nullopt;
        }
        for (const auto& member : it->value.GetObject()) {
            const std::string name = member.name.GetString();
            if (!readAnimations(member.value, "set " + inQuotes(name), sets[name], error)) return std::nullopt;
        }
    }
    // Unlike "sets", this key is required, though its list may be empty and then gives a result
    // with no skeletons.
    const auto list = doc.FindMember("skeletons");
    if (list == doc.MemberEnd() || !list->value.IsArray()) {
        error = "\"skeletons\" is not a list";
        return std::nullopt;
    }
    StandInSkeletons result;
    for (const Value& entry : list->value.GetArray()) {
        if (!entry.IsObject()) {
            error = "a skeleton is not an object";
            return std::nullopt;
        }
        std::vector<std::string> paths;
        // The paths come first because the later messages name the skeleton by its first path.
        if (!entryPaths(entry, paths, error)) return std::nullopt;
        const std::string where = "skeleton " + inQuotes(paths.front());
        Skeleton skeleton;
        const auto size = entry.FindMember("size");
        if (size == entry.MemberEnd() || !stand_in_list::readSize(size->value, skeleton.size)) {
            error = where + " needs a \"size\" of [width, height] from 1 to " + std::to_string(stand_in_list::kMaxSide);
            return std::nullopt;
        }
        if (!entryAnimations(entry, where, sets, skeleton.animations, error)) return std::nullopt;
        if (!entrySkins(entry, where, skeleton.skins, error)) return std::nullopt;
        // Each path gets its own full copy, so an entry with three paths makes three files with
        // the same content. emplace leaves an existing entry alone and reports it, which catches a
        // path repeated within one entry as well as across two.
        for (const std::string& path : paths) {
            if (!result.skeletons.emplace(path, skeleton).second) {
                error = "skeleton " + inQuotes(path) + " is listed twice";
                return std::nullopt;
            }
        }
    }
    return result;
}

// Gives the compact JSON for one skeleton, ending in a newline. The keys are written in a fixed
// order, so the same skeleton gives the same bytes on each run.
std::string StandInSkeletons::skeletonJson(const Skeleton& skeleton) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    writer.StartObject();
    writer.Key("size");
    writer.StartObject();
    writer.Key("width");
    writer.Int(skeleton.size.width);
    writer.Key("height");
    writer.Int(skeleton.size.height);
    writer.EndObject();
    // Each file has exactly one bone, "root"; the list has no way to ask for others.
    writer.Key("bones");
    writer.StartArray();
    writer.StartObject();
    writer.Key("name");
    writer.String("root");
    writer.EndObject();
    writer.EndArray();
    writer.Key("skins");
    writer.StartArray();
    for (const std::string& skin : skeleton.skins) {
        writer.StartObject();
        writer.Key("name");
        writer.String(skin.c_str());
        writer.EndObject();
    }
    writer.EndArray();
    writer.Key("animations");
    writer.StartArray();
    for (const Animation& animation : skeleton.animations) {
        writer.StartObject();
        writer.Key("name");
        writer.String(animation.name.c_str());
        writer.Key("duration");
        writer.Double(animation.duration);
        // An animation without events leaves the key out instead of writing an empty list.
        if (!animation.events.empty()) {
            writer.Key("events");
            writer.StartArray();
            for (const Event& event : animation.events) writeEvent(writer, event);
            writer.EndArray();
        }
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
    return std::string(buffer.GetString(), buffer.GetSize()) + "\n";
}

// These are the keys that write uses as file paths, in the same order, so the two agree on what a
// run makes.
std::vector<std::string> StandInSkeletons::paths() const {
    std::vector<std::string> made;
    for (const auto& [path, skeleton] : skeletons) made.push_back(path);
    return made;
}

// Stops at the first failure and leaves the files written before it in place.
bool StandInSkeletons::write(const std::filesystem::path& folder, std::string& error) const {
    for (const auto& [path, skeleton] : skeletons) {
        if (!TableFiles::write(folder / path, skeletonJson(skeleton))) {
            error = "cannot write " + (folder / path).string();
            return false;
        }
    }
    return true;
}
