/*
 * Gives each test a freshly reset platform with one running scene and fixed random seeds. SetUp
 * and TearDown share the same reset, so a test does not depend on the one before it having cleaned
 * up.
 */
#include "support/platform_test.h"

#include "platform/core/autorelease_pool.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/runtime/application.h"
#include "platform/runtime/director.h"

namespace support {
namespace {

void resetWorld() {
    platform::Director::getInstance()->reset();
    platform::Application::getInstance()->reset();
    platform::Log::setSink({});
    // Cleared last, to catch objects the resets above may leave in the pool.
    platform::AutoreleasePool::getInstance().clear();
}

}  // namespace

void PlatformTest::SetUp() {
    resetWorld();
    platform::Random::seedEngine(kSeed);
    platform::Random::srand(kSeed);
    auto* director = platform::Director::getInstance();
    scene_ = platform::Scene::create();
    director->runWithScene(scene_);
    // A zero-length frame enters the scene without moving any clock.
    director->step(0.0f);
}

void PlatformTest::TearDown() {
    // A plain pointer that does not keep the scene alive, so it is dropped before the reset.
    scene_ = nullptr;
    resetWorld();
}

void PlatformTest::tap(const platform::Vec2& point, int id) {
    auto* dispatcher = platform::Director::getInstance()->getEventDispatcher();
    dispatcher->injectTouchBegan(id, point);
    dispatcher->injectTouchEnded(id, point);
}

}  // namespace support
