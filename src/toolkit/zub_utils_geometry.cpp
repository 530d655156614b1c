#include <cmath>

#include "platform/scene/node.h"
#include "toolkit/zub_utils.h"

namespace {

using platform::Rect;
using platform::Size;
using platform::Vec2;

constexpr double kPi = 3.141592653589793;

// Degrees counter-clockwise from +x, as cos and sin take them.
Vec2 alongAngle(float degrees, float distance) {
    const auto radians = static_cast<float>(degrees * kPi / 180.0);
    return Vec2(std::cos(radians), std::sin(radians)) * distance;
}

// The point turned back about the centre by a clockwise rotation, so that it can be tested
// against the unrotated box.
Vec2 turnBack(const Vec2& centre, float rotation, const Vec2& point) {
    const float bearing = ZubUtils::getRotate(centre, point, false);
    float angle = rotation - bearing + 360.0f + 90.0f;
    if (angle >= 360.0f) angle -= 360.0f;
    return centre + alongAngle(angle, centre.distance(point));
}

Vec2 centreOf(const Rect& rect) {
    return rect.origin + Vec2(rect.size.width / 2.0f, rect.size.height / 2.0f);
}

}  // namespace

Vec2 ZubUtils::getPosition(const Vec2& origin, float angle, float distance, bool /*flag*/) {
    float e = 360.0f - angle + 90.0f;
    if (e >= 360.0f) e -= 360.0f;
    return origin + alongAngle(e, distance);
}

float ZubUtils::getRotate(const Vec2& from, const Vec2& to, bool /*flag*/) {
    const float radians = std::atan2(to.y - from.y, to.x - from.x);
    auto angle = static_cast<float>(radians * -180.0f / kPi);
    if (angle < 0.0f) angle += 360.0f;
    angle += 90.0f;
    if (angle >= 360.0f) angle -= 360.0f;
    return angle;
}

bool ZubUtils::isCollisionCheck(const platform::Node* node, const Vec2& point) {
    if (node == nullptr) return false;
    const Vec2& position = node->getPosition();
    const Vec2 turned = turnBack(position, node->getRotation(), point);
    const Size& size = node->getContentSize();
    const Vec2& anchor = node->getAnchorPoint();
    const float scaleX = node->getScaleX();
    const float scaleY = node->getScaleY();
    const Rect box(position.x - size.width * anchor.x * scaleX, position.y - size.height * anchor.y * scaleY,
                   size.width * scaleX, size.height * scaleY);
    return box.containsPoint(turned);
}

bool ZubUtils::isCollisionCheck(const Rect& rect, float rotation, const Vec2& point) {
    return rect.containsPoint(turnBack(centreOf(rect), rotation, point));
}

bool ZubUtils::isCollisionCheck(const Rect& rect, float rotation, const Rect& other) {
    const Vec2 turned = turnBack(centreOf(rect), rotation, centreOf(other));
    // Placed by its centre: putting its corner there would shift it by half its size.
    const Rect placed(turned - Vec2(other.size.width / 2.0f, other.size.height / 2.0f), other.size);
    return rect.intersectsRect(placed);
}
