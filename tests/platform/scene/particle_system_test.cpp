/*
 * Exercises particle systems built from small files the tests write themselves, covering creation,
 * timed expiry and removal from the scene. The fixture hands a scene to the director before a test
 * body runs, and time moves through explicit director steps. The timed cases add their systems to
 * that scene, step it, and then look at activity and parentage.
 */
#include "platform/scene/particle_system.h"

#include <gtest/gtest.h>

#include "platform/runtime/director.h"
#include "platform/scene/scene.h"
#include "support/resource_dir.h"

namespace {

using platform::ParticleSystem;

class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        director_->runWithScene(scene_);
        // Runs one frame with no time passing, so the later steps alone count toward a duration.
        director_->step(0.0f);
    }
    void TearDown() override { director_->reset(); }

    testing_support::ResourceDir resources_;
    platform::Director* director_ = platform::Director::getInstance();
    platform::Scene* scene_ = platform::Scene::create();
};

TEST_F(ParticleSystemTest, TheFileMustExistAndMayGiveTheDuration) {
    EXPECT_EQ(ParticleSystem::create("res/none.plist"), nullptr);
    resources_.write("res/timed.plist", R"({"duration": 0.5})");
    resources_.write("res/plain.plist", "<plist/>");
    EXPECT_FLOAT_EQ(ParticleSystem::create("res/timed.plist")->getDuration(), 0.5f);
    ParticleSystem* plain = ParticleSystem::create("res/plain.plist");
    ASSERT_NE(plain, nullptr);
    // A file that names no duration still gives a system, one that runs without end.
    EXPECT_EQ(plain->getDuration(), ParticleSystem::DURATION_INFINITY);
    EXPECT_EQ(plain->getFile(), "res/plain.plist");
}

TEST_F(ParticleSystemTest, ATimedSystemStopsAndRemovesItselfWhenAsked) {
    resources_.write("res/timed.plist", R"({"duration": 0.5})");
    ParticleSystem* kept = ParticleSystem::create("res/timed.plist");
    ParticleSystem* removed = ParticleSystem::create("res/timed.plist");
    removed->setAutoRemoveOnFinish(true);
    scene_->addChild(kept);
    scene_->addChild(removed);
    director_->step(0.25f);
    EXPECT_TRUE(removed->isActive());
    EXPECT_EQ(removed->getParent(), scene_);
    // 0.25 + 0.25 reaches the 0.5 limit exactly in floats. Both systems stop here, but just the
    // flagged one leaves the scene, so one child remains.
    director_->step(0.25f);
    EXPECT_FALSE(kept->isActive());
    EXPECT_EQ(kept->getParent(), scene_);
    EXPECT_EQ(scene_->getChildrenCount(), 1u);

    kept->resetSystem();
    EXPECT_TRUE(kept->isActive());
    EXPECT_EQ(kept->getElapsed(), 0.0f);
}

TEST_F(ParticleSystemTest, AStoppedEndlessSystemIsRemovedAtItsNextUpdate) {
    resources_.write("res/endless.plist", "{}");
    ParticleSystem* system = ParticleSystem::create("res/endless.plist");
    system->setAutoRemoveOnFinish(true);
    scene_->addChild(system);
    director_->step(10.0f);
    EXPECT_TRUE(system->isActive());
    // Keeps the pointer valid for the parent check, since removal drops the scene's reference.
    system->retain();
    system->stopSystem();
    director_->step(1.0f / 60.0f);
    EXPECT_EQ(system->getParent(), nullptr);
    system->release();
}

}  // namespace
