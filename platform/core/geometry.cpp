/*
 * Computes the smallest rectangle that covers two others.
 */
#include "platform/core/geometry.h"

#include <algorithm>

namespace platform {

// An empty rectangle still counts: joining Rect::ZERO stretches the result to the origin.
Rect Rect::unionWithRect(const Rect& o) const {
    float minX = std::min(getMinX(), o.getMinX());
    float minY = std::min(getMinY(), o.getMinY());
    float maxX = std::max(getMaxX(), o.getMaxX());
    float maxY = std::max(getMaxY(), o.getMaxY());
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace platform
