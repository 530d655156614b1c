#pragma once
#include <cstddef>
#include <map>
#include <set>
#include <string>

namespace platform {

class SpriteFrame;

// Sprite frames by name, registered one by one or read from sheet files. Asking for a frame is
// also how callers test whether an image name is a frame: a missing name gives null quietly.
//
// A sheet is a JSON file, whatever its extension:
//   {
//     "texture": "ui.png",
//     "frames": {
//       "button.png": {"rect": [0, 0, 120, 60], "rotated": false, "offset": [0, 0], "sourceSize": [120, 60]}
//     }
//   }
// "texture" is resolved beside the sheet and defaults to the sheet's name with ".png" in place of
// its extension. "rect" is in texture pixels from the image's top-left corner; a rotated frame
// spans rect height by rect width pixels of the texture. "rotated", "offset" (points, y up, the
// trimmed rectangle's centre from the untrimmed image's centre) and "sourceSize" (the untrimmed
// size, by default the rect's) may be left out. A sheet with any malformed entry adds nothing.
class SpriteFrameCache {
public:
    static SpriteFrameCache& getInstance();

    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

    // False when the sheet or its texture is missing or the sheet is malformed. A sheet already
    // read is not read again. Its frames replace frames of the same names.
    bool addSpriteFramesWithFile(const std::string& sheetFile);
    bool isSpriteFramesWithFileLoaded(const std::string& sheetFile) const;
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);

    SpriteFrame* getSpriteFrameByName(const std::string& name) const;

    void removeSpriteFrameByName(const std::string& name);
    // The frames that sheet added and that no later sheet or call replaced.
    void removeSpriteFramesFromFile(const std::string& sheetFile);
    void removeSpriteFrames();
    std::size_t getSpriteFrameCount() const { return frames_.size(); }

private:
    struct Entry {
        SpriteFrame* frame = nullptr;
        std::string sheet;  // full path of the sheet that added it; empty for single frames
    };

    SpriteFrameCache() = default;
    ~SpriteFrameCache();
    void put(const std::string& name, SpriteFrame* frame, const std::string& sheet);

    std::map<std::string, Entry> frames_;
    std::set<std::string> loadedSheets_;
};

}  // namespace platform
