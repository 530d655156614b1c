/*
 * Maps names to retained sprite frames and fills the map from JSON sheets. Loading a sheet
 * resolves its path, gets its texture through TextureCache, reads the entries into a temporary
 * list and only then registers them through put, which single additions use too. Each entry
 * remembers the path of its sheet, so a sheet's frames can be removed without opening the file.
 * The set of loaded sheets is kept apart from the frames: removing a single frame leaves its sheet
 * marked as read.
 */
#include "platform/render/sprite_frame_cache.h"

#include <rapidjson/document.h>

#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/ref_vector.h"
#include "platform/io/file_utils.h"
#include "platform/render/sprite_frame.h"
#include "platform/render/texture2d.h"
#include "platform/render/texture_cache.h"

namespace platform {
namespace {

// The count must match exactly, so a rect of three or five numbers fails. On failure `out` may be
// partly filled and must not be used.
bool readNumbers(const rapidjson::Value& value, float* out, rapidjson::SizeType count) {
    if (!value.IsArray() || value.Size() != count) return false;
    for (rapidjson::SizeType i = 0; i < count; ++i) {
        if (!value[i].IsNumber()) return false;
        out[i] = value[i].GetFloat();
    }
    return true;
}

// The slash is kept so that a file name can be appended directly: "res/ui.json" gives "res/", and
// a bare name gives an empty string.
std::string folderOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The folder is cut off first, so that a dot in it is not taken for the start of an extension:
// "res.v2/ui" gives "ui.png".
std::string defaultTextureName(const std::string& sheetPath) {
    std::string name = sheetPath.substr(folderOf(sheetPath).size());
    auto dot = name.find_last_of('.');
    if (dot != std::string::npos) name.erase(dot);
    return name + ".png";
}

// Reads one frame entry; the reason of a failure goes to `error`.
SpriteFrame* parseFrame(const rapidjson::Value& entry, Texture2D* texture, std::string& error) {
    if (!entry.IsObject()) {
        error = "the entry is not an object";
        return nullptr;
    }
    float rect[4];
    auto rectIt = entry.FindMember("rect");
    if (rectIt == entry.MemberEnd() || !readNumbers(rectIt->value, rect, 4)) {
        error = "\"rect\" is not four numbers";
        return nullptr;
    }
    bool rotated = false;
    if (auto it = entry.FindMember("rotated"); it != entry.MemberEnd()) {
        if (!it->value.IsBool()) {
            error = "\"rotated\" is not a boolean";
            return nullptr;
        }
        rotated = it->value.GetBool();
    }
    float offset[2] = {0.0f, 0.0f};
    if (auto it = entry.FindMember("offset"); it != entry.MemberEnd() && !readNumbers(it->value, offset, 2)) {
        error = "\"offset\" is not two numbers";
        return nullptr;
    }
    float source[2] = {rect[2], rect[3]};
    if (auto it = entry.FindMember("sourceSize"); it != entry.MemberEnd()) {
        if (!readNumbers(it->value, source, 2) || source[0] <= 0.0f || source[1] <= 0.0f) {
            error = "\"sourceSize\" is not two positive numbers";
            return nullptr;
        }
    }
    // Rotation swaps the extents within the texture. A rotated rect [0, 0, 120, 60] spans 60 by
    // 120 pixels and fits a texture of 64 by 128; unrotated it would be refused, as 120 exceeds
    // 64.
    float spanX = rotated ? rect[3] : rect[2];
    float spanY = rotated ? rect[2] : rect[3];
    if (rect[0] < 0.0f || rect[1] < 0.0f || rect[2] <= 0.0f || rect[3] <= 0.0f ||
        rect[0] + spanX > static_cast<float>(texture->getPixelsWide()) ||
        rect[1] + spanY > static_cast<float>(texture->getPixelsHigh())) {
        error = "\"rect\" does not lie inside the texture";
        return nullptr;
    }
    // The rect is passed on unswapped, so its width and height stay those of the upright image.
    return SpriteFrame::createWithTexture(texture, Rect(rect[0], rect[1], rect[2], rect[3]), rotated,
                                          Vec2(offset[0], offset[1]), Size(source[0], source[1]));
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::getInstance() {
    static SpriteFrameCache instance;
    return instance;
}

SpriteFrameCache::~SpriteFrameCache() { removeSpriteFrames(); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& sheetFile) {
    auto& files = FileUtils::getInstance();
    std::string sheetPath = files.fullPathForFilename(sheetFile);
    if (sheetPath.empty()) {
        reportMissing(ResourceKind::SpriteFrame, sheetFile, "SpriteFrameCache: no sheet \"" + sheetFile + "\"");
        return false;
    }
    // The key is the resolved path, so different names for one sheet count as one. Frames removed
    // singly do not come back through this call until the whole sheet, or everything, has been
    // removed.
    if (loadedSheets_.count(sheetPath)) return true;

    // Returns false in every case, so a failing step can log and leave in one statement.
    auto fail = [&sheetFile](const std::string& why) {
        Log::error("SpriteFrameCache: sheet \"" + sheetFile + "\" " + why);
        return false;
    };
    std::string text = files.getStringFromFile(sheetPath);
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    if (doc.HasParseError() || !doc.IsObject()) return fail("is not a JSON object");

    std::string textureName = defaultTextureName(sheetPath);
    if (auto it = doc.FindMember("texture"); it != doc.MemberEnd()) {
        if (!it->value.IsString() || it->value.GetStringLength() == 0) return fail("has a bad \"texture\"");
        textureName = it->value.GetString();
    }
    // The texture stays in TextureCache even if the frames turn out to be malformed.
    Texture2D* texture = TextureCache::getInstance().addImage(folderOf(sheetPath) + textureName);
    if (!texture) return fail("names a texture that cannot be loaded: \"" + textureName + "\"");

    auto framesIt = doc.FindMember("frames");
    if (framesIt == doc.MemberEnd() || !framesIt->value.IsObject()) return fail("has no \"frames\" object");
    // Frames are kept alive here until all of them have been read, so a bad entry adds none.
    std::vector<std::pair<std::string, SpriteFrame*>> parsed;
    RefVector<SpriteFrame> keep;
    for (const auto& member : framesIt->value.GetObject()) {
        std::string name(member.name.GetString(), member.name.GetStringLength());
        if (name.empty()) return fail("has a frame without a name");
        std::string error;
        SpriteFrame* frame = parseFrame(member.value, texture, error);
        if (!frame) return fail("frame \"" + name + "\": " + error);
        keep.pushBack(frame);
        parsed.emplace_back(std::move(name), frame);
    }
    // RapidJSON keeps repeated member names, so a name given twice in a sheet is put twice and the
    // later entry wins.
    for (auto& [name, frame] : parsed) put(name, frame, sheetPath);
    // Marked only after success, so a sheet that failed is read again on the next call.
    loadedSheets_.insert(sheetPath);
    return true;
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& sheetFile) const {
    std::string sheetPath = FileUtils::getInstance().fullPathForFilename(sheetFile);
    // When the name no longer resolves, it is looked up as given, so a sheet deleted from disk is
    // still found by its full path.
    return loadedSheets_.count(sheetPath.empty() ? sheetFile : sheetPath) > 0;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame || name.empty()) return;
    put(name, frame, {});
}

// The new frame is retained before the old one is released, so putting a frame again under its own
// name cannot destroy it. A replaced entry also takes over the new sheet path, which protects it
// when the earlier sheet is removed.
void SpriteFrameCache::put(const std::string& name, SpriteFrame* frame, const std::string& sheet) {
    frame->retain();
    auto [it, inserted] = frames_.try_emplace(name, Entry{frame, sheet});
    if (!inserted) {
        SpriteFrame* old = it->second.frame;
        it->second = Entry{frame, sheet};
        old->release();
    }
}

// The pointer is borrowed: a caller that keeps it beyond the entry's removal must retain it.
SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.frame;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto it = frames_.find(name);
    if (it == frames_.end()) return;
    SpriteFrame* frame = it->second.frame;
    frames_.erase(it);
    frame->release();
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& sheetFile) {
    std::string sheetPath = FileUtils::getInstance().fullPathForFilename(sheetFile);
    if (sheetPath.empty()) sheetPath = sheetFile;
    loadedSheets_.erase(sheetPath);
    for (auto it = frames_.begin(); it != frames_.end();) {
        if (it->second.sheet == sheetPath) {
            it->second.frame->release();
            // erase returns the following entry, so only the other branch advances.
            it = frames_.erase(it);
        } else {
            ++it;
        }
    }
}

void SpriteFrameCache::removeSpriteFrames() {
    std::map<std::string, Entry> old;
    // The map is emptied before the releases, so code run by a frame's destruction finds an empty
    // cache and no released pointers.
    old.swap(frames_);
    loadedSheets_.clear();
    for (auto& entry : old) entry.second.frame->release();
}

}  // namespace platform
