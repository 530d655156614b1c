/*
 * Builds, composes and inverts 2D affine maps. The angle functions take degrees and do their
 * trigonometry in double, narrowing to float at the end.
 */
#include "platform/core/affine_transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

AffineTransform AffineTransform::rotationClockwise(float degrees) {
    double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    auto cosine = static_cast<float>(std::cos(radians));
    auto sine = static_cast<float>(std::sin(radians));
    // At 90 degrees this is about {0, -1, 1, 0}, which sends (1, 0) to (0, -1): clockwise with y
    // up.
    return {cosine, -sine, sine, cosine, 0.0f, 0.0f};
}

AffineTransform AffineTransform::turnAboutVertical(float degrees) {
    double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
    // 60 degrees halves the width; between 90 and 270 the cosine is negative, so x is mirrored.
    return scaling(static_cast<float>(std::cos(radians)), 1.0f);
}

Rect AffineTransform::apply(const Rect& r) const {
    // A rotation can make any corner the extreme one, so all four are mapped, not just two
    // opposite ones.
    Vec2 corners[] = {apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
                      apply(Vec2(r.getMinX(), r.getMaxY())), apply(Vec2(r.getMaxX(), r.getMaxY()))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

AffineTransform AffineTransform::concat(const AffineTransform& first) const {
    return {a * first.a + c * first.b, b * first.a + d * first.b,        a * first.c + c * first.d,
            b * first.c + d * first.d, a * first.tx + c * first.ty + tx, b * first.tx + d * first.ty + ty};
}

AffineTransform AffineTransform::inverse() const {
    float determinant = a * d - b * c;
    // A zero scale collapses the plane; there is nothing sensible to map back to.
    if (determinant == 0.0f) return IDENTITY;
    float inv = 1.0f / determinant;
    // Scale 2 with tx 10 has determinant 4 and gives scale 0.5 with tx -5, so 10 maps back to 0.
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

}  // namespace platform
