#pragma once
#include <string>
#include <string_view>

namespace platform {

class SkeletonData;

// Reads the skeleton file, one JSON object:
//   "size":       {"width": w, "height": h}                    optional; points, 0 when absent
//   "bones":      [{"name", "parent", "position": [x, y], "rotation", "scale": [sx, sy]}]
//                 all but the name optional; a parent is named and listed earlier; rotation in
//                 degrees counter-clockwise
//   "slots":      [{"name", "bone", "attachment", "color": [r, g, b, a]}]
//                 "bone" required; no attachment shows nothing; colour components in 0..1
//   "skins":      [{"name", "attachments": {slot name: attachment name}}]
//   "animations": [{"name", "duration", "events": [{"name", "time", "int", "float", "string"}]}]
//                 duration in seconds; event times within 0..duration; event values optional
//                 "bones": [{"bone", "position": [[t, x, y]], "rotation": [[t, degrees]],
//                            "scale": [[t, sx, sy]]}]
//                 per named bone, each list optional; keys give the local value outright at time t
//                 (within 0..duration), in any order
//                 "slots": [{"slot", "alpha": [[t, alpha]]}]   per named slot, alpha within 0..1
// Names are unique within their list. Members not listed here are ignored.
class SkeletonJson {
public:
    // `scale` multiplies positions (keyed ones too) and the size; it must be above 0.
    explicit SkeletonJson(float scale = 1.0f) : scale_(scale) {}

    // Fills `data` only when the whole text is valid; otherwise false and `getError` says why.
    bool read(std::string_view json, SkeletonData& data);
    const std::string& getError() const { return error_; }

private:
    float scale_;
    std::string error_;
};

}  // namespace platform
