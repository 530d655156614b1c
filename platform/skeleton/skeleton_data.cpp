/*
 * Builds skeleton data objects and answers lookups by name on them. Both factories make an object,
 * let an init method fill it and pass the result to one helper, which hands back either an
 * autoreleased object or nullptr. Reading from a file only fetches the text and then takes the
 * same path as reading from a string. The world transform routine works on a plain bone list, so
 * it serves a setup pose as well as a current one.
 */
#include "platform/skeleton/skeleton_data.h"

#include "platform/core/affine_transform.h"
#include "platform/core/log.h"
#include "platform/io/file_utils.h"
#include "platform/skeleton/skeleton_json.h"

namespace platform {
namespace {

// A failed object can be deleted outright because no one else holds it yet. On success the caller
// must retain the result to keep it.
SkeletonData* finish(SkeletonData* data, bool ok) {
    if (!ok) {
        delete data;
        return nullptr;
    }
    data->autorelease();
    return data;
}

// Linear search; the returned pointer goes into the vector and lasts only as long as its elements
// stay put.
template <typename T>
const T* findByName(const std::vector<T>& items, const std::string& name) {
    for (const T& item : items) {
        if (item.name == name) return &item;
    }
    return nullptr;
}

}  // namespace

void updateWorldTransforms(std::vector<SkeletonBoneData>& bones) {
    for (SkeletonBoneData& bone : bones) {
        AffineTransform world = AffineTransform::translation(bone.x, bone.y)
                                    .concat(AffineTransform::rotationClockwise(-bone.rotation))
                                    .concat(AffineTransform::scaling(bone.scaleX, bone.scaleY));
        if (bone.parent >= 0) {
            const SkeletonBoneData& up = bones[static_cast<std::size_t>(bone.parent)];
            // The parent comes earlier in the list, so its world values are already fresh. A
            // parent at (10, 0) turned by 90 degrees puts a child at local (5, 0) at world (10,
            // 5).
            world = AffineTransform{up.a, up.b, up.c, up.d, up.worldX, up.worldY}.concat(world);
        }
        bone.a = world.a;
        bone.b = world.b;
        bone.c = world.c;
        bone.d = world.d;
        bone.worldX = world.tx;
        bone.worldY = world.ty;
    }
}

SkeletonData* SkeletonData::createWithJsonFile(const std::string& jsonFile, const std::string& atlasFile,
                                               float scale) {
    auto* data = new SkeletonData;
    return finish(data, data->initWithJsonFile(jsonFile, atlasFile, scale));
}

SkeletonData* SkeletonData::createWithJson(std::string_view json, const std::string& atlasFile, float scale) {
    auto* data = new SkeletonData;
    return finish(data, data->initWithJson(json, atlasFile, scale));
}

bool SkeletonData::initWithJsonFile(const std::string& jsonFile, const std::string& atlasFile, float scale) {
    auto text = FileUtils::getInstance().getContents(jsonFile);
    if (!text) {
        reportMissing(ResourceKind::Skeleton, jsonFile, "skeleton file \"" + jsonFile + "\" not found");
        return false;
    }
    // Set before parsing so that a parse error is logged under the file's name.
    jsonFile_ = jsonFile;
    return initWithJson(*text, atlasFile, scale);
}

bool SkeletonData::initWithJson(std::string_view json, const std::string& atlasFile, float scale) {
    atlasFile_ = atlasFile;
    SkeletonJson reader(scale);
    if (!reader.read(json, *this)) {
        Log::error("skeleton \"" + (jsonFile_.empty() ? atlasFile_ : jsonFile_) + "\": " + reader.getError());
        return false;
    }
    return true;
}

const SkeletonBoneData* SkeletonData::findBone(const std::string& name) const {
    return findByName(bones_, name);
}

const SkeletonSlotData* SkeletonData::findSlot(const std::string& name) const {
    return findByName(slots_, name);
}

const SkeletonSkinData* SkeletonData::findSkin(const std::string& name) const {
    return findByName(skins_, name);
}

const SkeletonAnimationData* SkeletonData::findAnimation(const std::string& name) const {
    return findByName(animations_, name);
}

}  // namespace platform
