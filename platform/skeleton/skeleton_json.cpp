/*
 * Turns skeleton JSON into the bones, slots, skins and animations of a skeleton data object. The
 * text is parsed into a document, a parser walks it section by section into a staging struct, and
 * the results move into the target only when every section was valid. Sections are read in
 * dependency order, since later ones refer by name to bones and slots read before them. Each step
 * returns false on a problem and leaves a message saying where it lies, which the reader passes on
 * to its caller.
 */
#include "platform/skeleton/skeleton_json.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "platform/skeleton/skeleton_data.h"

namespace platform {
namespace {

using Value = rapidjson::Value;

// Staging area for one read, so that a file that fails halfway leaves the target data as it was.
struct Contents {
    Size size;
    std::vector<SkeletonBoneData> bones;
    std::vector<SkeletonSlotData> slots;
    std::vector<SkeletonSkinData> skins;
    std::vector<SkeletonAnimationData> animations;
};

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

std::string indexed(const char* list, rapidjson::SizeType i) {
    return std::string(list) + "[" + std::to_string(i) + "]";
}

// The value must be an object, since RapidJSON does not allow a member search on other types;
// callers check that first. Absence is reported as nullptr.
const Value* member(const Value& object, const char* key) {
    auto it = object.FindMember(key);
    return it == object.MemberEnd() ? nullptr : &it->value;
}

// A list of exactly `count` finite numbers.
bool fixedNumbers(const Value& value, float* out, rapidjson::SizeType count) {
    if (!value.IsArray() || value.Size() != count) return false;
    for (rapidjson::SizeType i = 0; i < count; ++i) {
        const Value& item = value[i];
        // The value is tested after narrowing to float, so a number that only fits a double, such
        // as 1e39, is refused as not finite. Anything that is not a number becomes NAN and fails
        // the same test.
        float result = item.IsNumber() ? static_cast<float>(item.GetDouble()) : NAN;
        if (!std::isfinite(result)) return false;
        // Numbers before a bad one have been stored by the time the function fails, so the output
        // is usable only after a true result.
        out[i] = result;
    }
    return true;
}

// Keeps the first problem found; each step answers false once there is one.
class Parser {
public:
    explicit Parser(float scale) : scale_(scale) {}

    bool parse(const Value& root, Contents& out);
    const std::string& error() const { return error_; }

private:
    // Returns false so that a caller can record the problem and leave in one statement. Passing
    // error_ itself as `what` is fine: the new text is built in full before it is assigned.
    bool fail(const std::string& where, const std::string& what) {
        error_ = where + ": " + what;
        return false;
    }

    bool readSize(const Value& root, Contents& out);
    bool readBones(const Value& root, Contents& out);
    bool readSlots(const Value& root, Contents& out);
    bool readSkins(const Value& root, Contents& out);
    bool readAnimations(const Value& root, Contents& out);
    bool readEvent(const Value& value, const std::string& where, float duration, SkeletonEvent& out);
    bool readTimelines(const Value& animation, const std::string& where, const Contents& contents,
                       SkeletonAnimationData& out);
    // Each timeline of the list `listKey` names by `targetKey` one of `targets`, at most once;
    // `readRest` reads what it keys.
    template <typename Target, typename Timeline, typename ReadRest>
    bool readTargeted(const Value& animation, const char* listKey, const char* targetKey, const std::string& where,
                      const std::vector<Target>& targets, std::vector<Timeline>& out, ReadRest readRest);
    // Keys of [time, value...] with `values` numbers after the time, which `factor` multiplies.
    bool readKeys(const Value& timeline, const char* key, const std::string& where, float duration,
                  rapidjson::SizeType values, float factor, std::vector<SkeletonKey>& out);

    // Optional lists: absent is empty; anything but an array is an error.
    bool list(const Value& root, const char* key, const Value*& out);
    // A required non-empty name, unique among `seen`.
    bool name(const Value& object, const std::string& where, std::set<std::string>& seen, std::string& out);
    // These three read optional fields. An absent key counts as success and leaves `out`
    // untouched, so whatever the caller put there beforehand is the default; a present value of
    // the wrong kind is an error.
    bool text(const Value& object, const char* key, const std::string& where, std::string& out);
    bool number(const Value& object, const char* key, const std::string& where, float& out);
    bool numbers(const Value& object, const char* key, const std::string& where, float* out,
                 rapidjson::SizeType count);

