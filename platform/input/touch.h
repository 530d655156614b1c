/*
 * Holds one finger's current, previous and start positions, so that a reader can get the last step
 * or the whole drag without keeping a history.
 */
#pragma once
#include "platform/core/geometry.h"
#include "platform/core/ref.h"

namespace platform {

// One finger, in world points (design resolution, y up).
class Touch : public Ref {
public:
    static Touch* create(int id, const Vec2& location);

    int getId() const { return id_; }
    const Vec2& getLocation() const { return location_; }
    const Vec2& getPreviousLocation() const { return previousLocation_; }
    const Vec2& getStartLocation() const { return startLocation_; }
    // From (2, 10) to (5, 9) gives (3, -1).
    Vec2 getDelta() const { return location_ - previousLocation_; }

    void moveTo(const Vec2& location);

private:
    Touch(int id, const Vec2& location);

    int id_;
    Vec2 location_;
    Vec2 previousLocation_;
    Vec2 startLocation_;
};

}  // namespace platform
