#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/geometry.h"
#include "platform/core/ref.h"
#include "platform/skeleton/skeleton_event.h"

namespace platform {

// A bone's pose: the setup pose in the skeleton data, the current one in an animation node. Local
// values are relative to the parent bone; the world transform places the bone in the space of the
// animation node, with the skeleton's origin at the node's (0, 0):
// x' = a*x + c*y + worldX, y' = b*x + d*y + worldY.
struct SkeletonBoneData {
    std::string name;
    int parent = -1;  // index into the bones, always of an earlier bone; -1 for a root
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;  // degrees counter-clockwise
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float worldX = 0.0f;
    float worldY = 0.0f;
};

// Recomputes the world transforms of bones listed parents first from their local values.
void updateWorldTransforms(std::vector<SkeletonBoneData>& bones);

struct SkeletonSlotData {
    std::string name;
    int bone = 0;
    std::string attachment;  // empty when the slot shows nothing in the setup pose
    Color4F color;
};

// Attachments a skin puts into slots, by slot name. Slots it does not name keep their setup
// attachment.
struct SkeletonSkinData {
    std::string name;
    std::map<std::string, std::string> attachments;
};

// A local value of a bone at a time of the animation, in seconds. Rotation keys keep the angle in x.
struct SkeletonKey {
    float time = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
};

// The local values one animation gives one bone, each list sorted by time. Between two keys a value
// moves linearly; before the first key and after the last it holds theirs. An empty list leaves
// that value at the setup pose.
struct SkeletonBoneTimeline {
    int bone = 0;  // index into the bones
    std::vector<SkeletonKey> position;
    std::vector<SkeletonKey> rotation;
    std::vector<SkeletonKey> scale;
};

// The alpha one animation gives one slot, kept in the keys' x and moving as bone values do.
struct SkeletonSlotTimeline {
    int slot = 0;  // index into the slots
    std::vector<SkeletonKey> alpha;
};

struct SkeletonAnimationData {
    std::string name;
    float duration = 0.0f;
    std::vector<SkeletonEvent> events;  // sorted by time
    std::vector<SkeletonBoneTimeline> bones;
    std::vector<SkeletonSlotTimeline> slots;
};

// A skeleton read from its file, shared by every animation node made from it. Besides the
// reference count that keeps it in memory it carries a use count: each node built on it adds one
// while it exists, so a cache can tell whether anything still plays it.
class SkeletonData : public Ref {
public:
    // nullptr (with the reason logged) when the file is missing or not a valid skeleton. The atlas
    // is only recorded: nothing is drawn headless, so it need not exist. `scale` multiplies the
    // bone positions and the size.
    static SkeletonData* createWithJsonFile(const std::string& jsonFile, const std::string& atlasFile,
                                            float scale = 1.0f);
    static SkeletonData* createWithJson(std::string_view json, const std::string& atlasFile,
                                        float scale = 1.0f);

    bool initWithJsonFile(const std::string& jsonFile, const std::string& atlasFile, float scale);
    bool initWithJson(std::string_view json, const std::string& atlasFile, float scale);

    // Empty when read from text.
    const std::string& getJsonFile() const { return jsonFile_; }
    const std::string& getAtlasFile() const { return atlasFile_; }
    float getScale() const { return scale_; }
    const Size& getSize() const { return size_; }

    const std::vector<SkeletonBoneData>& getBones() const { return bones_; }
    const std::vector<SkeletonSlotData>& getSlots() const { return slots_; }
    const std::vector<SkeletonSkinData>& getSkins() const { return skins_; }
    const std::vector<SkeletonAnimationData>& getAnimations() const { return animations_; }
    const SkeletonBoneData* findBone(const std::string& name) const;
    const SkeletonSlotData* findSlot(const std::string& name) const;
    const SkeletonSkinData* findSkin(const std::string& name) const;
    const SkeletonAnimationData* findAnimation(const std::string& name) const;

    // Nodes raise and lower it; a cache may set it outright (to not count a node of its own).
    int getUseCount() const { return useCount_; }
    void setUseCount(int count) { useCount_ = count; }
    void increaseUseCount() { ++useCount_; }
    void decreaseUseCount() { --useCount_; }

protected:
    SkeletonData() = default;

private:
    friend class SkeletonJson;

    std::string jsonFile_;
    std::string atlasFile_;
    float scale_ = 1.0f;
    Size size_;
    std::vector<SkeletonBoneData> bones_;
    std::vector<SkeletonSlotData> slots_;
    std::vector<SkeletonSkinData> skins_;
    std::vector<SkeletonAnimationData> animations_;
    int useCount_ = 0;
};

}  // namespace platform
