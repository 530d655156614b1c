#include "platform/input/touch.h"

namespace platform {

Touch::Touch(int id, const Vec2& location)
    : id_(id), location_(location), previousLocation_(location), startLocation_(location) {}

Touch* Touch::create(int id, const Vec2& location) {
    auto* touch = new Touch(id, location);
    touch->autorelease();
    return touch;
}

void Touch::moveTo(const Vec2& location) {
    previousLocation_ = location_;
    location_ = location;
}

}  // namespace platform
