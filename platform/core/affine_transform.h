#pragma once
#include "platform/core/geometry.h"

namespace platform {

// 2D affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    static const AffineTransform IDENTITY;

    static AffineTransform translation(float x, float y) { return {1.0f, 0.0f, 0.0f, 1.0f, x, y}; }
    static AffineTransform scaling(float sx, float sy) { return {sx, 0.0f, 0.0f, sy, 0.0f, 0.0f}; }
    // Degrees clockwise, as node rotations are given (y up).
    static AffineTransform rotationClockwise(float degrees);
    // A turn about the vertical axis seen flat from the front: the width shrinks by its cosine.
    static AffineTransform turnAboutVertical(float degrees);

    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // The bounding rectangle of the transformed corners.
    Rect apply(const Rect& r) const;
    // `this` after `first`: apply(first.apply(p)).
    AffineTransform concat(const AffineTransform& first) const;
    AffineTransform inverse() const;
};

inline constexpr AffineTransform AffineTransform::IDENTITY{};

}  // namespace platform