    // Applied to lengths only: the skeleton size, bone positions and position keys. Angles, scale
    // factors and alpha are left as written.
    float scale_;
    std::string error_;
};

bool Parser::parse(const Value& root, Contents& out) {
    // Written as a negated comparison so that NaN, for which every comparison is false, is refused
    // along with 0 and negative values.
    if (!(scale_ > 0.0f) || !std::isfinite(scale_)) return fail("scale", "must be a finite number above 0");
    if (!root.IsObject()) return fail("skeleton", "not a JSON object");
    // The order matters: slots look up bones, skins look up slots, and animations look up both.
    // The && chain stops at the first section that fails, which keeps its message.
    return readSize(root, out) && readBones(root, out) && readSlots(root, out) && readSkins(root, out) &&
           readAnimations(root, out);
}

bool Parser::list(const Value& root, const char* key, const Value*& out) {
    out = member(root, key);
    // The message names only the key; callers reading a nested list add the place in front of it.
    if (out && !out->IsArray()) return fail(key, "not an array");
    return true;
}

bool Parser::name(const Value& object, const std::string& where, std::set<std::string>& seen,
                  std::string& out) {
    // Checking for an object here lets callers use member() on the same value once this has
    // succeeded.
    if (!object.IsObject()) return fail(where, "not an object");
    const Value* value = member(object, "name");
    if (!value || !value->IsString() || value->GetStringLength() == 0) return fail(where, "needs a name");
    out.assign(value->GetString(), value->GetStringLength());
    // insert() reports false in `second` when the name is already in the set, so the check and the
    // registration are one step. The caller chooses the scope by the set it passes: a bone and a
    // slot may share a name, two bones may not.
    if (!seen.insert(out).second) return fail(where, "name " + quoted(out) + " is used twice");
    return true;
}

bool Parser::text(const Value& object, const char* key, const std::string& where, std::string& out) {
    const Value* value = member(object, key);
    if (!value) return true;
    if (!value->IsString()) return fail(where, std::string("\"") + key + "\" is not a string");
    out.assign(value->GetString(), value->GetStringLength());
    return true;
}

bool Parser::number(const Value& object, const char* key, const std::string& where, float& out) {
    const Value* value = member(object, key);
    if (!value) return true;
    float result = value->IsNumber() ? static_cast<float>(value->GetDouble()) : NAN;
    if (!std::isfinite(result)) return fail(where, std::string("\"") + key + "\" is not a finite number");
    out = result;
    return true;
}

bool Parser::numbers(const Value& object, const char* key, const std::string& where, float* out,
                     rapidjson::SizeType count) {
    const Value* value = member(object, key);
    if (!value) return true;
    if (fixedNumbers(*value, out, count)) return true;
    return fail(where, std::string("\"") + key + "\" is not a list of " + std::to_string(count) + " numbers");
}

bool Parser::readSize(const Value& root, Contents& out) {
    const Value* size = member(root, "size");
    // Without a size the default-constructed one stays. Inside a size object, a missing width or
    // height counts as 0.
    if (!size) return true;
    if (!size->IsObject()) return fail("size", "not an object");
    float width = 0.0f;
    float height = 0.0f;
    if (!number(*size, "width", "size", width) || !number(*size, "height", "size", height)) return false;
    if (width < 0.0f || height < 0.0f) return fail("size", "width and height must not be negative");
    out.size = Size(width * scale_, height * scale_);
    return true;
}

bool Parser::readBones(const Value& root, Contents& out) {
    const Value* bones = nullptr;
    if (!list(root, "bones", bones)) return false;
    if (!bones) return true;
    // `seen` refuses repeated names, while `indexes` maps the names of bones already read to their
    // positions for the parent lookup.
    std::set<std::string> seen;
    std::map<std::string, int> indexes;
    for (rapidjson::SizeType i = 0; i < bones->Size(); ++i) {
        const Value& value = (*bones)[i];
        SkeletonBoneData bone;
        if (!name(value, indexed("bones", i), seen, bone.name)) return false;
        const std::string where = "bone " + quoted(bone.name);
        std::string parent;
        if (!text(value, "parent", where, parent)) return false;
        // Presence of the key decides, not its text: an empty parent name is an error rather than
        // a root, because no bone has an empty name.
        if (member(value, "parent")) {
            // The bone itself is not in the map yet, so it cannot be its own parent, and cycles
            // are ruled out. This also ensures the parents-first order that the world transform
            // pass relies on.
            auto it = indexes.find(parent);
            if (it == indexes.end())
                return fail(where, "parent " + quoted(parent) + " is not a bone listed before it");
            bone.parent = it->second;
        }
        float position[2] = {0.0f, 0.0f};
        float scale[2] = {1.0f, 1.0f};
        if (!numbers(value, "position", where, position, 2) ||
            !number(value, "rotation", where, bone.rotation) || !numbers(value, "scale", where, scale, 2)) {
            return false;
        }
        // With a scale of 0.5, a position of [100, 40] becomes (50, 20). The bone's own scale
        // factors stay as written, as they are ratios and not lengths.
        bone.x = position[0] * scale_;
        bone.y = position[1] * scale_;
        bone.scaleX = scale[0];
        bone.scaleY = scale[1];
        // The loop either adds one bone per round or returns, so i is also the bone's index in
        // out.bones. This must come before the push, which moves the name away.
        indexes[bone.name] = static_cast<int>(i);
        out.bones.push_back(std::move(bone));
    }
    // Runs once the list is complete and fills in the world transforms of the setup pose from the
    // local values.
    updateWorldTransforms(out.bones);
    return true;
}

bool Parser::readSlots(const Value& root, Contents& out) {
    const Value* slots = nullptr;
    if (!list(root, "slots", slots)) return false;
    if (!slots) return true;
    std::set<std::string> seen;
    for (rapidjson::SizeType i = 0; i < slots->Size(); ++i) {
        const Value& value = (*slots)[i];
        SkeletonSlotData slot;
        if (!name(value, indexed("slots", i), seen, slot.name)) return false;
        const std::string where = "slot " + quoted(slot.name);
        std::string bone;
        if (!text(value, "bone", where, bone)) return false;
        // A missing "bone" leaves the name empty, which matches no bone, so it ends in the same
        // error as an unknown name.
        auto it = std::find_if(out.bones.begin(), out.bones.end(),
                               [&bone](const SkeletonBoneData& b) { return b.name == bone; });
        if (it == out.bones.end()) return fail(where, "needs the name of one of the bones");
        slot.bone = static_cast<int>(it - out.bones.begin());
        float color[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        if (!text(value, "attachment", where, slot.attachment) || !numbers(value, "color", where, color, 4)) {
            return false;
        }
        // Plain range checks are enough here because numbers() has already refused NaN and
        // infinity. The bounds 0 and 1 themselves are allowed.
        if (std::any_of(color, color + 4, [](float c) { return c < 0.0f || c > 1.0f; })) {
            return fail(where, "colour components must lie within 0..1");
        }
        slot.color = Color4F(color[0], color[1], color[2], color[3]);
        out.slots.push_back(std::move(slot));
    }
    return true;
}

bool Parser::readSkins(const Value& root, Contents& out) {
    const Value* skins = nullptr;
    if (!list(root, "skins", skins)) return false;
    if (!skins) return true;
    std::set<std::string> seen;
    for (rapidjson::SizeType i = 0; i < skins->Size(); ++i) {
        const Value& value = (*skins)[i];
        SkeletonSkinData skin;
        if (!name(value, indexed("skins", i), seen, skin.name)) return false;
        const std::string where = "skin " + quoted(skin.name);
        const Value* attachments = member(value, "attachments");
        if (attachments && !attachments->IsObject()) return fail(where, "\"attachments\" is not an object");
        if (attachments) {
            for (auto it = attachments->MemberBegin(); it != attachments->MemberEnd(); ++it) {
                std::string slot(it->name.GetString(), it->name.GetStringLength());
                // Unknown slot names are refused here, so a misspelt one shows up as a load error
                // and not as an attachment that never appears.
                bool known = std::any_of(out.slots.begin(), out.slots.end(),
                                         [&slot](const SkeletonSlotData& s) { return s.name == slot; });
                if (!known) return fail(where, quoted(slot) + " is not a slot");
                if (!it->value.IsString())
                    return fail(where, "the attachment of " + quoted(slot) + " is not a string");
                // If the JSON object repeats a slot name, the later entry overwrites the earlier
                // one.
                skin.attachments[slot].assign(it->value.GetString(), it->value.GetStringLength());
            }
        }
        out.skins.push_back(std::move(skin));
    }
    return true;
}

bool Parser::readAnimations(const Value& root, Contents& out) {
    const Value* animations = nullptr;
    if (!list(root, "animations", animations)) return false;
    if (!animations) return true;
    std::set<std::string> seen;
    for (rapidjson::SizeType i = 0; i < animations->Size(); ++i) {
        const Value& value = (*animations)[i];
        SkeletonAnimationData animation;
        if (!name(value, indexed("animations", i), seen, animation.name)) return false;
        const std::string where = "animation " + quoted(animation.name);
        // number() accepts an absent key, so presence needs its own check; otherwise a forgotten
        // duration would pass as 0. An explicit 0 is valid, and then event and key times must be 0
        // too.
        if (!member(value, "duration")) return fail(where, "needs a duration");
        if (!number(value, "duration", where, animation.duration)) return false;
        if (animation.duration < 0.0f) return fail(where, "the duration must not be negative");
        const Value* events = nullptr;
        // Puts the animation in front of the bare message from list(), giving for example:
        // animation "walk": events: not an array.
        if (!list(value, "events", events)) return fail(where, error_);
        if (events) {
            for (rapidjson::SizeType e = 0; e < events->Size(); ++e) {
                SkeletonEvent event;
                if (!readEvent((*events)[e], where + " " + indexed("events", e), animation.duration, event)) {
                    return false;
                }
                animation.events.push_back(std::move(event));
            }
        }
        // The file may list events in any order. The stable sort keeps events that share a time in
        // file order.
        std::stable_sort(animation.events.begin(), animation.events.end(),
                         [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
        // The bones and slots in `out` are complete by now and serve as the lookup targets; this
        // animation joins `out` only after its timelines are read.
        if (!readTimelines(value, where, out, animation)) return false;
        out.animations.push_back(std::move(animation));
    }
    return true;
}

template <typename Target, typename Timeline, typename ReadRest>
bool Parser::readTargeted(const Value& animation, const char* listKey, const char* targetKey,
                          const std::string& where, const std::vector<Target>& targets,
                          std::vector<Timeline>& out, ReadRest readRest) {
    const Value* timelines = nullptr;
    if (!list(animation, listKey, timelines)) return fail(where, error_);
    if (!timelines) return true;
    // Holds the indexes of targets already keyed in this list, so that one bone or slot cannot get
    // two competing timelines in the same animation.
    std::set<int> seen;
    for (rapidjson::SizeType i = 0; i < timelines->Size(); ++i) {
        const Value& value = (*timelines)[i];
        const std::string at = where + " " + indexed(listKey, i);
        if (!value.IsObject()) return fail(at, "not an object");
        std::string name;
        if (!text(value, targetKey, at, name)) return false;
        // A missing target name stays empty and matches nothing, since names of bones and slots
        // are never empty.
        auto it = std::find_if(targets.begin(), targets.end(), [&name](const Target& t) { return t.name == name; });
        if (it == targets.end()) return fail(at, std::string("needs the name of one of the ") + listKey);
        // Timelines store the position in the target list instead of the name, so that list must
        // keep its order afterwards.
        const int index = static_cast<int>(it - targets.begin());
        if (!seen.insert(index).second) return fail(at, std::string(targetKey) + " " + quoted(name) + " is keyed twice");
        Timeline timeline;
        // The callback stores the index and reads the key lists specific to this kind of timeline.
        // On failure it has already recorded the message, so none is added here.
        if (!readRest(value, at, index, timeline)) return false;
        out.push_back(std::move(timeline));
    }
    return true;
}

bool Parser::readTimelines(const Value& animation, const std::string& where, const Contents& contents,
                           SkeletonAnimationData& out) {
    const float duration = out.duration;
    // Of the three key lists only positions take the skeleton scale, matching how the setup pose
    // was read. Each list may be missing on its own.
    const auto bone = [&](const Value& value, const std::string& at, int index, SkeletonBoneTimeline& timeline) {
        timeline.bone = index;
        return readKeys(value, "position", at, duration, 2, scale_, timeline.position) &&
               readKeys(value, "rotation", at, duration, 1, 1.0f, timeline.rotation) &&
               readKeys(value, "scale", at, duration, 2, 1.0f, timeline.scale);
    };
    const auto slot = [&](const Value& value, const std::string& at, int index, SkeletonSlotTimeline& timeline) {
        timeline.slot = index;
        if (!readKeys(value, "alpha", at, duration, 1, 1.0f, timeline.alpha)) return false;
        // Checked after the keys are read because readKeys() knows no value range; it only limits
        // the times.
        if (std::any_of(timeline.alpha.begin(), timeline.alpha.end(),
                        [](const SkeletonKey& key) { return key.x < 0.0f || key.x > 1.0f; })) {
            return fail(at, "\"alpha\" values must lie within 0..1");
        }
        return true;
    };
    return readTargeted(animation, "bones", "bone", where, contents.bones, out.bones, bone) &&
           readTargeted(animation, "slots", "slot", where, contents.slots, out.slots, slot);
}

bool Parser::readKeys(const Value& timeline, const char* key, const std::string& where, float duration,
                      rapidjson::SizeType values, float factor, std::vector<SkeletonKey>& out) {
    const Value* keys = member(timeline, key);
    // An absent list leaves `out` empty, which means the animation does not key this value.
    if (!keys) return true;
    const std::string name = std::string("\"") + key + "\"";
    if (!keys->IsArray()) return fail(where, name + " is not an array");
    for (rapidjson::SizeType k = 0; k < keys->Size(); ++k) {
        // Room for a time and at most two values, so `values` must not exceed 2. With one value
        // the last element stays 0 and ends up as the key's unused y.
        float numbers[3] = {0.0f, 0.0f, 0.0f};
        if (!fixedNumbers((*keys)[k], numbers, values + 1)) {
            return fail(where, name + " keys are not " + (values == 1 ? "[time, value]" : "[time, x, y]"));
        }
        // Both ends count as inside: with a duration of 2, a key at 2 is accepted and one at 2.5
        // is refused.
        if (numbers[0] < 0.0f || numbers[0] > duration) {
            return fail(where, name + " has a time outside the animation");
        }
        // The factor applies to the values and not to the time: with a factor of 0.5, [1, 20, 10]
        // becomes time 1, x 10, y 5.
        out.push_back(SkeletonKey{numbers[0], numbers[1] * factor, numbers[2] * factor});
    }
    // Gives the time order the timelines promise, whatever the order in the file. Keys that share
    // a time keep their file order.
    std::stable_sort(out.begin(), out.end(),
                     [](const SkeletonKey& a, const SkeletonKey& b) { return a.time < b.time; });
    return true;
}

bool Parser::readEvent(const Value& value, const std::string& where, float duration, SkeletonEvent& out) {
    if (!value.IsObject()) return fail(where, "not an object");
    if (!text(value, "name", where, out.name)) return false;
    // Catches both a missing and an empty name. Unlike bones or animations, events may repeat a
    // name, so no set of seen names is involved.
    if (out.name.empty()) return fail(where, "needs a name");
    if (!member(value, "time")) return fail(where, "needs a time");
    if (!number(value, "time", where, out.time)) return false;
    if (out.time < 0.0f || out.time > duration) return fail(where, "the time lies outside the animation");
    if (const Value* intValue = member(value, "int")) {
        // IsInt() goes by how the number was parsed: 3 passes, while 3.0 is held as a double and
        // is refused, as is a value beyond the range of int.
        if (!intValue->IsInt()) return fail(where, "\"int\" is not a whole number");
        out.intValue = intValue->GetInt();
    }
    return number(value, "float", where, out.floatValue) && text(value, "string", where, out.stringValue);
}

}  // namespace

// On failure `data` is unchanged and error_ tells why.
bool SkeletonJson::read(std::string_view json, SkeletonData& data) {
    error_.clear();
    rapidjson::Document document;
    // The length is passed along because a string_view need not end in a null character.
    document.Parse(json.data(), json.size());
    if (document.HasParseError()) {
        error_ = std::string("not valid JSON (") + rapidjson::GetParseError_En(document.GetParseError()) +
                 " at offset " + std::to_string(document.GetErrorOffset()) + ")";
        return false;
    }
    Parser parser(scale_);
    Contents contents;
    if (!parser.parse(document, contents)) {
        error_ = parser.error();
        return false;
    }
    // Reached only after the whole document proved valid, so the fields are replaced together. The
    // parser copied its strings out of the document, so nothing here depends on it once this
    // function returns.
    data.scale_ = scale_;
    data.size_ = contents.size;
    data.bones_ = std::move(contents.bones);
    data.slots_ = std::move(contents.slots);
    data.skins_ = std::move(contents.skins);
    data.animations_ = std::move(contents.animations);
    return true;
}

}  // namespace platform
