/*
 * Counts references and deletes the object when the last one goes.
 */
#include "platform/core/ref.h"

#include <cassert>

#include "platform/core/autorelease_pool.h"

namespace platform {

Ref::~Ref() = default;

void Ref::retain() {
    assert(referenceCount_ > 0 && "retain of a released object");
    ++referenceCount_;
}

void Ref::release() {
    assert(referenceCount_ > 0 && "release of a released object");
    // The object may be gone after this, so nothing here touches a member afterwards.
    if (--referenceCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    // The count stays unchanged; the pool's later release uses up the caller's reference.
    AutoreleasePool::getInstance().addObject(this);
    return this;
}

}  // namespace platform
