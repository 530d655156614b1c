#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>

namespace platform {
class SkeletonAnimation;
class SkeletonData;
}  // namespace platform

// Loaded skeletons by key. Each entry is a renderer read from a skeleton file and its atlas; the
// animation nodes of that skeleton are created on the renderer's data and share it. Main thread.
class SpineCache {
public:
    SpineCache() = default;
    ~SpineCache();
    SpineCache(const SpineCache&) = delete;
    SpineCache& operator=(const SpineCache&) = delete;

    // The data of the key's renderer, read from the two files on the first request; null, with
    // nothing cached, while they cannot be read. `uncounted` sets the use count to 0 right after
    // reading, so that only the nodes created on the data count and a trim can tell when none is
    // left.
    platform::SkeletonData* get(const std::string& key, const std::string& jsonFile,
                                const std::string& atlasFile, bool uncounted);
    // Frees every entry whose data no node uses; the others stay.
    void trim();

    bool contains(const std::string& key) const { return renderers_.count(key) != 0; }
    std::size_t size() const { return renderers_.size(); }

private:
    std::unordered_map<std::string, platform::SkeletonAnimation*> renderers_;  // each retained
};
