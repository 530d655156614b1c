#include "data/skeletons/spine_cache.h"

#include "platform/core/log.h"
#include "platform/io/file_utils.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/skeleton/skeleton_data.h"

SpineCache::~SpineCache() {
    for (auto& [key, renderer] : renderers_) renderer->release();
}

platform::SkeletonData* SpineCache::get(const std::string& key, const std::string& jsonFile,
                                        const std::string& atlasFile, bool uncounted) {
    const auto found = renderers_.find(key);
    if (found != renderers_.end()) return found->second->getSkeletonData();
    platform::SkeletonAnimation* renderer =
        platform::SkeletonAnimation::createWithJsonFile(jsonFile, atlasFile, 1.0f);
    if (renderer == nullptr) {
        // Asked again by the next request, which may find the file by then. A missing file was
        // reported by the loader already; only a broken one is worth a line here.
        if (!platform::FileUtils::getInstance().missingResources().contains(platform::ResourceKind::Skeleton, jsonFile))
            platform::Log::warning("SpineCache: " + key + " not loaded from " + jsonFile);
        return nullptr;
    }
    if (uncounted) renderer->getSkeletonData()->setUseCount(0);
    // The cache's own reference, let go when the cache is cleared; not a request hold.
    renderer->retain();
    renderers_.emplace(key, renderer);
    return renderer->getSkeletonData();
}

void SpineCache::trim() {
    for (auto entry = renderers_.begin(); entry != renderers_.end();) {
        if (entry->second->getSkeletonData()->getUseCount() == 0) {
            entry->second->release();
            entry = renderers_.erase(entry);
        } else {
            ++entry;
        }
    }
}
