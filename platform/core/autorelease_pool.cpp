/*
 * Queues objects and later calls `release` once per queued entry, so an object added twice is
 * released twice.
 */
#include "platform/core/autorelease_pool.h"

#include <algorithm>

#include "platform/core/ref.h"

namespace platform {

AutoreleasePool& AutoreleasePool::getInstance() {
    static AutoreleasePool* instance = new AutoreleasePool;
    return *instance;
}

void AutoreleasePool::addObject(Ref* object) {
    if (object) objects_.push_back(object);
}

void AutoreleasePool::clear() {
    while (!objects_.empty()) {
        std::vector<Ref*> batch;
        // A release may run a destructor that adds to `objects_`; walking a separate batch keeps
        // the iteration valid.
        batch.swap(objects_);
        for (Ref* object : batch) object->release();
    }
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace platform
