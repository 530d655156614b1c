/*
 * Gives each UI test a clean director with a running scene, plus helpers that inject touches and
 * advance time by hand. A derived fixture that overrides SetUp must call this one first, because
 * `scene()` is null until then.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/input/event_dispatcher.h"
#include "platform/input/event_listener_touch.h"
#include "platform/runtime/director.h"
#include "platform/scene/scene.h"

namespace ui_test {

inline constexpr float kFrame = 1.0f / 60.0f;

// A fresh director with an entered scene, and touches injected through its dispatcher.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        director()->reset();
        scene_ = platform::Scene::create();
        director()->runWithScene(scene_);
        // A step of no time lets the scene be entered without moving any clock.
        director()->step(0.0f);
    }
    void TearDown() override {
        scene_ = nullptr;
        director()->reset();
        // The sink set by `captureErrors` points at this fixture, so it has to go before the
        // fixture does. Clearing it after the reset still catches errors logged during the reset.
        platform::Log::setSink({});
    }

    static platform::Director* director() { return platform::Director::getInstance(); }
    static platform::EventDispatcher* dispatcher() { return director()->getEventDispatcher(); }
    platform::Scene* scene() const { return scene_; }

    // The id tells fingers apart: use the same one from down to up, and another for a second
    // finger.
    static void down(const platform::Vec2& p, int id = 0) { dispatcher()->injectTouchBegan(id, p); }
    static void move(const platform::Vec2& p, int id = 0) { dispatcher()->injectTouchMoved(id, p); }
    static void up(const platform::Vec2& p, int id = 0) { dispatcher()->injectTouchEnded(id, p); }
    static void cancel(const platform::Vec2& p, int id = 0) { dispatcher()->injectTouchCancelled(id, p); }
    static void tap(const platform::Vec2& p, int id = 0) {
        down(p, id);
        up(p, id);
    }
    static void stepFrames(int frames) {
        for (int i = 0; i < frames; ++i) director()->step(kFrame);
    }

    // A node behind everything that claims every touch reaching it; counts the touches it got.
    void addBackstop() {
        auto* node = platform::Node::create();
        // The low order puts the node behind the nodes a test adds with the default order.
        scene_->addChild(node, -100);
        auto* listener = platform::EventListenerTouchOneByOne::create();
        // Counts beginnings only, so a whole tap adds one.
        listener->onTouchBegan = [this](platform::Touch*, platform::Event*) {
            ++backstopTouches_;
            return true;
        };
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
    }
    int backstopTouches() const { return backstopTouches_; }

    // Error lines logged from here on.
    std::vector<std::string>& captureErrors() {
        platform::Log::setSink([this](const platform::LogLine& line) {
            if (line.level == platform::LogLevel::Error) errors_.push_back(line.text);
        });
        // The caller gets the live list: later errors appear in it, and a second call does not
        // empty it.
        return errors_;
    }

private:
    platform::Scene* scene_ = nullptr;
    int backstopTouches_ = 0;
    std::vector<std::string> errors_;
};

}  // namespace ui_test
