#pragma once
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/core/geometry.h"
#include "platform/scene/scene.h"

namespace support {

// A fresh world per test: a reset director with a running scene (already entered), a reset
// application, both random sources seeded, and the log back on standard error. Everything is
// torn down again afterwards so no test sees another's leftovers.
class PlatformTest : public ::testing::Test {
protected:
    static constexpr std::uint32_t kSeed = 12345;

    void SetUp() override;
    void TearDown() override;

    platform::Scene* scene() const { return scene_; }

    // A touch down and up at one point.
    void tap(const platform::Vec2& point, int id = 0);

private:
    platform::Scene* scene_ = nullptr;
};

}  // namespace support
